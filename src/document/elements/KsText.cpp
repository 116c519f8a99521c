/*
 * Fits a text's frame to its wrapped content. With automatic height, a change of content, font,
 * spacing or frame leads through observeValueForKey to fitHeightToText, which measures the text
 * and sets the extent across its lines; during a drag, fitShownHeightToText does so for the shown
 * frame alone. m_lastRect, renewed after each reaction, is the frame that undo returns to, and
 * m_restoredRect hands it to the reaction of the undone edit.
 */
#include "document/elements/KsText.h"

#include "base/foundation/FilePath.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxUndo.h"
#include "document/elements/KsTable.h"
#include "document/file/FileValues.h"
#include "document/file/KsElementRows.h"
#include "document/label/KsLabel.h"
#include "printer/drawing/PtBitmapHelper.h"
#include "printer/drawing/PtTextLayout.h"
#include "printer/drawing/QxFont.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A text without a frame in the file is eight characters wide and one line high.
QSizeF textSize(const KsFontObject &text)
{
    // A font height of 3 mm gives 24 by 3.5 mm.
    return { 8 * text.fontHeight(), text.fontHeight() + 0.5 };
}

} // namespace

KsText::KsText()
    : m_lineSpace(u"1_0"_s)
{
    setFontName(KsElementRows::defaultFontName());
    setFontHeight(KsElementRows::defaultFontHeight);
}

KsText::~KsText() = default;

void KsText::setCharSpace(double space)
{
    m_charSpace = space;
    changed(u"charSpace"_s);
}

void KsText::setLineSpace(const QString &space)
{
    m_lineSpace = space;
    changed(u"lineSpace"_s);
}

void KsText::setIsAutoReturn(bool autoReturn)
{
    m_isAutoReturn = autoReturn;
    changed(u"isAutoReturn"_s);
}

void KsText::setIsAutoHeight(bool autoHeight)
{
    m_isAutoHeight = autoHeight;
    changed(u"isAutoHeight"_s);
}

KsTable *KsText::parentTable() const
{
    // The cast holds because setParentTable() accepts nothing but a KsTable.
    return static_cast<KsTable *>(m_parentTable.data());
}

void KsText::setParentTable(KsTable *table)
{
    m_parentTable = table;
}

const KsForm<KsText> &KsText::form()
{
    using namespace KsElementRows;
    using T = KsText;
    static const KsForm<KsText> form(u"Text"_s,
        {
            head<T>([](const T &text) { return textSize(text); }),
            contentGroup<T>(),
            fontGroup<T>({}, defaultFontHeight),
            {
                KsRows::integer<T>(u"verAlignment"_s, &T::verAlignment, &T::setVerAlignment, 0),
                KsRows::integer<T>(u"horAlignment"_s, &T::horAlignment, &T::setHorAlignment, 0),
                KsRows::millimetres<T>(u"charSpace"_s, &T::charSpace, &T::setCharSpace, 0),
                KsRows::text<T>(u"lineSpace"_s, &T::lineSpace, &T::setLineSpace, u"1_0"_s),
                KsRows::flagOrAbsent<T>(u"autoReturn"_s, &T::isAutoReturn, &T::setIsAutoReturn, true),
                KsRows::flagOrAbsent<T>(u"autoHeight"_s, &T::isAutoHeight, &T::setIsAutoHeight, true),
            },
        });
    return form;
}

std::unique_ptr<KsText> KsText::initWithElement(QxXMLElement &element, const KsFormContext &context)
{
    return readWithForm(form(), element, context);
}

KsRecord KsText::info() const
{
    return form().write(*this);
}

void KsText::resetRect()
{
    // The size comes from the current font height, so the font has to be set before the text is
    // placed.
    const QSizeF size = textSize(*this);
    placeWithSize(size.width(), size.height());
}

QString KsText::drawContent() const
{
    // Measuring uses this text too, so an empty element is as high as its prompt, or as one blank
    // when the content type is 2.
    if (!content().isEmpty())
        return content();
    if (contentType() == 2)
        return u" "_s;
    return QxLanguage::stringForKey(u"请输入文本内容"_s, u"KsCommon"_s);
}

