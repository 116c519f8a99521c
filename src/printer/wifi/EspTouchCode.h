#pragma once

#include <QByteArray>
#include <QList>

#include <array>
#include <optional>

// How Wi-Fi credentials become the lengths of broadcast datagrams for a printer that is not yet on a network:
// the data bytes, their order on the air and the three lengths that carry each byte. Pure functions; the
// sender task times and sends what they give.
namespace Qx {

// The lengths that tell a listening printer that data lengths follow, sent in turn.
inline constexpr std::array<int, 4> espTouchGuideLengths { 515, 514, 513, 512 };
// A printer reads at most this index, so SSID and password together may take 113 bytes.
inline constexpr int espTouchMaxIndex = 127;

struct EspTouchCredentials
{
    QByteArray ssid;
    QByteArray password;
    // The access point's hardware address; six bytes.
    std::array<quint8, 6> bssid {};
    // This computer's IPv4 address, most significant byte first.
    quint32 senderAddress = 0;
};

// CRC-8 of the reflected polynomial 0x8C, starting at 0.
quint8 espTouchCrc(const QByteArray &bytes);
// The 256 CRC values of single bytes, for the table-driven form.
const std::array<quint8, 256> &espTouchCrcTable();

// The data bytes by index; nothing when SSID and password are too long for the indexes.
std::optional<QByteArray> espTouchDataBytes(const EspTouchCredentials &credentials);
// The indexes in the order they are sent: index order, with the six hardware-address bytes at places 5, 9, 13,
// 17, 21 and 25, or at the end when the sequence is shorter.
QList<int> espTouchSendOrder(int dataByteCount);
// The three datagram lengths of one data byte at its index.
std::array<int, 3> espTouchLengthsOfByte(quint8 byte, int index);
// Every data length of one round, in sending order; empty when the credentials do not fit.
QList<int> espTouchDataLengths(const EspTouchCredentials &credentials);

// The hardware address in the text form "aa:bb:cc:dd:ee:ff" (either case); all zero when it does not parse.
std::array<quint8, 6> espTouchBssidFromText(const QString &text);

} // namespace Qx
