/*
 * Draws a label by walking its elements in list order and sending each one to a canvas helper as
 * text, barcode, picture, line, shape or table. The view, the preview and the printed page share
 * that walk; they differ in the canvas, the offsets and the printing flag, which drops unprinted
 * elements and editor marks. Model sizes are in mm and become dots before they reach the helper.
 * Each entry point has to start its canvas before the walk, which does nothing on a helper without
 * a painter.
 */
#include "document/label/KsDrawLabel.h"

#include "base/foundation/FilePath.h"
#include "base/foundation/ImageCache.h"
#include "base/foundation/QxLanguage.h"
#include "document/elements/KsBarcode.h"
#include "document/elements/KsImage.h"
#include "document/elements/KsLine.h"
#include "document/elements/KsQRCode.h"
#include "document/elements/KsRectangle.h"
#include "document/elements/KsTable.h"
#include "document/elements/KsTableGrid.h"
#include "document/elements/KsText.h"
#include "document/file/FileValues.h"
#include "document/label/KsLabelEnvironment.h"
#include "printer/drawing/PtBitmapHelper.h"

#include <QDir>
#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString fontExtension = u"ttf"_s;
const QColor rfidColour(0xCE, 0xD8, 0xE3);

// Creates the folder on demand, so the path can go to the helper before any font has been stored
// there; mkpath also succeeds when the folder exists.
QString fontDire()
{
    QString path = Qx::fullDocumentPath(u"Font"_s);
    QDir().mkpath(path);
    return path;
}

// The content box of a turned element is its frame with the sides swapped.
bool isQuarterTurn(int orientation)
{
    // 1 and 3 are the quarter-turn counts for 90 and 270 degrees; turnContext pairs them the same
    // way, and the two must agree or the content gets the wrong sides.
    return orientation == 90 || orientation == 1 || orientation == 270 || orientation == 3;
}

// Turns the painter so that the content box (X, Y, w, h) lands on the frame (X, Y, W, H).
void turnContext(QPainter &painter, int orientation, int x, int y, int w, int h)
{
    // w and h are the frame's sides, not the swapped ones. For 90 degrees, frame (10, 20, 30, 40)
    // and content box (10, 20, 40, 30): the box's corner (10, 20) is moved to (30, -40) and then
    // turned to (40, 20), the frame's top right corner.
    switch (orientation) {
    case 90:
    case 1:
        painter.rotate(90);
        painter.translate(y - x, -(x + y + w));
        break;
    case 180:
    case 2:
        painter.rotate(180);
        painter.translate(-(w + 2 * x), -(h + 2 * y));
        break;
    case 270:
    case 3:
        painter.rotate(-90);
        painter.translate(-(x + y + h), x - y);
        break;
    default:
        break;
    }
}

int turnedBy180(int orientation)
{
    switch (orientation) {
    case 0:
        return 180;
    case 90:
        return 270;
    case 180:
        return 0;
    case 270:
        return 90;
    default:
        return orientation;
    }
}

} // namespace

// Defined here because the header only forward-declares PtBitmapHelper, and destroying a
// unique_ptr needs the complete type.
KsDrawLabel::KsDrawLabel() = default;
KsDrawLabel::~KsDrawLabel() = default;

double KsDrawLabel::DPIScale() const
{
    return double(float(DPI()) / 25.4f);
}

int KsDrawLabel::dots(double mm, double dpiScale)
{
    // The cut drops the fraction, and the added 0.1 mm keeps it from losing a dot: at 203 dpi, 10
    // mm is 79.92 dots and would give 79, while 10.1 mm is 80.72 and gives 80. Zero gains it too:
    // at 300 dpi, 0 mm gives 1 dot.
    return int((mm + double(0.1f)) * dpiScale);
}

bool KsDrawLabel::usesOldFont() const
{
    // An empty or unreadable version reads as 0, an old file.
    return Ks::realValue(version()) < 1.2;
}