double KsText::lineSpaceValue() const
{
    // The result is the extra gap in mm, not a factor: for a font height of 3, "1_0" gives 0,
    // "1_2" about 0.6, "1_5" 1.5 and "2_0" 3. Other texts are read as the gap itself, and a value
    // that is not finite counts as 0.
    if (m_lineSpace == u"1_0"_s)
        return 0;
    if (m_lineSpace == u"1_2"_s)
        return double(0.2f) * fontHeight();
    if (m_lineSpace == u"1_5"_s)
        return 0.5 * fontHeight();
    if (m_lineSpace == u"2_0"_s)
        return fontHeight();
    const double value = Ks::realValue(m_lineSpace);
    return std::isfinite(value) ? value : 0;
}

double KsText::textHeightWithFontSize(double fontSize, double width) const
{
    // Off a label the last printer's resolution is used. Layout works in dots, so the same text
    // can measure slightly differently at another resolution.
    const int dpi = label() ? label()->DPI() : KsBaseLabel::lastPrinterDPI();
    const double mm = double(25.4f);
    const double widthDots = dpi * width / mm;
    const PtBitmapHelper measure;
    const PtStyledText styled = measure.stringWithString(drawContent(), fontName(), u"ttf"_s,
        Qx::fullDocumentPath(u"Font"_s), dpi * fontSize / mm, Qx::FontStyles::fromInt(int(fontStyle())), widthDots,
        PtTextLayout::unlimited, Qx::HorAlignment(horAlignment()), Qx::VerAlignment(verAlignment()),
        dpi * m_charSpace / mm, dpi * lineSpaceValue() / mm, m_isAutoReturn, nullptr);
    // Without automatic return the lines are not wrapped, and the width no longer affects the
    // height.
    const PtTextLayout layout(styled, m_isAutoReturn ? widthDots : PtTextLayout::unlimited);
    return layout.size().height() * mm / dpi;
}

double KsText::appropriateFontHeightWithWidth(double width, double height) const
{
    const QList<QxFont> &sizes = QxFont::fontArray();
    double size = fontHeight();
    // Steps down one listed size at a time and never enlarges. At the start of the list it stops,
    // so the result may still be too high for the frame.
    while (textHeightWithFontSize(size, width) > height) {
        const qsizetype index = QxFont::indexWithRealHeight(size);
        if (index <= 0)
            break;
        size = sizes[index - 1].fontValue();
    }
    return size;
}

double KsText::minWidth() const
{
    const double smallest = QxFont::fontArray().first().fontValue();
    const int turn = orientation();
    // At 0 and 180 the lines run along the width, which with automatic height must hold at least
    // one font height; minHeight() applies the same rule at 90 and 270.
    if (turn == 0 || turn == 180)
        return m_isAutoHeight ? fontHeight() : smallest;
    return turn == 90 || turn == 270 ? smallest : KsFontObject::minWidth();
}

double KsText::minHeight() const
{
    const double smallest = QxFont::fontArray().first().fontValue();
    const int turn = orientation();
    if (turn == 90 || turn == 270)
        return m_isAutoHeight ? fontHeight() : smallest;
    return turn == 0 || turn == 180 ? smallest : KsFontObject::minHeight();
}

bool KsText::extendedByPoint(QPointF point, bool *isTapRight) const
{
    if (!m_isAutoHeight)
        return KsFontObject::extendedByPoint(point, isTapRight);
    if (!isCreated() || !isSelected())
        return false;
    // With automatic height only the handle along the lines responds, as the other side follows
    // the text. On a miss *isTapRight is left as it was.
    const bool alongWidth = orientation() == 0 || orientation() == 180;
    const bool alongHeight = orientation() == 90 || orientation() == 270;
    const bool hit = (alongWidth && rect().rightButtonRect().contains(point.x(), point.y(), 1))
        || (alongHeight && rect().bottomButtonRect().contains(point.x(), point.y(), 1));
    if (hit && isTapRight)
        *isTapRight = alongWidth;
    return hit;
}

