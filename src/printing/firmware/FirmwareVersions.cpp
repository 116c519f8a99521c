#include "printing/firmware/FirmwareVersions.h"

#include <QList>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// The number that a component's text starts with (an optional sign, then digits); 0 when it starts with none.
// "3a" counts as 3, so a suffix after the digits does not make a version unreadable.
qint64 componentValue(const QString &component)
{
    const QString text = component.trimmed();
    qsizetype end = 0;
    if (end < text.size() && (text.at(end) == u'-' || text.at(end) == u'+'))
        ++end;
    while (end < text.size() && text.at(end).isDigit() && text.at(end).unicode() < 128)
        ++end;
    return text.left(end).toLongLong();
}

QList<qint64> components(const QString &version)
{
    QList<qint64> values;
    for (const QString &part : version.split(u'.'))
        values.append(componentValue(part));
    return values;
}

// Below zero when a is older than b, zero when they are equal, above zero when a is newer; same lengths.
int compare(const QList<qint64> &a, const QList<qint64> &b)
{
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.at(i) != b.at(i))
            return a.at(i) < b.at(i) ? -1 : 1;
    }
    return 0;
}

} // namespace

namespace Ks {

bool isWithinFirmwareLimit(const QString &printerVersion, const QString &limit)
{
    if (limit.isEmpty())
        return true;
    const QList<qint64> printer = components(printerVersion);
    const QList<qint64> highest = components(limit);
    if (printer.size() != highest.size())
        return true;
    return compare(printer, highest) <= 0;
}

FirmwareChoice firmwareChoice(const QString &printerVersion, const QString &packageVersion)
{
    if (printerVersion == packageVersion)
        return FirmwareChoice::Refresh;
    const QList<qint64> printer = components(printerVersion);
    const QList<qint64> package = components(packageVersion);
    if (printer.size() != 3 || package.size() != 3)
        return FirmwareChoice::Refresh;
    const int order = compare(package, printer);
    if (order > 0)
        return FirmwareChoice::Upgrade;
    return order == 0 ? FirmwareChoice::Refresh : FirmwareChoice::Refused;
}

} // namespace Ks
