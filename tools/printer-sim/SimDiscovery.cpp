#include "SimDiscovery.h"

#include "SimWire.h"

#include <QStringEncoder>

namespace {

constexpr quint8 discovery = 0x5A;
constexpr int requestSize = 17;
constexpr int nameBytes = 21;
constexpr quint8 printerType = 0x01;
constexpr quint8 pcHostType = 0x78;

QByteArray addressBytes(const QHostAddress &address)
{
    return KsSim::bigEndian32(address.toIPv4Address());
}

// The datagram around the answer's fields: the length counts from the type byte to the byte before the
// checksum.
QByteArray datagram(const QByteArray &payload, bool twoByteLength)
{
    if (!twoByteLength)
        return KsSim::frame(discovery, payload);
    const QByteArray summed
        = QByteArray(1, char(discovery)) + KsSim::bigEndian16(0xC000 | int(payload.size())) + payload;
    return QByteArray(1, char(KsSim::frameStart)) + summed + QByteArray(1, char(KsSim::checksum(summed)));
}

} // namespace

namespace KsSim {

std::optional<DiscoveryRequest> readDiscoveryRequest(const QByteArray &datagram)
{
    if (datagram.size() != requestSize || quint8(datagram.at(0)) != frameStart || quint8(datagram.at(1)) != discovery
        || datagram.at(2) != 0x0D)
        return std::nullopt;
    const auto byteAt = [&](int index) { return quint32(quint8(datagram.at(index))); };
    return DiscoveryRequest { (byteAt(6) << 24) | (byteAt(7) << 16) | (byteAt(8) << 8) | byteAt(9),
        quint16((byteAt(10) << 8) | byteAt(11)) };
}

// Type, one unused byte, address, port, four unused bytes (the last of them the name marker), four more,
// then the name in 21 bytes of GB 18030 padded with NUL.
QByteArray printerAnswer(
    const KsSimPrinterConfig &config, const QHostAddress &address, quint16 port, const DiscoveryForm &form)
{
    QStringEncoder encoder("GB18030");
    const QByteArray name = QByteArray(encoder.encode(config.name)).left(nameBytes);
    QByteArray payload(1, char(printerType));
    payload += '\0' + addressBytes(address) + bigEndian16(port) + QByteArray(2, '\0');
    payload += form.shiftedName ? '\xC0' : '\0';
    payload += QByteArray(form.shiftedName ? 5 : 4, '\0');
    payload += name + QByteArray(nameBytes - name.size(), '\0');
    return datagram(payload, form.twoByteLength);
}

// Type, one unused byte, address, port, seven bytes of extra information, then the computer's name and its
// printers' names joined by commas, in UTF-8.
QByteArray pcHostAnswer(
    const KsSimPrinterConfig &config, const QHostAddress &address, quint16 port, const DiscoveryForm &form)
{
    QByteArray payload(1, char(pcHostType));
    payload += '\0';
    payload += form.senderAddress ? QByteArray(6, '\0') : addressBytes(address) + bigEndian16(port);
    payload += config.addiInfo.leftJustified(7, '\0', true);
    payload += (QStringList { config.pcName } + config.pcPrinters).join(u',').toUtf8();
    return datagram(payload, form.twoByteLength);
}

} // namespace KsSim