// The font choice is fixed when the canvas is first made and the canvas is then kept, so the
// version must be set before the first preview or print. The view's canvas below follows the same
// rule.
PtBitmapHelper &KsDrawLabel::imageBitmapHelper()
{
    if (!m_imageBitmapHelper)
        m_imageBitmapHelper = std::make_unique<PtBitmapHelper>(usesOldFont());
    return *m_imageBitmapHelper;
}

PtBitmapHelper &KsDrawLabel::drawBitmapHelper()
{
    if (!m_drawBitmapHelper)
        m_drawBitmapHelper = std::make_unique<PtBitmapHelper>(usesOldFont());
    return *m_drawBitmapHelper;
}

void KsDrawLabel::reloadDraw(std::function<void()> completion)
{
    // With needShowJumping off the completion is dropped, not kept for later, so a caller must not
    // rely on it to release something.
    if (needShowJumping())
        KsHandleTouchLabel::reloadDraw(std::move(completion));
}

QImage KsDrawLabel::backgroundImage() const
{
    if (background().isEmpty())
        return {};
    // The name is looked up in the label's own folder. The two zeros stand where an image element
    // passes its colour mode and threshold. Callers test the result for null, which is also what a
    // label without a background gives.
    return Qx::imageWithName(background(), Qx::fullDocumentPath(fileDire()), 0, 0);
}

void KsDrawLabel::drawInWidth(QPainter *painter, double width, double height, double scale)
{
    if (!painter)
        return;
    // What is drawn later covers what came before, so the background comes first and the elements
    // last. The background is sized in the painter's units, everything after it in dots.
    const QImage picture = backgroundImage();
    if (!picture.isNull())
        painter->drawImage(QRectF(0, 0, width, height), picture);
    PtBitmapHelper &helper = drawBitmapHelper();
    helper.startDrawLabelWithScale(painter, scale, DPI());
    if (isOpenRFID())
        drawRFIDZone(helper);
    if (isFlagLabel() && editMode() == LabelEditMode::Edit)
        drawFlagZones(helper);
    // False keeps the elements that are excluded from printing visible on screen and allows the
    // selection marks.
    drawWithPrinting(false, helper);
}

QImage KsDrawLabel::previewImage()
{
    PtBitmapHelper &helper = imageBitmapHelper();
    // Shares its canvas with printedImage, so each of the two starts it afresh with its own
    // offsets and turn; the zeros here are the horizontal offset, the vertical offset and the
    // orientation.
    helper.startDrawLabelWithWidth(labelWidth(), labelHeight(), 0, 0, 0, DPI());
    const QImage picture = backgroundImage();
    if (!picture.isNull()) {
        helper.drawImage(picture, 0, 0, int(labelWidth() * DPIScale()), int(labelHeight() * DPIScale()), true);
    }
    drawWithPrinting(true, helper);
    return helper.previewImage();
}

QImage KsDrawLabel::printedImage()
{
    PtBitmapHelper &helper = imageBitmapHelper();
    helper.startDrawLabelWithWidth(
        labelWidth(), labelHeight(), printHorOffset(), printVerOffset(), printOrientation(), DPI());
    // Neither the RFID zone nor the flag zones are drawn here or in the preview; they belong to
    // the view alone.
    drawWithPrinting(true, helper);
    return helper.printedImage();
}

void KsDrawLabel::drawWithPrinting(bool printing, PtBitmapHelper &helper)
{
    if (!helper.context())
        return;
    // List order is stacking order. A flag copy is drawn right after its element, so later
    // elements cover both.
    for (const KsPrintedObject *object : elements()) {
        const auto *element = qobject_cast<const KsRectObject *>(object);
        if (!element || !element->isCreated() || (printing && !element->isPrinted()))
            continue;
        drawRectObject(
            *element, { element->tranRect(), element->orientation(), element->isSelected(), false }, printing, helper);
        if (const std::optional<Placement> copy = flagCopyPlacement(*element))
            drawRectObject(*element, *copy, printing, helper);
    }
}

