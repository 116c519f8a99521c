/*
 * Supplies the panel's sections with formatted numbers, parsing of typed numbers and button rows
 * in one common style. The button rows differ only in the number of buttons and take their colours
 * from the same two functions, so a change there reaches all of them.
 */
#include "editor/panel/KsPanelRows.h"

#include "base/foundation/QxLanguage.h"
#include "base/ui/QxTheme.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

} // namespace

namespace KsPanelRows {

QString millimetres(double value)
{
    // The format itself is looked up by language, so a translation must keep exactly one
    // floating-point conversion. 12.5 is shown as "12.50" and the unit.
    return formatted(text(u"%.2f 毫米"_s), value);
}

QString formatted(const QString &format, double a)
{
    // The arguments are not checked against the format: a conversion of another type, or one more
    // than there are numbers, is undefined behaviour.
    return QString::asprintf(format.toUtf8().constData(), a);
}

QString formatted(const QString &format, double a, double b)
{
    return QString::asprintf(format.toUtf8().constData(), a, b);
}

double typedNumber(const QString &typed)
{
    // Anchored at the start but not at the end, so "12.5mm" gives 12.5 and "mm12" gives 0. The
    // exponent matches as a whole or not at all: "3e" is read as 3.
    static const QRegularExpression number(u"^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"_s);
    const QRegularExpressionMatch match = number.match(typed);
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    const float value = match.captured(0).trimmed().toFloat(&ok);
    // A number beyond the range of a float, such as "1e50", fails the conversion and also gives 0.
    return ok ? double(value) : 0;
}

QColor buttonTitleColor()
{
    return Qt::white;
}

QColor buttonBackColor()
{
    return QxTheme::tint();
}

std::shared_ptr<KsCellFunction> oneButtonRow(const QString &title, bool enabled, KsCellFunction::Block tap)
{
    // The colours are the same for enabled and disabled buttons; only the flag passed on tells
    // them apart.
    return KsCellFunction::functionWith1ButtonCell(
        title, buttonTitleColor(), buttonBackColor(), enabled, std::move(tap));
}

std::shared_ptr<KsCellFunction> twoButtonRow(const QString &title1, bool enabled1, KsCellFunction::Block tap1,
    const QString &title2, bool enabled2, KsCellFunction::Block tap2)
{
    return KsCellFunction::functionWith2ButtonCell(title1, buttonTitleColor(), buttonBackColor(), enabled1,
        std::move(tap1), title2, buttonTitleColor(), buttonBackColor(), enabled2, std::move(tap2));
}

std::shared_ptr<KsCellFunction> threeButtonRow(const QString &title1, bool enabled1, KsCellFunction::Block tap1,
    const QString &title2, bool enabled2, KsCellFunction::Block tap2, const QString &title3, bool enabled3,
    KsCellFunction::Block tap3)
{
    return KsCellFunction::functionWith3ButtonCell(title1, buttonTitleColor(), buttonBackColor(), enabled1,
        std::move(tap1), title2, buttonTitleColor(), buttonBackColor(), enabled2, std::move(tap2), title3,
        buttonTitleColor(), buttonBackColor(), enabled3, std::move(tap3));
}

} // namespace KsPanelRows
