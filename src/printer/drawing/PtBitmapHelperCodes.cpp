#include "printer/barcode/BarcodeText.h"
#include "printer/barcode/QxCodeCache.h"
#include "printer/drawing/PtBitmapHelper.h"
#include "printer/drawing/PtTextLayout.h"

#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;
using Qx::BarcodeTextFlag;
using Qx::EncodeMode;
using Qx::HorAlignment;
using Qx::VerAlignment;

namespace {

// Nearest neighbour: a pixel belongs to the module its centre falls in, so module i of those laid from origin
// at the given size starts at the first pixel whose centre lies at or beyond origin + i * size.
int moduleEdge(double origin, double moduleSize, int index)
{
    return int(std::ceil(origin + index * moduleSize - 0.5));
}

// Modules are a whole number of dots. A fractional width comes out as a mix of two widths, which readers
// misjudge: at 1 to 2 dots a module nothing scans, and two-width symbologies (Codabar, Code 39) fail up to 3.
// Only a box narrower than one dot a module takes the symbol by nearest neighbour.
double drawnModuleSize(double size)
{
    constexpr double roundingSlack = 1e-9;
    return size >= 1 ? std::floor(size + roundingSlack) : size;
}

// The modules of the digits, whose bars end above the others: open intervals of module positions, which
// leave the guard patterns (and the outer digits of UPC-A) at full height.
struct DigitBars
{
    EncodeMode mode;
    QList<std::pair<int, int>> between;
};

const DigitBars digitBars[] = {
    { EncodeMode::UPCA, { { 9, 46 }, { 48, 85 } } },
    { EncodeMode::UPCE, { { 2, 45 } } },
    { EncodeMode::EAN13, { { 2, 46 }, { 48, 92 } } },
    { EncodeMode::ISBN, { { 2, 46 }, { 48, 92 } } },
    { EncodeMode::EAN8, { { 2, 31 }, { 34, 64 } } },
};

bool isDigitBar(EncodeMode mode, int module)
{
    for (const DigitBars &row : digitBars) {
        if (row.mode != mode)
            continue;
        return std::any_of(row.between.begin(), row.between.end(),
            [module](const std::pair<int, int> &range) { return range.first < module && module < range.second; });
    }
    return false;
}

// A group of digits under the bars, stretched over its box: characters first to last of the text, the box
// starting `left` modules (plus one line adjustment when adjusted) after the bars start and `span` modules
// wide.
struct DigitGroup
{
    int first;
    int last;
    double left;
    bool adjusted;
    double span;
};

// How UPC and EAN symbols set their digits: a margin S left of the bars (7/marginModules of the width, at
// least the font height where so marked), the bars N modules wide over the rest (EAN-13 keeps 7/102 of it
// empty at the right), the first digit in the margin and the last one in the right margin.
struct RetailLayout
{
    EncodeMode mode;
    int textLength;
    double marginModules;
    bool marginAtLeastFont;
    bool emptyRight;
    int modules;
    bool firstDigitBox;
    // In half millimetres after the right margin starts; 0 for none.
    int lastDigitOffset;
    QList<DigitGroup> groups;
};

const RetailLayout retailLayouts[] = {
    { EncodeMode::UPCA, 12, 109, true, false, 95, true, 1, { { 1, 5, 9, true, 37 }, { 6, 10, 49, false, 37 } } },
    { EncodeMode::UPCE, 8, 65, true, false, 51, true, 2, { { 1, 6, 3, true, 42 } } },
    { EncodeMode::EAN13, 13, 109, true, true, 95, true, 0, { { 1, 6, 3, true, 42 }, { 7, 12, 49, false, 42 } } },
    { EncodeMode::ISBN, 13, 109, true, true, 95, true, 0, { { 1, 6, 3, true, 42 }, { 7, 12, 49, false, 42 } } },
    { EncodeMode::EAN8, 8, 81, false, false, 67, false, 0, { { 0, 3, 3, true, 29 }, { 4, 7, 35, false, 29 } } },
};

const RetailLayout *retailLayoutOf(EncodeMode mode)
{
    for (const RetailLayout &layout : retailLayouts) {
        if (layout.mode == mode)
            return &layout;
    }
    return nullptr;
}

// The margin left of the bars and the width the bars may take in a box of the width.
std::pair<double, double> retailGeometry(const RetailLayout &layout, double boxWidth, double fontHeight)
{
    const double proportional = 7 * boxWidth / layout.marginModules;
    const double margin = layout.marginAtLeastFont ? std::max(proportional, fontHeight) : proportional;
    const double bars = layout.emptyRight ? (boxWidth - margin) * 95 / 102 : boxWidth - 2 * margin;
    return { margin, bars };
}

// The box in which the bars take exactly barsWidth: retailGeometry() solved for the box width.
double retailBoxWidth(const RetailLayout &layout, double barsWidth, double fontHeight)
{
    const double byFont = layout.emptyRight ? barsWidth * 102 / 95 + fontHeight : barsWidth + 2 * fontHeight;
    if (layout.marginAtLeastFont && 7 * byFont / layout.marginModules <= fontHeight)
        return byFont;
    const double d = layout.marginModules;
    return layout.emptyRight ? barsWidth * 102 / 95 * d / (d - 7) : barsWidth * d / (d - 14);
}

// The dark modules of a code image, row by row, each run of them as one rectangle.
void fillDarkModules(QPainter &painter, const QImage &code, const QPointF &origin, double moduleSize)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int row = 0; row < code.height(); ++row) {
        const int rowTop = moduleEdge(origin.y(), moduleSize, row);
        const int rowBottom = moduleEdge(origin.y(), moduleSize, row + 1);
        for (int column = 0; column < code.width();) {
            if (code.pixelIndex(column, row) == 0) {
                ++column;
                continue;
            }
            int end = column + 1;
            while (end < code.width() && code.pixelIndex(end, row) != 0)
                ++end;
            const int runLeft = moduleEdge(origin.x(), moduleSize, column);
            const int runRight = moduleEdge(origin.x(), moduleSize, end);
            if (runRight > runLeft && rowBottom > rowTop)
                painter.fillRect(QRect(runLeft, rowTop, runRight - runLeft, rowBottom - rowTop), Qt::black);
            column = end;
        }
    }
    painter.restore();
}

} // namespace