std::optional<KsDrawLabel::Placement> KsDrawLabel::flagCopyPlacement(const KsRectObject &element) const
{
    // Only mirror modes 1 and 2 make a copy. The frame is first moved into the print area's own
    // coordinates when the tail lies on top or on the left, and moved back at the end; without
    // that the tail's size would distort the mirroring.
    if (!isFlagLabel() || (mirrorMode() != 1 && mirrorMode() != 2))
        return std::nullopt;
    KsRect frame = element.tranRect();
    const bool tailOnTop = tailDirection() == tailTop;
    const bool tailOnLeft = tailDirection() == tailLeft;
    if (tailOnTop)
        frame.y -= printY();
    if (mirrorMode() == 1) {
        if (tailOnLeft)
            frame.x -= printX();
        // A half turn about the centre of the print area: with an area of 40 x 60 mm, a frame at
        // (5, 10) sized 10 x 8 goes to (25, 42), and an element at 0 degrees is drawn at 180.
        frame.x = printWidth() - frame.x - frame.width;
        frame.y = printHeight() - frame.y - frame.height;
        if (tailOnLeft)
            frame.x += printX();
    } else {
        // Mode 2 shifts the frame to the other half and keeps its turn; the top edge alone decides
        // the direction. With print height 60 and a top tail of 20, y = 25 becomes 5, then 35, and
        // ends as 55. x is untouched, so a left tail needs no correction here.
        frame.y += frame.y <= printHeight() * 0.5 ? printHeight() * 0.5 : -printHeight() * 0.5;
    }
    if (tailOnTop)
        frame.y += printY();
    const int orientation = mirrorMode() == 1 ? turnedBy180(element.orientation()) : element.orientation();
    return Placement { frame, orientation, false, true };
}

void KsDrawLabel::drawRectObject(
    const KsRectObject &element, const Placement &placement, bool printing, PtBitmapHelper &helper)
{
    QPainter *painter = helper.context();
    if (!painter)
        return;
    const double scale = DPIScale();
    const int x = dots(placement.frame.x, scale);
    const int y = dots(placement.frame.y, scale);
    const int w = dots(placement.frame.width, scale);
    const int h = dots(placement.frame.height, scale);
    const bool swapped = isQuarterTurn(placement.orientation);
    painter->save();
    // The turn gets the frame's sides and the content gets them swapped for a quarter turn. The
    // restore must come before the editor marks, which are laid out on the unturned frame.
    turnContext(*painter, placement.orientation, x, y, w, h);
    drawElementContent(element, placement, x, y, swapped ? h : w, swapped ? w : h, printing, helper);
    painter->restore();
    if (!printing && editMode() == LabelEditMode::Edit && placement.isSelected)
        drawEditorMarks(element, placement, x, y, w, h, helper);
}

