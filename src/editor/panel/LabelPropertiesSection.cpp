/*
 * Builds the rows for the label's name, paper size, print direction and paper gap. The text rows
 * open an alert whose callback checks the typed value and then writes it with editLabelWithValue;
 * the segment rows write at once. An alert can outlive the objects it was opened for, so the
 * callbacks hold guarded pointers and test the label again before writing.
 */
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/foundation/StringFloat.h"
#include "document/label/KsLabel.h"
#include "editor/panel/KsEditLabelPropertyViewController.h"
#include "editor/panel/KsLabelSections.h"
#include "editor/panel/KsPanelRows.h"
#include "library/services/KsLabelHelper.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

using Panel = QPointer<KsEditLabelPropertyViewController>;
using Label = QPointer<KsLabel>;

// A paper side: kept within 1 to 300 mm, with the toast when the typed value was outside.
struct Side
{
    // The key serves twice: as the property name for reading the present value and as the key of
    // the edit that writes the new one.
    QString key;
    QString title;
    QString placeholder;
    QString outOfRange;
};

void editSide(const Panel &panel, const Label &label, const Side &side)
{
    const double now = label->property(side.key.toLatin1().constData()).toDouble();
    // These bounds are only the text of the alert; the clamp in the callback enforces them, so the
    // two must be changed together.
    const QString range = KsPanelRows::formatted(text(u"范围：%.f～%.f，单位：毫米"_s), 1, 300);
    panel->showValueAlert(side.title, range, Qx::stringWithFloat(now), side.placeholder, QxKeyboardType::DecimalPad,
        [label, side](const QString &typed) {
            if (!label)
                return;
            const double value = KsPanelRows::typedNumber(typed);
            // A value out of range is still written, after being brought to the nearest bound: 350
            // is stored as 300 and 0.5 as 1, each with the toast, while 80 is stored without one.
            const double kept = std::clamp(value, 1.0, 300.0);
            if (kept != value)
                QxProgress::showMarkWithDismiss(side.outOfRange);
            label->editLabelWithValue(kept, side.key);
        });
}

// Three checks run in order before the name is written: empty, unchanged, taken. The last one asks
// the panel's host, or KsLabelHelper when the panel or its host is gone, so the name is checked
// even then.
void editLabelName(const Panel &panel, const Label &label)
{
    panel->showValueAlert(text(u"标签名称"_s), QString(), label->labelName(), text(u"请输入标签名称"_s),
        QxKeyboardType::Default, [panel, label](const QString &typed) {
            if (!label)
                return;
            if (typed.isEmpty()) {
                QxProgress::showMarkWithDismiss(text(u"标签名称不能为空！"_s));
                return;
            }
            // An unchanged name ends here, before the taken check, so confirming the alert as it
            // opened neither makes an edit nor raises a message about the name.
            if (typed == label->labelName())
                return;
            // The check tells the user itself when the name is taken.
            const bool taken = panel && panel->host() ? panel->host()->hasLocalLabelWithLabelName(typed)
                                                      : KsLabelHelper::hasLocalLabelWithLabelName(typed);
            if (taken)
                return;
            label->editLabelWithValue(typed, u"labelName"_s);
        });
}

void editLabelGapLength(const Panel &panel, const Label &label)
{
    const QString range = KsPanelRows::formatted(text(u"范围：%.f～%.f，单位：毫米"_s), 0, 30);
    panel->showValueAlert(text(u"纸张间隔长度"_s), range, Qx::stringWithFloat(label->gapLength()),
        text(u"请输入纸张间隔长度"_s), QxKeyboardType::NumberPad, [label](const QString &typed) {
            if (!label)
                return;
            const double value = KsPanelRows::typedNumber(typed);
            // Zero is a valid length here, unlike for the paper sides. A typed 45 is stored as 30
            // with the toast.
            const double kept = std::clamp(value, 0.0, 30.0);
            if (kept != value)
                QxProgress::showMarkWithDismiss(text(u"间隔长度超出限定"_s));
            label->editLabelWithValue(kept, u"gapLength"_s);
        });
}

} // namespace

void KsLabelSections::labelPropertiesSection(KsPanelBuild &build)
{
    const Panel panel(&build.panel);
    const Label label(&build.label);
    KsFunctionTree &section = build.addSection(text(u"标签属性"_s));
    QList<std::shared_ptr<KsCellFunction>> &rows = section.children();

    // The substitute name is for display only; the alert opens with the label's real name, which
    // may be empty.
    const QString name = label->labelName().isEmpty() ? text(u"未命名"_s) : label->labelName();
    rows.append(KsCellFunction::functionWithTitleValueEditCell(text(u"标签名称"_s), name, [panel, label] {
        if (panel && label)
            editLabelName(panel, label);
    }));
    const Side width { u"labelWidth"_s, text(u"标签宽度"_s), text(u"请输入标签宽度"_s), text(u"宽度超出限定"_s) };
    rows.append(KsCellFunction::functionWithTitleValueEditCell(
        width.title, KsPanelRows::millimetres(label->labelWidth()), [panel, label, width] {
            if (panel && label)
                editSide(panel, label, width);
        }));
    const Side height { u"labelHeight"_s, text(u"标签高度"_s), text(u"请输入标签高度"_s), text(u"高度超出限定"_s) };
    rows.append(KsCellFunction::functionWithTitleValueEditCell(
        height.title, KsPanelRows::millimetres(label->labelHeight()), [panel, label, height] {
            if (panel && label)
                editSide(panel, label, height);
        }));
    // The position in this list times 90 is the stored orientation: 180 selects index 2, and
    // choosing index 3 writes 270. A new entry must keep that step.
    const QVariantList turns { u"0°"_s, u"90°"_s, u"180°"_s, u"270°"_s };
    rows.append(KsCellFunction::functionWithTitleSegmentCell(
        text(u"打印方向"_s), turns, label->printOrientation() / 90, [label](int index) {
            if (label)
                label->editLabelWithValue(index * 90, u"printOrientation"_s);
        }));
    // The segment's own short word: the paper's full name would not fit beside the other three.
    const QVariantList papers { text(u"连续纸"_s), text(u"定位孔"_s),
        QxLanguage::stringForKey(u"间隙纸"_s, u"KsCommon"_s, "paper choice"), text(u"黑标纸"_s) };
    rows.append(KsCellFunction::functionWithTitleSegmentCell(
        text(u"纸张间隔"_s), papers, int(label->gapType()), [label](int index) {
            if (label)
                label->editLabelWithValue(uint(index), u"gapType"_s);
        }));
    // Type 0 is the first paper in the list, the continuous one, and gets no row for a gap length.
    // The type is read while the section is built, so the row follows the value of that moment.
    if (label->gapType() != 0) {
        rows.append(KsCellFunction::functionWithTitleValueEditCell(
            text(u"间隔长度"_s), KsPanelRows::millimetres(label->gapLength()), [panel, label] {
                if (panel && label)
                    editLabelGapLength(panel, label);
            }));
    }
}