void PtBitmapHelper::drawBarcodeArray(
    const QxModuleArray &array, double x, double y, double barsWidth, double barsHeight, double zero, EncodeMode mode)
{
    if (!painter || array.isEmpty())
        return;
    const int count = int(array.size());
    const double moduleWidth = drawnModuleSize(barsWidth / count);
    x += (barsWidth - moduleWidth * count) / 2;
    const int top = moduleEdge(y, 1, 0);
    const int fullBottom = moduleEdge(y + barsHeight, 1, 0);
    const int shortBottom = moduleEdge(y + barsHeight - zero, 1, 0);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < count;) {
        if (!array[i]) {
            ++i;
            continue;
        }
        const bool digit = isDigitBar(mode, i);
        int end = i + 1;
        while (end < count && array[end] && isDigitBar(mode, end) == digit)
            ++end;
        const int left = moduleEdge(x, moduleWidth, i);
        const int right = moduleEdge(x, moduleWidth, end);
        const int bottom = digit ? shortBottom : fullBottom;
        if (right > left && bottom > top)
            painter->fillRect(QRect(left, top, right - left, bottom - top), Qt::black);
        i = end;
    }
    painter->restore();
}

void PtBitmapHelper::drawBarcodeWithText(const QString &text, const QString &fontName, const QString &fontExtension,
    const QString &fontDire, double fontHeight, Qx::FontStyles fontStyle, double x, double y, double boxWidth,
    double boxHeight, EncodeMode encodeMode, HorAlignment textHorAlignment, BarcodeTextFlag textFlag,
    bool hideStartAndStop, int minWidth, int)
{
    const QString barcodeText = Qx::barcodeTextWithString(text, encodeMode);
    const QxModuleArray modules = QxCodeCache::moduleArray(encodeMode, Qx::barcodeEncodedText(barcodeText, encodeMode));
    if (!painter || modules.isEmpty())
        return;
    if (minWidth > 0 && boxWidth / minWidth < 2) {
        x = std::trunc(x + (boxWidth - minWidth) / 2);
        boxWidth = minWidth;
    }
    if (textFlag == BarcodeTextFlag::None)
        drawBarcodeArray(modules, x, y, boxWidth, boxHeight, 0, encodeMode);
    else if (retailLayoutOf(encodeMode))
        drawRetailBarcode(barcodeText, modules, fontName, fontExtension, fontDire, fontHeight, fontStyle, x, y,
            boxWidth, boxHeight, encodeMode);
    else
        drawSingleLineBarcode(barcodeText, modules, fontName, fontExtension, fontDire, fontHeight, fontStyle, x, y,
            boxWidth, boxHeight, encodeMode, textHorAlignment, textFlag, hideStartAndStop);
}

// One line of text above or below the bars, 1 mm clear of them below, or with the bars ending 1 mm above the
// box bottom.
void PtBitmapHelper::drawSingleLineBarcode(const QString &barcodeText, const QxModuleArray &modules,
    const QString &fontName, const QString &fontExtension, const QString &fontDire, double fontHeight,
    Qx::FontStyles fontStyle, double x, double y, double boxWidth, double boxHeight, EncodeMode encodeMode,
    HorAlignment textHorAlignment, BarcodeTextFlag textFlag, bool hideStartAndStop)
{
    const bool hasGuards = encodeMode == EncodeMode::Code39 || encodeMode == EncodeMode::Codabar;
    const QString shown = hideStartAndStop && hasGuards && barcodeText.size() >= 3
        ? barcodeText.mid(1, barcodeText.size() - 2)
        : barcodeText;
    const PtStyledText styled = stringWithString(shown, fontName, fontExtension, fontDire, fontHeight, fontStyle,
        boxWidth, boxHeight, textHorAlignment, VerAlignment::Centre, 0, 0, false, nullptr);
    const double textHeight
        = std::max(std::min(PtTextLayout(styled, PtTextLayout::unlimited).size().height(), boxHeight - 2 * scale), 0.0);
    const bool above = textFlag == BarcodeTextFlag::Above;
    const double barsHeight = boxHeight - textHeight - scale;
    drawBarcodeArray(modules, x, above ? y + textHeight : y, boxWidth, barsHeight, 0, encodeMode);
    drawText(shown, fontName, fontExtension, fontDire, fontHeight, fontStyle, x, above ? y : y + boxHeight - textHeight,
        boxWidth, textHeight, textHorAlignment, VerAlignment::Centre, 0, 0, false, false);
}