void KsText::fitHeightToText()
{
    const KsRect before = rect();
    KsRect fit = before;
    if (m_restoredRect) {
        fit = *m_restoredRect;
        m_restoredRect.reset();
    } else if (orientation() == 0 || orientation() == 180) {
        fit.height = textHeightWithFontSize(fontHeight(), before.width);
        // Upside down, the text starts at the bottom edge, so that edge stays: y 10 and height 5
        // refitted to height 8 gives y = 10 + 5 - 8 = 7.
        if (orientation() == 180)
            fit.y = before.y + before.height - fit.height;
    } else if (orientation() == 90 || orientation() == 270) {
        // On a quarter turn the lines run along the height, so the height is the wrapping width
        // and the result becomes the frame's width. At 90 the right edge stays in place.
        fit.width = textHeightWithFontSize(fontHeight(), before.height);
        if (orientation() == 90)
            fit.x = before.x + before.width - fit.width;
    }
    // Set without a notification, since a "rect" change announced here would lead straight back
    // into this method.
    if (!(fit == before))
        setRectInPlace(fit);
    // Compared with m_lastRect and not with `before`: when "rect" itself changed, `before` already
    // holds the new frame.
    if (rect() == m_lastRect || !QxUndo::isSettingWithUndo())
        return;
    // Undoing the edit gives back the frame as it was: the edit's own inverse runs after this one and takes
    // it, where measuring again could differ from the frame of the file.
    QxUndo::prepareRestoreWithTarget(
        this, [this, was = m_lastRect] { m_restoredRect = was; }, [this] { m_restoredRect.reset(); });
}

void KsText::fitShownHeightToText()
{
    // While the handle along the text is dragged, the extent across it follows the wrapped text.
    KsRect shown = tranRect();
    const KsRect &committed = rect();
    // A plain move leaves the extent along the lines equal to the committed one, and the shown
    // frame is then left alone.
    if ((orientation() == 0 || orientation() == 180) && shown.width != committed.width) {
        shown.height = textHeightWithFontSize(fontHeight(), shown.width);
        // The fixed edge is taken from the committed frame, so it does not wander as the shown
        // height changes during the drag.
        if (orientation() == 180)
            shown.y = committed.y + committed.height - shown.height;
    } else if ((orientation() == 90 || orientation() == 270) && shown.height != committed.height) {
        shown.width = textHeightWithFontSize(fontHeight(), shown.height);
        if (orientation() == 90)
            shown.x = committed.x + committed.width - shown.width;
    } else {
        return;
    }
    if (!(shown == tranRect()))
        setShownRectInPlace(shown);
}

void KsText::observeValueForKey(const QString &key)
{
    static const QStringList textKeys = { u"content"_s, u"fontName"_s, u"fontHeight"_s, u"charSpace"_s, u"lineSpace"_s,
        u"isAutoReturn"_s, u"isAutoHeight"_s };
    const bool isTextKey = textKeys.contains(key);
    // A frame handed back by undo is taken by the change that follows it, whatever that change is.
    if (((isTextKey || key == u"rect"_s) && m_isAutoHeight) || m_restoredRect)
        fitHeightToText();
    if (key == u"tranRect"_s && m_isAutoHeight)
        fitShownHeightToText();
    // fitHeightToText() changes only the committed frame, so after a text edit the shown frame is
    // brought level here.
    if (isTextKey && !(tranRect() == rect()))
        setTranRect(rect());
    KsFontObject::observeValueForKey(key);
    // After the base layers, which turn the frame with a quarter turn.
    m_lastRect = rect();
}

void KsText::registerClassType()
{
    KsFontObject::registerClassType();
    addClassType(KsClassType::Text);
    // Gives the first undoable change a frame to go back to, before any reaction has recorded one.
    m_lastRect = rect();
}
