/*
 * Makes printer records, turns them into the stored dictionary form and back, and names their
 * device type. One table pairs each text key with its getter and setter, so writing and reading
 * walk the same list and cannot drift apart. Date, type, resolution and width are converted
 * outside that table.
 */
#include "printer/protocol/QxPrinter.h"

#include "printer/protocol/QxPrinterMessage.h"

using namespace Qt::StringLiterals;

namespace {

// The texts of the dictionary form, in the order of its keys.
struct TextKey
{
    QLatin1StringView key;
    QString (QxPrinter::*get)() const;
    void (QxPrinter::*set)(const QString &);
};

const TextKey textKeys[] = {
    { "connectedPrinterFactory"_L1, &QxPrinter::factory, &QxPrinter::setFactory },
    { "connectedPrinterName"_L1, &QxPrinter::name, &QxPrinter::setName },
    { "connectedPrinterUUID"_L1, &QxPrinter::UUID, &QxPrinter::setUUID },
    { "connectedPrinterMAC"_L1, &QxPrinter::MAC, &QxPrinter::setMAC },
    { "connectedPrinterSoftVersion"_L1, &QxPrinter::softVersion, &QxPrinter::setSoftVersion },
    { "connectedPrinterHardVersion"_L1, &QxPrinter::hardVersion, &QxPrinter::setHardVersion },
};

const auto connectDateKey = "connectedPrinterConnectDate"_L1;
const auto typeKey = "connectedPrinterType"_L1;
const auto dpiKey = "connectedPrinterDPI"_L1;
const auto widthKey = "connectedPrinterWidth"_L1;

constexpr quint32 otherDevice = 255;

struct DeviceType
{
    quint32 type;
    QxPrinterMessage name;
};

const DeviceType deviceTypes[] = {
    { 1, { u"热转印标签打印机", u"熱轉印標簽印表機", u"Thermal Transfer Label Printer" } },
    { 2, { u"热敏标签打印机", u"熱敏標簽印表機", u"Thermal Label Printer" } },
    { 240, { u"耗材烧写器", u"耗材烧写器", u"耗材烧写器" } },
    { otherDevice, { u"其它设备", u"其它设备", u"其它设备" } },
};

// Earlier versions of the store kept the type by its name.
struct StoredTypeName
{
    QStringView name;
    quint32 type;
};

const StoredTypeName storedTypeNames[] = {
    { u"热转印标签打印机", 1 },
    { u"热转移标签打印机", 1 },
    { u"热敏打印机", 2 },
    { u"热敏标签打印机", 2 },
};

// The whole-number part of a stored number or numeric text; 0 for anything else.
int integerValue(const QVariant &value)
{
    bool numeric = false;
    // Numeric text converts as well as numbers do, and the cast drops the fraction: "203.7" gives
    // 203.
    const double number = value.toDouble(&numeric);
    return numeric ? int(number) : 0;
}

// Names are compared first, as a whole; anything else goes through integerValue(), so "240" gives
// 240, while an unknown name or a missing entry gives 0.
quint32 storedType(const QVariant &value)
{
    for (const StoredTypeName &stored : storedTypeNames) {
        if (value.toString() == stored.name)
            return stored.type;
    }
    return quint32(integerValue(value));
}

} // namespace

QxPrinter QxPrinter::printerWithName(const QString &name, const QString &UUID, const QDateTime &connectDate)
{
    QxPrinter printer;
    printer.setFactory(u""_s);
    printer.setMAC(u""_s);
    printer.setSoftVersion(u""_s);
    printer.setHardVersion(u""_s);
    printer.setType(otherDevice);
    printer.setName(name);
    printer.setUUID(UUID);
    printer.setConnectDate(connectDate);
    return printer;
}

QxPrinter QxPrinter::printerWithDictionary(const QVariantMap &dictionary)
{
    QxPrinter printer;
    for (const TextKey &text : textKeys) {
        // A missing key leaves the text null, so dictValue() leaves it out again.
        if (dictionary.contains(text.key))
            (printer.*text.set)(dictionary.value(text.key).toString());
    }
    printer.setConnectDate(dictionary.value(connectDateKey).toDateTime());
    printer.setType(storedType(dictionary.value(typeKey)));
    printer.setDPI(integerValue(dictionary.value(dpiKey)));
    printer.setWidth(integerValue(dictionary.value(widthKey)));
    return printer;
}

QVariantMap QxPrinter::dictValue() const
{
    QVariantMap dictionary;
    for (const TextKey &text : textKeys) {
        const QString value = (this->*text.get)();
        // Only a null text is skipped; one that is empty but not null still gets its key.
        if (!value.isNull())
            dictionary.insert(text.key, value);
    }
    if (m_connectDate.isValid())
        dictionary.insert(connectDateKey, m_connectDate);
    dictionary.insert(typeKey, QString::number(m_type));
    // The getters put in their defaults, so a record with m_DPI 0 is stored as 203 and one with
    // m_width 0 as 384; read back, these look like reported values.
    dictionary.insert(dpiKey, DPI());
    dictionary.insert(widthKey, width());
    return dictionary;
}

// A type outside the table, such as the 0 of a fresh record, ends at the fallback text.
QString QxPrinter::deviceTypeName() const
{
    for (const DeviceType &device : deviceTypes) {
        if (device.type == m_type)
            return device.name.text();
    }
    return u"未知设备"_s;
}
