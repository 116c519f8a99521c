/*
 * Builds the font section: name, size, alignment and four style switches. The displayed values
 * come from the representative element, while edits reach the current selection. Alignment is a
 * plain write through ElementEdits. Size needs its own undo group because text frames may have to
 * grow with it, and styles go to the label bit by bit. The size stepper counts positions in the
 * QxFont size list, not sizes.
 */
#include "base/foundation/FilePath.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxUndo.h"
#include "document/elements/KsText.h"
#include "document/label/KsLabel.h"
#include "editor/panel/ElementEdits.h"
#include "editor/panel/ElementSectionBuilders.h"
#include "editor/panel/KsElementChoosers.h"
#include "printer/drawing/QxFont.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

void editFontName(const ElementEdits::Panel &panel)
{
    // Without choosers the tap has no effect. The font is delivered through a callback, so the
    // panel is captured as a guarded pointer that write checks again.
    if (KsElementChoosers *choosers = KsElementChoosers::of(panel)) {
        choosers->chooseFont([panel](const QString &fontName) { ElementEdits::write(panel, fontName, u"fontName"_s); });
    }
}

// The frame that a text needs at the size: its own, made taller when the text would not fit.
KsRect frameForFontSize(const KsText &element, double size)
{
    KsRect frame = element.rect();
    // The width stays fixed and the height only grows: a frame 8 high whose text needs 12 becomes
    // 12, while one that needs 5 stays at 8.
    frame.height = std::max(frame.height, element.textHeightWithFontSize(size, frame.width));
    return frame;
}

// One undo step for the whole selection: the size, and for texts the frame they need for it.
void editFontHeight(const ElementEdits::Panel &panel, int position)
{
    const QList<QxFont> &sizes = QxFont::fontArray();
    // The position comes from a stepper and is used as an index, so it is checked before the list
    // is read.
    if (position < 0 || position >= sizes.size())
        return;
    const double size = sizes[position].fontValue();
    QxUndo::begin();
    for (KsRectObject *element : ElementEdits::selection(panel)) {
        // A mixed selection may hold elements without a font; they are passed over and the others
        // still change.
        if (!qobject_cast<KsFontObject *>(element))
            continue;
        QxUndo::addUndoObject(element, size, u"fontHeight"_s);
        // The new size is passed in explicitly, so the frame does not depend on whether the entry
        // above has already taken effect. Font elements that are not texts keep their frames.
        if (const auto *textElement = qobject_cast<KsText *>(element))
            QxUndo::addUndoObject(element, QVariant::fromValue(frameForFontSize(*textElement, size)), u"rect"_s);
    }
    QxUndo::end();
}

// The row is offered only if the selection is all texts that sit in a table or have a fixed
// height. One free text with automatic height hides it for the whole selection.
bool verticalAlignmentApplies(const QList<KsRectObject *> &selected)
{
    return ElementEdits::all<KsText>(
        selected, [](const KsText &element) { return element.parentTable() || !element.isAutoHeight(); });
}

} // namespace

void KsElementSections::fontSection(KsPanelBuild &build)
{
    const auto *font = qobject_cast<const KsFontObject *>(build.representative);
    if (!build.summary.hasClass(KsClassType::FontObject) || !font)
        return;
    const ElementEdits::Panel panel(&build.panel);
    KsFunctionTree &section = build.addSection(text(u"字体"_s));
    auto &rows = section.children();

    // The extension is dropped for display only; the chooser's name is written as it is delivered.
    rows.append(KsCellFunction::functionWithTitleValueEditCell(
        text(u"字体名称"_s), Qx::fileNameWithoutExtension(font->fontName()), [panel] { editFontName(panel); }));
    const QxFont size = QxFont::fontWithRealHeight(font->fontHeight());
    // Title and position are both derived from the stored height. From position 4, a press up
    // delivers 5, and editFontHeight looks up the size at index 5. The last position is one less
    // than the number of sizes.
    rows.append(KsCellFunction::functionWithTitleStepperCell(text(u"字体大小"_s), size.weightValue(),
        double(QxFont::indexWithRealHeight(font->fontHeight())), 1, 0, double(QxFont::fontArray().size() - 1),
        [panel](double position) { editFontHeight(panel, int(std::lround(position))); }));
    rows.append(KsCellFunction::functionWithTitleSegmentCell(text(u"文字水平对齐"_s),
        { text(u"居左"_s), text(u"居中"_s), text(u"居右"_s), text(u"拉伸"_s) }, int(font->horAlignment()),
        ElementEdits::segmentWriter(panel, u"horAlignment"_s)));
    if (verticalAlignmentApplies(build.label.selectedChildren())) {
        rows.append(KsCellFunction::functionWithTitleSegmentCell(text(u"文字垂直对齐"_s),
            { text(u"居上"_s), text(u"居中"_s), text(u"居下"_s), text(u"拉伸"_s) }, int(font->verAlignment()),
            ElementEdits::segmentWriter(panel, u"verAlignment"_s)));
    }
    const std::array<std::pair<QString, uint>, 4> styles { {
        { text(u"粗体"_s), KsFontObject::styleBold },
        { text(u"斜体"_s), KsFontObject::styleItalic },
        { text(u"下划线"_s), KsFontObject::styleUnderline },
        { text(u"删除线"_s), KsFontObject::styleStrikethrough },
    } };
    for (const auto &style : styles) {
        // Copied out of the local array, which is gone by the time the switch is used.
        const uint bit = style.second;
        rows.append(KsCellFunction::functionWithTitleSwitchCell(
            style.first, (font->fontStyle() & bit) != 0, [panel, bit](bool isOn) {
                // Only the bit and its new state are handed over. Writing a whole fontStyle would
                // also force the representative's other styles onto the rest of the selection.
                if (KsLabel *label = ElementEdits::labelOf(panel))
                    label->editFontStyle(bit, isOn);
            }));
    }
}
