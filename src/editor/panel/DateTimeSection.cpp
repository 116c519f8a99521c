/*
 * Builds the section for date and time elements, with a row for the date pattern, one for the time
 * pattern and one for an offset in days. The two pattern rows share one picker routine, which
 * differs only in the list and the key it is given. The offset can be stepped or typed, and both
 * ways end in a write of the same key through ElementEdits. An empty pattern and an offset of 0
 * are both shown with the word for "none".
 */
#include "base/foundation/QxLanguage.h"
#include "base/ui/QxPicker.h"
#include "document/elements/KsTime.h"
#include "document/label/KsLabel.h"
#include "editor/panel/ElementEdits.h"
#include "editor/panel/ElementSectionBuilders.h"
#include "editor/panel/ElementValueLimits.h"
#include "editor/panel/KsPanelRows.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

// In picker order; the first one stands for no pattern. Looked up when shown, so that the stored value is
// the pattern of the language in use.
QStringList datePatterns()
{
    return { text(u"无"_s), text(u"yyyy年MM月dd日"_s), text(u"yyyy年MM月"_s), text(u"MM月dd日"_s),
        text(u"yyyy-MM-dd"_s), text(u"yyyy-MM"_s), text(u"MM-dd"_s), text(u"yyyy/MM/dd"_s), text(u"yyyy/MM"_s),
        text(u"MM/dd"_s), text(u"MM-dd-yyyy"_s), text(u"dd-MM-yyyy"_s) };
}

QStringList timePatterns()
{
    return { text(u"无"_s), text(u"hh:mm:ss"_s), text(u"hh:mm"_s), text(u"mm:ss"_s) };
}

// Row 0 writes no pattern; a stored pattern that the list lacks selects it.
void choosePattern(
    const ElementEdits::Panel &panel, const QStringList &patterns, const QString &current, const QString &key)
{
    // indexOf gives -1 for a pattern that is not in the list, and max turns that into row 0.
    const int row = current.isEmpty() ? 0 : std::max<int>(0, patterns.indexOf(current));
    // The list is captured by value, so the chosen row is resolved against the very list that was
    // shown, even though this function has long returned.
    QxPicker::showWithItems(patterns, row, [panel, patterns, key](int chosen) {
        // A row outside the list writes nothing. Row 0 writes an empty string, not its visible
        // title, because emptiness is what the rows test for.
        if (chosen >= 0 && chosen < patterns.size())
            ElementEdits::write(panel, chosen == 0 ? QString() : patterns[chosen], key);
    });
}

void editTimeDateFormat(const ElementEdits::Panel &panel)
{
    // The element is looked up on the tap, so the picker opens on the pattern stored now rather
    // than the one from the build.
    if (const KsTime *time = ElementEdits::representative<KsTime>(panel))
        choosePattern(panel, datePatterns(), time->dateFormat(), u"dateFormat"_s);
}

void editTimeTimeFormat(const ElementEdits::Panel &panel)
{
    if (const KsTime *time = ElementEdits::representative<KsTime>(panel))
        choosePattern(panel, timePatterns(), time->timeFormat(), u"timeFormat"_s);
}

void editTimeDateOffsetCustom(const ElementEdits::Panel &panel)
{
    const KsTime *time = ElementEdits::representative<KsTime>(panel);
    if (!time)
        return;
    panel->showValueAlert(text(u"日期偏移"_s), text(u"范围：-9999～9999，单位：天"_s),
        QString::number(time->dateOffset()), text(u"请输入日期偏移"_s), QxKeyboardType::Default,
        [panel](const QString &typed) {
            // Unlike the step of a serial number, 0 is a valid result here and is written. Typing
            // 12000 writes 9999, and text without a leading number writes 0, which removes the
            // offset.
            const int offset = ElementValueLimits::dateOffset(ElementValueLimits::typedInteger(typed));
            ElementEdits::write(panel, offset, u"dateOffset"_s);
        });
}

} // namespace

void KsElementSections::dateTimeSection(KsPanelBuild &build)
{
    const auto *time = qobject_cast<const KsTime *>(build.representative);
    if (!build.summary.hasClass(KsClassType::Time) || !time)
        return;
    const ElementEdits::Panel panel(&build.panel);
    KsFunctionTree &section = build.addSection(text(u"日期时间"_s));
    const QString none = text(u"无"_s);
    section.children().append(KsCellFunction::functionWithTitleValueEditCell(text(u"日期格式"_s),
        time->dateFormat().isEmpty() ? none : time->dateFormat(), [panel] { editTimeDateFormat(panel); }));
    section.children().append(KsCellFunction::functionWithTitleValueEditCell(text(u"时间格式"_s),
        time->timeFormat().isEmpty() ? none : time->timeFormat(), [panel] { editTimeTimeFormat(panel); }));
    const int offset = time->dateOffset();
    // An offset of -2 reads as the number followed by the unit for days.
    const QString days = offset == 0 ? none : QString::number(offset) + text(u"天"_s);
    // The stepper hands over a double, which is rounded rather than cut off, so 2.9999 becomes 3.
    // This path does not clamp the value itself; the range comes from the bounds given to the row.
    section.children().append(KsCellFunction::functionWithTitleStepperButtonCell(
        text(u"日期偏移"_s), offset, 1, -ElementValueLimits::maxDateOffset, ElementValueLimits::maxDateOffset, days,
        [panel](double value) { ElementEdits::write(panel, int(std::lround(value)), u"dateOffset"_s); },
        [panel] { editTimeDateOffsetCustom(panel); }));
}
