#include "printer/wifi/EspTouchCode.h"

#include <QString>
#include <QStringList>

namespace {

constexpr int lengthOffset = 40;
constexpr int indexOffset = 256;
constexpr int headerLength = 9;
constexpr int bssidLength = 6;
constexpr int firstBssidPlace = 5;
constexpr int bssidPlaceStep = 4;

std::array<quint8, 256> makeCrcTable()
{
    std::array<quint8, 256> table {};
    for (int value = 0; value < 256; ++value) {
        quint8 crc = quint8(value);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint8((crc >> 1) ^ 0x8C) : quint8(crc >> 1);
        table[value] = crc;
    }
    return table;
}

} // namespace

const std::array<quint8, 256> &Qx::espTouchCrcTable()
{
    static const std::array<quint8, 256> table = makeCrcTable();
    return table;
}

quint8 Qx::espTouchCrc(const QByteArray &bytes)
{
    const std::array<quint8, 256> &table = espTouchCrcTable();
    quint8 crc = 0;
    for (const char byte : bytes)
        crc = table[quint8(crc ^ quint8(byte))];
    return crc;
}

std::optional<QByteArray> Qx::espTouchDataBytes(const EspTouchCredentials &credentials)
{
    const qsizetype total = headerLength + credentials.password.size() + credentials.ssid.size();
    if (total + bssidLength - 1 > espTouchMaxIndex)
        return std::nullopt;
    const QByteArray bssid(reinterpret_cast<const char *>(credentials.bssid.data()), bssidLength);
    QByteArray bytes;
    bytes.append(char(total));
    bytes.append(char(credentials.password.size()));
    bytes.append(char(espTouchCrc(credentials.ssid)));
    bytes.append(char(espTouchCrc(bssid)));
    bytes.append(char(0)); // the check byte, filled in below
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char((credentials.senderAddress >> shift) & 0xFF));
    bytes.append(credentials.password);
    bytes.append(credentials.ssid);
    quint8 check = 0;
    for (const char byte : std::as_const(bytes))
        check ^= quint8(byte);
    bytes[4] = char(check);
    bytes.append(bssid);
    return bytes;
}

QList<int> Qx::espTouchSendOrder(int dataByteCount)
{
    const int bssidStart = dataByteCount - bssidLength;
    QList<int> order;
    for (int index = 0; index < bssidStart; ++index)
        order.append(index);
    int place = firstBssidPlace;
    for (int index = bssidStart; index < dataByteCount; ++index) {
        if (place < order.size())
            order.insert(place, index);
        else
            order.append(index);
        place += bssidPlaceStep;
    }
    return order;
}

std::array<int, 3> Qx::espTouchLengthsOfByte(quint8 byte, int index)
{
    QByteArray pair;
    pair.append(char(byte)).append(char(index));
    const quint8 crc = espTouchCrc(pair);
    return {
        lengthOffset + ((crc & 0xF0) | (byte >> 4)),
        lengthOffset + indexOffset + index,
        lengthOffset + (((crc & 0x0F) << 4) | (byte & 0x0F)),
    };
}

QList<int> Qx::espTouchDataLengths(const EspTouchCredentials &credentials)
{
    const std::optional<QByteArray> bytes = espTouchDataBytes(credentials);
    if (!bytes)
        return {};
    QList<int> lengths;
    for (const int index : espTouchSendOrder(int(bytes->size()))) {
        for (const int length : espTouchLengthsOfByte(quint8(bytes->at(index)), index))
            lengths.append(length);
    }
    return lengths;
}

std::array<quint8, 6> Qx::espTouchBssidFromText(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    std::array<quint8, 6> bssid {};
    if (parts.size() != bssidLength)
        return bssid;
    std::array<quint8, 6> parsed {};
    for (int i = 0; i < bssidLength; ++i) {
        bool ok = false;
        const uint value = parts[i].toUInt(&ok, 16);
        if (!ok || parts[i].size() != 2 || value > 0xFF)
            return bssid;
        parsed[i] = quint8(value);
    }
    return parsed;
}
