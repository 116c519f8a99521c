/*
 * Draws a label either on a painter lent by the caller, for the screen, or on a page image of its
 * own, for previews and printing. One of the two start methods picks the target and must come
 * before any drawing; without a painter the drawing methods do nothing. Lines and shapes turn a
 * box into a pen path whose stroke stays within that box. Taking the finished image ends the page,
 * so each started page yields one image, either plain or turned, shifted and cut to the printer's
 * width. The source of that width is shared by all instances and guarded by a mutex.
 */
#include "printer/drawing/PtBitmapHelper.h"

#include <QMutex>
#include <QPainter>

#include <cmath>

namespace {

// One point is one dot on the page.
constexpr int dotsPerMetreAt72Dpi = 2835;

// A stroke of whole width centred on a whole coordinate covers whole dots when an odd width is moved to the
// pixel centre and an even one is not.
double centring(double lineWidth)
{
    // Width 3, or 3.7 cut to 3, gives 0.5; widths 2 and 0 give 0.
    return std::fmod(std::trunc(lineWidth), 2) == 1 ? PtBitmapHelper::lineAdjustOffset() : 0;
}

struct WidthProvider
{
    QMutex mutex;
    PtBitmapHelper::PrinterWidthProvider provider;
};

WidthProvider &widthProvider()
{
    static WidthProvider shared;
    return shared;
}

// The provider runs with the mutex held, and the mutex is not recursive: a provider that sets the
// provider or asks for this width again would block itself. With no provider the width is 0, for
// which printedImage() returns a null image.
int currentPrinterWidth()
{
    WidthProvider &shared = widthProvider();
    const QMutexLocker locker(&shared.mutex);
    return shared.provider ? shared.provider() : 0;
}

// The pixel at column c, row r goes to (H - 1 - r, c) at 90, (W - 1 - c, H - 1 - r) at 180 and
// (r, W - 1 - c) at 270; QImage turns by whole quarters exactly.
QImage turned(const QImage &image, int orientation)
{
    // Any other angle, such as 0, 45 or 360, leaves the image as drawn. At 90 or 270 width and
    // height change places, so 400 by 200 becomes 200 by 400.
    if (orientation != 90 && orientation != 180 && orientation != 270)
        return image;
    return image.transformed(QTransform().rotate(orientation));
}

} // namespace

void PtBitmapHelper::setPrinterWidthProvider(PrinterWidthProvider provider)
{
    WidthProvider &shared = widthProvider();
    const QMutexLocker locker(&shared.mutex);
    shared.provider = std::move(provider);
}

PtBitmapHelper::PtBitmapHelper(bool usingOldFont)
    : oldFont(usingOldFont)
{ }

PtBitmapHelper::~PtBitmapHelper() = default;

double PtBitmapHelper::lineAdjustOffset()
{
    return 0.5;
}

void PtBitmapHelper::startDrawLabelWithScale(QPainter *viewPainter, double viewScale, int dpi)
{
    closePage();
    creatingImage = false;
    // Dots per millimetre, divided in single precision: 203 dpi gives about 7.992. The division's
    // rounding can decide which whole dot a later truncation lands on.
    scale = double(float(dpi) / 25.4f);
    painter = viewPainter;
    // The scaling stays on the caller's painter, which must outlive the drawing calls; closePage()
    // only forgets the pointer.
    if (painter)
        painter->scale(viewScale, viewScale);
}

void PtBitmapHelper::startDrawLabelWithWidth(
    double widthMm, double heightMm, double horOffsetMm, double verOffsetMm, int printOrientation, int dpi)
{
    // The old painter has to end before the image it paints on is replaced below.
    closePage();
    creatingImage = true;
    ++pagesStarted;
    scale = double(float(dpi) / 25.4f);
    // Sizes and offsets are cut to whole dots, not rounded: 50 mm at 203 dpi is 399.6 and becomes
    // 399.
    pageWidth = int(scale * widthMm);
    pageHeight = int(scale * heightMm);
    horizontalOffset = int(scale * horOffsetMm);
    verticalOffset = int(scale * verOffsetMm);
    pageOrientation = printOrientation;
    // At least one dot each way, because an image with a zero side is null and a painter cannot
    // begin on it.
    page = QImage(std::max(pageWidth, 1), std::max(pageHeight, 1), QImage::Format_ARGB32_Premultiplied);
    // Set before the painter is made, since Qt sizes fonts given in points by the resolution of
    // the image.
    page.setDotsPerMeterX(dotsPerMetreAt72Dpi);
    page.setDotsPerMeterY(dotsPerMetreAt72Dpi);
    page.fill(Qt::white);
    pagePainter = std::make_unique<QPainter>(&page);
    painter = pagePainter.get();
}

