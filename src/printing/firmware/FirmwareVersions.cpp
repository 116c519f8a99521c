#include "printing/firmware/FirmwareVersions.h"

#include <QList>
#include <QStringList>
#include <QVersionNumber>

namespace {

// The number that a component's text starts with (an optional sign, then digits); 0 when it starts with none.
// "3a" counts as 3, so a suffix after the digits does not make a version unreadable.
int componentValue(const QString &component)
{
    const QString text = component.trimmed();
    qsizetype end = 0;
    if (end < text.size() && (text.at(end) == u'-' || text.at(end) == u'+'))
        ++end;
    while (end < text.size() && text.at(end).isDigit() && text.at(end).unicode() < 128)
        ++end;
    return text.left(end).toInt();
}

// One number for each "."-separated component, so that "1..3" has three of them.
QVersionNumber components(const QString &version)
{
    QList<int> values;
    for (const QString &part : version.split(u'.'))
        values.append(componentValue(part));
    return QVersionNumber(values);
}

} // namespace

namespace Ks {

bool isWithinFirmwareLimit(const QString &printerVersion, const QString &limit)
{
    if (limit.isEmpty())
        return true;
    const QVersionNumber printer = components(printerVersion);
    const QVersionNumber highest = components(limit);
    if (printer.segmentCount() != highest.segmentCount())
        return true;
    return QVersionNumber::compare(printer, highest) <= 0;
}

FirmwareChoice firmwareChoice(const QString &printerVersion, const QString &packageVersion)
{
    if (printerVersion == packageVersion)
        return FirmwareChoice::Refresh;
    const QVersionNumber printer = components(printerVersion);
    const QVersionNumber package = components(packageVersion);
    if (printer.segmentCount() != 3 || package.segmentCount() != 3)
        return FirmwareChoice::Refresh;
    const int order = QVersionNumber::compare(package, printer);
    if (order > 0)
        return FirmwareChoice::Upgrade;
    return order == 0 ? FirmwareChoice::Refresh : FirmwareChoice::Refused;
}

} // namespace Ks
