/*
 * Builds the rows for print darkness, speed and the two print offsets. Darkness and speed are
 * steppers whose range comes from a list of names, and the offsets are typed into an alert. A
 * property key travels with each row, so one helper serves both settings and another pair serves
 * both offsets.
 */
#include "base/foundation/QxLanguage.h"
#include "base/foundation/StringFloat.h"
#include "document/label/KsLabel.h"
#include "editor/panel/KsEditLabelPropertyViewController.h"
#include "editor/panel/KsLabelSections.h"
#include "editor/panel/KsPanelRows.h"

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

// The names of the darkness and speed settings by value; 0 leaves the printer's own.
QStringList darknessNames()
{
    // The position in the list is the stored value, so the order must not change. Sixteen names
    // give a stepper from 0 to 15, and adding a name at the end raises the limit by one.
    return { text(u"随打印机设置"_s), text(u"1（最淡）"_s), u"2"_s, u"3"_s, text(u"4（较淡）"_s), u"5"_s,
        text(u"6（正常）"_s), u"7"_s, u"8"_s, u"9"_s, text(u"10（较浓）"_s), u"11"_s, u"12"_s, u"13"_s, u"14"_s,
        text(u"15（最浓）"_s) };
}

QStringList speedNames()
{
    return { text(u"随打印机设置"_s), text(u"1（最慢）"_s), text(u"2（较慢）"_s), text(u"3（正常）"_s),
        text(u"4（较快）"_s), text(u"5（最快）"_s) };
}

// A setting's row: the stepper runs from 0 to the last name.
std::shared_ptr<KsCellFunction> settingRow(
    const Label &label, const QString &title, const QStringList &names, uint value, const QString &key)
{
    // QList::value answers an empty string for an index outside the list, so a stored darkness of
    // 20 gives a row without a name instead of an invalid access.
    return KsCellFunction::functionWithTitleStepperCell(
        title, names.value(qsizetype(value)), value, 1, 0, double(names.size() - 1), [label, key](double stepped) {
            if (label)
                label->editLabelWithValue(uint(stepped), key);
        });
}

// A print offset: kept within ±10 mm, without a message.
struct Offset
{
    QString key;
    QString title;
    QString message;
    QString placeholder;
};

void editOffset(const Panel &panel, const Label &label, const Offset &offset)
{
    // Read again when the alert opens, so the field starts from the present offset even if it
    // changed after the row was built.
    const double now = label->property(offset.key.toLatin1().constData()).toDouble();
    panel->showValueAlert(offset.title, offset.message, Qx::stringWithFloat(now), offset.placeholder,
        QxKeyboardType::Default, [label, offset](const QString &typed) {
            // Both signs are valid. A typed 12.5 is stored as 10 and -12 as -10.
            if (label)
                label->editLabelWithValue(std::clamp(KsPanelRows::typedNumber(typed), -10.0, 10.0), offset.key);
        });
}

std::shared_ptr<KsCellFunction> offsetRow(const Panel &panel, const Label &label, const Offset &offset)
{
    // The key must name a property of the label; an unknown name gives an invalid variant, which
    // would show as 0.
    const double now = label->property(offset.key.toLatin1().constData()).toDouble();
    return KsCellFunction::functionWithTitleValueEditCell(
        offset.title, KsPanelRows::millimetres(now), [panel, label, offset] {
            if (panel && label)
                editOffset(panel, label, offset);
        });
}

} // namespace

void KsLabelSections::printParametersSection(KsPanelBuild &build)
{
    const Panel panel(&build.panel);
    const Label label(&build.label);
    KsFunctionTree &section = build.addSection(text(u"打印参数"_s));
    QList<std::shared_ptr<KsCellFunction>> &rows = section.children();

    rows.append(settingRow(label, text(u"打印浓度"_s), darknessNames(), label->printDarkness(), u"printDarkness"_s));
    rows.append(settingRow(label, text(u"打印速度"_s), speedNames(), label->printSpeed(), u"printSpeed"_s));
    rows.append(offsetRow(panel, label,
        { u"printHorOffset"_s, text(u"水平方向偏移"_s), text(u"单位：毫米\n负数为向左偏移，正数为向右偏移"_s),
            text(u"请输入水平方向偏移"_s) }));
    rows.append(offsetRow(panel, label,
        { u"printVerOffset"_s, text(u"垂直方向偏移"_s), text(u"单位：毫米\n负数为向上偏移，正数为向下偏移"_s),
            text(u"请输入垂直方向偏移"_s) }));
}