void PtBitmapHelper::closePage()
{
    pagePainter.reset();
    painter = nullptr;
}

QImage PtBitmapHelper::previewImage()
{
    if (!creatingImage)
        return {};
    // The painter ends before the image is handed out. The exchange leaves a null page behind, and
    // with creatingImage cleared a second call returns a null image.
    closePage();
    creatingImage = false;
    return std::exchange(page, {});
}

QImage PtBitmapHelper::printedImage()
{
    return printedImage(currentPrinterWidth());
}

QImage PtBitmapHelper::printedImage(int printerWidth)
{
    if (!creatingImage)
        return {};
    // This uses up the page. The offsets below count in the turned image, so horizontal means
    // across the paper and not across the label as drawn.
    const QImage drawn = turned(previewImage(), pageOrientation);
    // With a turned width of 400 and an offset of 10, a printer 576 wide gets 390 columns drawn
    // from 0, while one 384 wide gets 384 columns with the drawing starting at column 10.
    const bool shifted = drawn.width() - horizontalOffset > printerWidth;
    const int cutWidth = shifted ? printerWidth : drawn.width() - horizontalOffset;
    // An offset of 8 on 200 rows gives 208 with the top 8 left transparent; an offset of -8 gives
    // 192, the drawing's top 8 rows cut away.
    const int cutHeight = drawn.height() + verticalOffset;
    if (cutWidth <= 0 || cutHeight <= 0)
        return {};
    QImage printed(cutWidth, cutHeight, QImage::Format_ARGB32_Premultiplied);
    printed.setDotsPerMeterX(dotsPerMetreAt72Dpi);
    printed.setDotsPerMeterY(dotsPerMetreAt72Dpi);
    printed.fill(Qt::transparent);
    QPainter cut(&printed);
    // Source mode copies the pixels with their alpha instead of blending them with the transparent
    // ground.
    cut.setCompositionMode(QPainter::CompositionMode_Source);
    cut.drawImage(shifted ? horizontalOffset : 0, verticalOffset, drawn);
    return printed;
}

void PtBitmapHelper::drawImage(const QImage &image, int x, int y, int boxWidth, int boxHeight, bool isTile)
{
    if (!painter || image.isNull())
        return;
    QRectF target(x, y, boxWidth, boxHeight);
    // Tiled here means stretched to the box. Otherwise the proportions are kept and the rest is
    // shared evenly: a 200 by 100 image in a 100 by 40 box would be 50 high at full width, so it
    // becomes 80 by 40, moved 10 to the right.
    if (!isTile) {
        const QSizeF size = image.deviceIndependentSize();
        QSizeF fitted(boxWidth, boxWidth * size.height() / size.width());
        if (fitted.height() > boxHeight)
            fitted = { boxHeight * size.width() / size.height(), double(boxHeight) };
        target = QRectF(x + (boxWidth - fitted.width()) / 2, y + (boxHeight - fitted.height()) / 2, fitted.width(),
            fitted.height());
    }
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawImage(target, image);
    painter->restore();
}

// Page images take whole dots, so their shapes are not antialiased; the screen's are.
void PtBitmapHelper::strokeLine(const QPointF &from, const QPointF &to, double lineWidth, const QPen &pen)
{
    if (!painter)
        return;
    // The copy keeps the caller's cap, colour and dashes; only the width changes, with negative
    // widths raised to 0.
    QPen widened = pen;
    widened.setWidthF(std::max(lineWidth, 0.0));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, !creatingImage);
    painter->setPen(widened);
    painter->drawLine(from, to);
    painter->restore();
}

void PtBitmapHelper::drawLineWithX(double x, double y, double bandWidth, double bandHeight)
{
    QPointF from;
    QPointF to;
    double lineWidth = 0;
    // The longer side gives the direction, and a square counts as horizontal. For x 10, y 20 and a
    // band of 100 by 3, the line runs from 11.5 to 108.5 at height 21.5; the square caps add 1.5
    // at each end, which fills 10 to 110 and rows 20 to 22 exactly.
    if (bandWidth < bandHeight) {
        lineWidth = std::trunc(bandWidth);
        const double middle = std::trunc(x + bandWidth / 2);
        from = { middle, std::trunc(y + lineWidth / 2) };
        to = { middle, std::trunc(y + bandHeight - lineWidth / 2) };
    } else {
        lineWidth = std::trunc(bandHeight);
        const double middle = std::trunc(y + bandHeight / 2);
        from = { std::trunc(x + lineWidth / 2), middle };
        to = { std::trunc(x + bandWidth - lineWidth / 2), middle };
    }
    QPen pen(Qt::black);
    pen.setCapStyle(Qt::SquareCap);
    const double a = centring(lineWidth);
    strokeLine(from + QPointF(a, a), to + QPointF(a, a), lineWidth, pen);
}

