/*
 * Builds the broadcast that asks for printers and turns each datagram that comes back into printer
 * records. The reader checks the two leading bytes, works out from the form of the length where
 * the fields start, and picks one of two parsers by the type byte. The parsers keep no state and
 * test the size again before they read at fixed offsets, since byteAt leaves the bounds to its
 * callers.
 */
#include "printer/wifi/WiFiDiscovery.h"

#include <QHostAddress>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <span>

using namespace Qt::StringLiterals;

namespace {

constexpr quint8 frameStart = 0x1F;
constexpr quint8 discoveryCommand = 0x5A;
constexpr quint8 twoByteLength = 0xC0;
constexpr quint8 shiftedNameMark = 0xC0;
constexpr qsizetype shortestAnswer = 5;
constexpr qsizetype shortestPrinterAnswer = 36;
constexpr qsizetype nameBytes = 21;
constexpr qsizetype addiInfoBytes = 7;
constexpr int pcTextOffset = 14;

// Answer types, by what answers.
const quint8 printerTypes[] = { 0x01, 0x02 };
const quint8 pcHostTypes[] = { 0x78, 0xF1 };

quint8 byteAt(const QByteArray &data, qsizetype index)
{
    // Where char is signed, 0xC0 would read as a negative number and match no mark; the cast keeps
    // each byte in 0 to 255.
    return quint8(data.at(index));
}

bool isOneOf(quint8 type, std::span<const quint8> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

// Four bytes from `at` on, as a dotted address.
QString dottedAddress(const QByteArray &data, qsizetype at)
{
    return u"%1.%2.%3.%4"_s.arg(byteAt(data, at))
        .arg(byteAt(data, at + 1))
        .arg(byteAt(data, at + 2))
        .arg(byteAt(data, at + 3));
}

quint16 portAt(const QByteArray &data, qsizetype at)
{
    // High byte first: 0x1F, 0x90 gives 8080.
    return quint16((byteAt(data, at) << 8) | byteAt(data, at + 1));
}

} // namespace

namespace Qx {

QByteArray wifiDiscoveryRequest(quint32 ownAddress, quint16 answerPort)
{
    // 6 fixed bytes, 4 of address, 2 of port and 5 fixed bytes make up the 17. Address and port go
    // out high byte first: port 22225 (0x56D1) as 56 D1.
    QByteArray request = QByteArray::fromHex("1F5A0D010002");
    for (const int shift : { 24, 16, 8, 0 })
        request.append(char(ownAddress >> shift));
    request.append(char(answerPort >> 8));
    request.append(char(answerPort));
    request.append(QByteArray::fromHex("0000000088"));
    return request;
}

std::optional<WiFiDiscoveryReply> readWiFiDiscoveryReply(
    const QByteArray &datagram, const QString &senderHost, quint16 senderPort)
{
    // Five bytes are the least that lets the type be read at index 4, its place after a two-byte
    // length.
    if (datagram.size() < shortestAnswer || byteAt(datagram, 0) != frameStart
        || byteAt(datagram, 1) != discoveryCommand)
        return std::nullopt;
    // A length in two bytes moves the type and the fields one byte on.
    const bool longLength = (byteAt(datagram, 2) & twoByteLength) == twoByteLength;
    const quint8 type = byteAt(datagram, longLength ? 4 : 3);
    const int dataStart = longLength ? 5 : 4;
    if (isOneOf(type, printerTypes)) {
        const std::optional<QxPrinter> printer = parseWiFiUDPSocketData(datagram, type, dataStart);
        if (!printer)
            return std::nullopt;
        return WiFiDiscoveryReply { WiFiDiscoveryReply::Kind::Printer, { *printer } };
    }
    // A computer whose text cannot be read still counts as an answer, with an empty list, whereas
    // a printer's answer that is too short gives nothing.
    if (isOneOf(type, pcHostTypes))
        return WiFiDiscoveryReply { WiFiDiscoveryReply::Kind::PcHost,
            parsePCPrinterInfosUDPSocketData(datagram, type, dataStart, senderHost, senderPort) };
    return std::nullopt;
}

std::optional<QxPrinter> parseWiFiUDPSocketData(const QByteArray &data, quint8, int dataStart)
{
    // Covers the mark at dataStart + 9, read next; the size is tested again once the mark has
    // fixed where the name starts.
    if (data.size() < shortestPrinterAnswer || data.size() < dataStart + 10)
        return std::nullopt;
    // With fields from 4 on, the mark is byte 13 and the name starts at 18, or at 19 when the mark
    // is set, so the datagram needs 39 or 40 bytes.
    const qsizetype nameStart = dataStart + (byteAt(data, dataStart + 9) == shiftedNameMark ? 15 : 14);
    if (data.size() < nameStart + nameBytes)
        return std::nullopt;
    QStringDecoder decoder("GB18030");
    QString name = decoder.decode(QByteArrayView(data).sliced(nameStart, nameBytes));
    // Zero bytes after a short name would otherwise stay in the string and make it differ from the
    // same name without them.
    name.remove(QChar(u'\0'));
    QxPrinter printer = QxPrinter::printerWithName(name, {}, {});
    printer.setSocketAddress(dottedAddress(data, dataStart + 1));
    printer.setSocketPort(portAt(data, dataStart + 5));
    return printer;
}

QList<QxPrinter> parsePCPrinterInfosUDPSocketData(
    const QByteArray &data, quint8, int dataStart, const QString &host, quint16 port)
{
    // Counted from dataStart: address at 1, port at 5, seven bytes for addiInfo at 7, text from
    // 14.
    const qsizetype textStart = dataStart + pcTextOffset;
    // The text ends before the last byte, the checksum.
    if (data.size() < textStart + 1)
        return {};
    QString address = dottedAddress(data, dataStart + 1);
    if (address == u"0.0.0.0"_s)
        address = host;
    quint16 linkPort = portAt(data, dataStart + 5);
    if (linkPort == 0)
        linkPort = port;
    QStringDecoder infoDecoder("GB18030");
    const QString addiInfo = infoDecoder.decode(QByteArrayView(data).sliced(dataStart + 7, addiInfoBytes));
    QStringDecoder textDecoder(QStringDecoder::Utf8);
    const QString text = textDecoder.decode(QByteArrayView(data).sliced(textStart, data.size() - 1 - textStart));
    if (textDecoder.hasError() || text.size() < 3)
        return {};
    const QStringList items = text.split(u',');
    if (items.size() < 2)
        return {};
    QList<QxPrinter> printers;
    // The first item is the computer's name, so "Desk,A,,B" gives records for A and B, both with
    // the pcName Desk.
    for (qsizetype item = 1; item < items.size(); ++item) {
        if (items.at(item).isEmpty())
            continue;
        QxPrinter printer = QxPrinter::printerWithName(items.at(item), {}, {});
        printer.setSocketAddress(address);
        printer.setSocketPort(linkPort);
        printer.setAddiInfo(addiInfo);
        printer.setPcName(items.first());
        printer.setIsPCPrinter(true);
        printers.append(printer);
    }
    return printers;
}

} // namespace Qx