void KsDrawLabel::drawElementContent(const KsRectObject &element, const Placement &placement, int x, int y, int w,
    int h, bool printing, PtBitmapHelper &helper)
{
    // The box is in dots and already in turned coordinates, so no branch looks at the orientation.
    // Lengths kept in mm, such as font height, spacing and line width, are scaled here; the
    // minimum code sizes go through dots and become whole numbers.
    const double scale = DPIScale();
    if (const auto *text = qobject_cast<const KsText *>(&element)) {
        helper.drawText(text->drawContent(), text->fontName(), fontExtension, fontDire(), text->fontHeight() * scale,
            Qx::FontStyles::fromInt(int(text->fontStyle())), x, y, w, h, Qx::HorAlignment(text->horAlignment()),
            Qx::VerAlignment(text->verAlignment()), text->charSpace() * scale, text->lineSpaceValue() * scale,
            text->isAutoReturn(), true);
    } else if (const auto *barcode = qobject_cast<const KsBarcode *>(&element)) {
        helper.drawBarcodeWithText(barcode->drawContent(), barcode->fontName(), fontExtension, fontDire(),
            barcode->fontHeight() * scale, Qx::FontStyles::fromInt(int(barcode->fontStyle())), x, y, w, h,
            barcode->encodeMode(), Qx::HorAlignment(barcode->horAlignment()), Qx::BarcodeTextFlag(barcode->textFlag()),
            barcode->isHideStartAndStop(), dots(barcode->minCodeWidth(), scale), dots(barcode->minCodeHeight(), scale));
    } else if (const auto *qrCode = qobject_cast<const KsQRCode *>(&element)) {
        helper.drawQRCodeWithText(qrCode->drawContent(), x, y, w, h, qrCode->zoneSize(), qrCode->eccLevel(),
            dots(qrCode->minCodeWidth(), scale), dots(qrCode->minCodeHeight(), scale));
    } else if (const auto *image = qobject_cast<const KsImage *>(&element)) {
        const QImage picture = Qx::imageWithName(
            image->content(), Qx::fullDocumentPath(fileDire()), image->colorMode(), image->threshold());
        // A picture that can't be loaded leaves its place empty and the rest of the label is still
        // drawn.
        if (!picture.isNull())
            helper.drawImage(picture, x, y, w, h, image->isTile());
    } else if (const auto *line = qobject_cast<const KsLine *>(&element)) {
        // Type 0 is solid and type 1 dashed; another value draws nothing, as does an unknown
        // rectangle type below.
        if (line->lineType() == 0)
            helper.drawLineWithX(x, y, w, h);
        else if (line->lineType() == 1)
            helper.drawDashLineWithX(x, y, w, h, line->dashGap() * scale);
    } else if (const auto *shape = qobject_cast<const KsRectangle *>(&element)) {
        const double lineWidth = shape->lineWidth() * scale;
        switch (shape->rectangleType()) {
        case 0:
            helper.drawRectangleWithX(x, y, w, h, lineWidth, shape->isFilled(), Qt::black);
            break;
        case 1:
            helper.drawRoundRectangleWithX(x, y, w, h, lineWidth, shape->cornerWidth() * scale, shape->isFilled());
            break;
        case 2:
            helper.drawEllipseWithX(x, y, w, h, lineWidth, shape->isFilled());
            break;
        case 3:
            helper.drawCircleWithX(x, y, w, h, lineWidth, shape->isFilled());
            break;
        default:
            break;
        }
    } else if (const auto *table = qobject_cast<const KsTable *>(&element)) {
        // Row heights and column widths are comma-separated texts, handed on as lists of weights.
        // A flag copy passes false at the end, so selected cells are tinted only in the original.
        const QList<QStringList> groups = KsTableGrid::groupLists(table->group());
        drawTableWithX(x, y, w, h, table->lineWidth() * scale, table->rows(), table->cols(),
            table->rowHeight().split(u','), table->colWidth().split(u','), *table, groups, printing, helper,
            !placement.isCopy);
    }
}

void KsDrawLabel::drawEditorMarks(
    const KsRectObject &element, const Placement &placement, int x, int y, int w, int h, PtBitmapHelper &helper)
{
    helper.drawDashLineWithX(x - 1, y - 1, w + 4, 1, 2, Qt::red);
    helper.drawDashLineWithX(x - 1, y + h + 1, w + 4, 1, 2, Qt::red);
    helper.drawDashLineWithX(x - 1, y - 1, 1, h + 4, 2, Qt::red);
    helper.drawDashLineWithX(x + w + 1, y - 1, 1, h + 4, 2, Qt::red);
    // A locked label still shows which element is selected, but offers no handles to resize it.
    if (isLocked())
        return;
    const double scale = DPIScale();
    const KsRect &frame = placement.frame;
    const auto *text = qobject_cast<const KsText *>(&element);
    // The height of such a text comes from its content, so only the handle along its line width is
    // shown: the right one at 0 or 180 degrees, the bottom one at 90 or 270, where the width runs
    // down the screen.
    const bool followsText = text && text->isAutoHeight();
    const int turn = placement.orientation;
    const bool showsRight = !followsText || turn == 0 || turn == 180;
    const bool showsBottom = !followsText || turn == 90 || turn == 270;
    const QColor tint = KsLabelEnvironment::installed() ? KsLabelEnvironment::installed()->tint() : Qt::red;
    // A square in the app's colour with a white bar that shows which way it pulls.
    const auto handle = [&](const KsRect &r, bool pullsAcross) {
        // Handle rectangles are in mm and are scaled without the 0.1 mm that dots adds. On a
        // 10-dot handle the bar is 6 x 2 dots, lying for a sideways pull and upright for a
        // downward one.
        const double hx = r.x * scale, hy = r.y * scale, hw = r.width * scale, hh = r.height * scale;
        helper.drawRectangleWithX(hx, hy, hw, hh, 0, true, tint);
        if (pullsAcross)
            helper.drawRectangleWithX(hx + hw * 0.2, hy + hh * 0.4, hw * 0.6, hh * 0.2, 0, true, Qt::white);
        else
            helper.drawRectangleWithX(hx + hw * 0.4, hy + hh * 0.2, hw * 0.2, hh * 0.6, 0, true, Qt::white);
    };
    if (showsRight)
        handle(frame.rightButtonRect(), true);
    if (showsBottom)
        handle(frame.bottomButtonRect(), false);
}