void PtBitmapHelper::drawDashLineWithX(double x, double y, double bandWidth, double bandHeight, double dashGap)
{
    drawDashLineWithX(x, y, bandWidth, bandHeight, dashGap, Qt::black);
}

void PtBitmapHelper::drawDashLineWithX(
    double x, double y, double bandWidth, double bandHeight, double dashGap, const QColor &color)
{
    // Without a gap there is no dash length either, so the line is solid.
    if (dashGap <= 0) {
        drawLineWithX(x, y, bandWidth, bandHeight);
        return;
    }
    QPointF from;
    QPointF to;
    double lineWidth = 0;
    if (bandWidth >= bandHeight) {
        lineWidth = std::trunc(bandHeight);
        const double middle = std::trunc(y + bandHeight / 2);
        // Half a gap is left free at both ends. A band of 100 by 2 with gap 4 is drawn from 2 to
        // 98 with the pattern 2, 2: four dots on, four off.
        from = { std::trunc(x + dashGap / 2), middle };
        to = { std::trunc(x + bandWidth - dashGap / 2), middle };
    } else {
        lineWidth = std::trunc(bandWidth);
        const double middle = std::trunc(x + bandWidth / 2);
        from = { middle, std::trunc(y + dashGap / 2) };
        to = { middle, std::trunc(y + bandHeight - dashGap / 2) };
    }
    // Qt counts dashes in pen widths; a pen of width 0 is one pixel wide.
    const double unit = std::max(lineWidth, 1.0);
    QPen pen(color);
    // Square caps would lengthen each dash by half the pen width at both ends and close a gap as
    // wide as the pen.
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern({ dashGap / unit, dashGap / unit });
    const double a = centring(lineWidth);
    strokeLine(from + QPointF(a, a), to + QPointF(a, a), lineWidth, pen);
}

void PtBitmapHelper::paintShape(
    double lineWidth, bool isFilled, const QColor &color, const std::function<void(QPainter &)> &shape)
{
    if (!painter)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, !creatingImage);
    // Width 0 still draws an outline one pixel wide. The miter join keeps rectangle corners
    // pointed, as Qt's default would bevel them.
    QPen pen(color, std::max(lineWidth, 0.0));
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(isFilled ? QBrush(color) : QBrush());
    shape(*painter);
    painter->restore();
}

void PtBitmapHelper::drawRectangleWithX(
    double x, double y, double boxWidth, double boxHeight, double lineWidth, bool isFilled, const QColor &color)
{
    // A stroke lies half on each side of its path, so the path moves in by half the width: a 100
    // by 50 box with width 4 gives a 96 by 46 path, and the outer edge meets the box.
    const double inset = lineWidth / 2;
    paintShape(lineWidth, isFilled, color,
        [&](QPainter &p) { p.drawRect(QRectF(x + inset, y + inset, boxWidth - lineWidth, boxHeight - lineWidth)); });
}

void PtBitmapHelper::drawRoundRectangleWithX(
    double x, double y, double boxWidth, double boxHeight, double lineWidth, double radius, bool isFilled)
{
    const double inset = lineWidth / 2;
    paintShape(lineWidth, isFilled, Qt::black, [&](QPainter &p) {
        // The radius belongs to the middle of the stroke; with radius 10 and width 4 the outer
        // edge curves at 12.
        p.drawRoundedRect(QRectF(x + inset, y + inset, boxWidth - lineWidth, boxHeight - lineWidth), radius, radius);
    });
}

void PtBitmapHelper::drawEllipseWithX(
    double x, double y, double boxWidth, double boxHeight, double lineWidth, bool isFilled)
{
    const double inset = lineWidth / 2;
    paintShape(lineWidth, isFilled, Qt::black,
        [&](QPainter &p) { p.drawEllipse(QRectF(x + inset, y + inset, boxWidth - lineWidth, boxHeight - lineWidth)); });
}

// The smaller side is taken in single precision.
void PtBitmapHelper::drawCircleWithX(
    double x, double y, double boxWidth, double boxHeight, double lineWidth, bool isFilled)
{
    // A 100 by 60 box with width 4 gives a diameter of 56, placed 22 from the left and 2 from the
    // top, so the stroke's outer edge is 60 across and centred in the box.
    const double diameter = double(std::min(float(boxWidth), float(boxHeight))) - lineWidth;
    paintShape(lineWidth, isFilled, Qt::black, [&](QPainter &p) {
        p.drawEllipse(QRectF(x + (boxWidth - diameter) / 2, y + (boxHeight - diameter) / 2, diameter, diameter));
    });
}