// UPC and EAN: the digits under the bars in their groups, the first digit left of the bars and for UPC the last
// one right of them; the guard bars reach down between the groups. ISBN adds its number above the bars.
void PtBitmapHelper::drawRetailBarcode(const QString &barcodeText, const QxModuleArray &modules,
    const QString &fontName, const QString &fontExtension, const QString &fontDire, double fontHeight,
    Qx::FontStyles fontStyle, double x, double y, double boxWidth, double boxHeight, EncodeMode encodeMode)
{
    const RetailLayout &layout = *retailLayoutOf(encodeMode);
    if (barcodeText.size() < layout.textLength)
        return;
    const double f = fontHeight;
    const double k = scale / 2;
    const double a = lineAdjustOffset();
    // Whole dots a module make the bars narrower than their room: the layout shrinks around them, centred.
    const double m = drawnModuleSize(retailGeometry(layout, boxWidth, f).second / layout.modules);
    const double fitted = retailBoxWidth(layout, m * layout.modules, f);
    if (fitted < boxWidth) {
        x += (boxWidth - fitted) / 2;
        boxWidth = fitted;
    }
    const double margin = retailGeometry(layout, boxWidth, f).first;
    const double x0 = x + margin;
    const bool isbn = encodeMode == EncodeMode::ISBN;
    const double barsTop = isbn ? y + f : y;
    drawBarcodeArray(
        modules, x0, barsTop, m * layout.modules, boxHeight - f / 2 - k - (isbn ? f : 0), f / 2, encodeMode);

    const double digitSize = encodeMode == EncodeMode::EAN13 ? f + k : f + 1;
    const double digitsTop = y + boxHeight - f;
    const auto digits = [&](const QString &piece, double left, double width, HorAlignment alignment) {
        drawText(piece, fontName, fontExtension, fontDire, digitSize, fontStyle, left, digitsTop, width, f + k,
            alignment, VerAlignment::Centre, 0, 0, false, false);
    };
    // On a page the outer boxes reach a font height further out, so that the digit is not squeezed.
    const double outerExtra = creatingImage ? f : 0;
    if (layout.firstDigitBox)
        digits(barcodeText.left(1), x - outerExtra, margin - 2 * k + outerExtra, HorAlignment::Right);
    for (const DigitGroup &group : layout.groups) {
        digits(barcodeText.mid(group.first, group.last - group.first + 1),
            x0 + group.left * m + (group.adjusted ? a : 0) + k, group.span * m - 2 * a - 2 * k, HorAlignment::Stretch);
    }
    if (layout.lastDigitOffset > 0) {
        digits(barcodeText.mid(layout.textLength - 1, 1), x + boxWidth - margin + layout.lastDigitOffset * k,
            margin - 2 * k + outerExtra, HorAlignment::Left);
    }
    if (isbn) {
        const QString number = u"ISBN %1-%2-%3-%4-%5"_s.arg(barcodeText.mid(0, 3), barcodeText.mid(3, 1),
            barcodeText.mid(4, 3), barcodeText.mid(7, 5), barcodeText.mid(12, 1));
        const double q = 7 * (boxWidth - margin) / 102;
        drawText(number, fontName, fontExtension, fontDire, f + 1, fontStyle, x + margin - q, y, boxWidth, f + k,
            HorAlignment::Centre, VerAlignment::Centre, 0, 0, false, false);
    }
}

void PtBitmapHelper::drawQRCodeWithText(
    const QString &text, int x, int y, int boxWidth, int boxHeight, int zoneSize, unsigned eccLevel, int minWidth, int)
{
    if (!painter)
        return;
    const QImage code = QxCodeCache::qrCode(eccLevel, zoneSize, text.isEmpty() ? u"1234567890"_s : text);
    if (code.isNull())
        return;
    double size = std::min(boxWidth, boxHeight);
    if (minWidth > 0) {
        const double ratio = size / minWidth;
        if (ratio < 2)
            size = minWidth;
        else if (ratio < 2.5)
            size = 2.0 * minWidth;
    }
    const int left = int(x + (boxWidth - size) / 2);
    const int top = int(y + (boxHeight - size) / 2);
    const int drawn = int(size);
    const int modules = code.width();
    // Whole dots a module, centred in the drawn square; a square smaller than the code takes it by nearest
    // neighbour.
    const double moduleSize = drawn >= modules ? std::floor(double(drawn) / modules) : double(drawn) / modules;
    const QPointF origin(left + std::trunc((drawn - moduleSize * modules) / 2),
        top + std::trunc((drawn - moduleSize * code.height()) / 2));
    fillDarkModules(*painter, code, origin, moduleSize);
}