void KsDrawLabel::drawRFIDZone(PtBitmapHelper &helper)
{
    const double scale = DPIScale();
    const double width = printWidth() * scale;
    const double height = printHeight() * scale;
    // The step o is a twentieth of the shorter side, but at most half a millimetre. At 8 dots per
    // mm, a 40 x 30 mm area has unit 12 and half 4, so o is 4 and the text is 16 dots high. On a
    // small area the text takes half of what 18 units leave of the height, which is at least one
    // unit.
    const double unit = std::min(width, height) / 20;
    const double half = scale * 0.5;
    const double o = unit < half ? unit : half;
    const double textHeight = unit < half ? (height - 18 * unit) * 0.5 : 4 * half;
    // Four nested frames at insets of 1, 3, 5 and 7 steps, each one step thick; the text box
    // starts at 8 steps, inside the last. An empty RFID value shows a sample text instead.
    for (int k = 1; k <= 7; k += 2)
        helper.drawRectangleWithX(k * o, k * o, width - 2 * k * o, height - 2 * k * o, o, false, rfidColour);
    const QString text = RFID().isEmpty() ? u"abcd123456"_s : RFID();
    helper.drawText(text, {}, {}, {}, textHeight, {}, rfidColour, 8 * o, 8 * o, width - 16 * o, height - 16 * o,
        Qx::HorAlignment::Centre, Qx::VerAlignment::Centre, 0, 0, false, true);
}

void KsDrawLabel::drawFlagZones(PtBitmapHelper &helper)
{
    const double scale = DPIScale();
    const double px = printX() * scale;
    const double py = printY() * scale;
    const double pw = printWidth() * scale;
    const double ph = printHeight() * scale;
    const double lw = labelWidth() * scale;
    const double lh = labelHeight() * scale;
    // The strips around the print area are half transparent, so they must not overlap or the
    // corners would look darker: left and right take the full label height, top and bottom only
    // the print width. A side without a margin gets no strip.
    if (px > 0)
        addFlagZoneWithX(0, 0, int(px), int(lh), helper);
    if (py > 0)
        addFlagZoneWithX(int(px), 0, int(pw), int(py), helper);
    if (lw - px - pw > 0)
        addFlagZoneWithX(int(px + pw), 0, int(lw - px - pw), int(lh), helper);
    if (lh - py - ph > 0)
        addFlagZoneWithX(int(px), int(py + ph), int(pw), int(lh - py - ph), helper);
    // Marks the middle of the print height, the line between an element's half and its copy's
    // half.
    if (mirrorMode() != 0)
        helper.drawDashLineWithX(px, py + ph * 0.5, pw, 1, 4, Qt::red);
}

void KsDrawLabel::addFlagZoneWithX(int x, int y, int width, int height, PtBitmapHelper &helper)
{
    helper.drawRectangleWithX(x, y, width, height, 0, true, QColor(0, 0, 0, 153));
    // The Chinese text is the lookup key for the translation, line break included. The height of
    // 30 is not multiplied by the label's scale, unlike the text heights of elements.
    helper.drawText(QxLanguage::stringForKey(u"尾巴区域\n不能编辑"_s, u"KsCommon"_s), u"黑体"_s, fontExtension,
        fontDire(), 30, {}, Qt::white, x, y, width, height, Qx::HorAlignment::Centre, Qx::VerAlignment::Centre, 0, 0,
        false, true);
}
