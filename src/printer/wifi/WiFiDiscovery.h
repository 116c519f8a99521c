#pragma once

#include "printer/protocol/QxPrinter.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The datagrams of printer discovery on the local network: the request that the app broadcasts, and the
// answers of printers and of computers that share printers (PC printers). Pure functions of their
// arguments: a datagram of any length and content is safe to hand them.
namespace Qx {

// The 17-byte request: the app's own IPv4 address (0 when it has none) and the UDP port where the printers
// are to answer.
QByteArray wifiDiscoveryRequest(quint32 ownAddress, quint16 answerPort);

struct WiFiDiscoveryReply
{
    enum class Kind { Printer, PcHost };
    Kind kind = Kind::Printer;
    // A printer's answer: its one record, named, with address and port. A computer's: a record for each
    // printer it shares, possibly none.
    QList<QxPrinter> printers;
};

// An answer from the sender's host and port, or nothing for a datagram that is no answer, of an unknown
// type, or too short for its layout.
std::optional<WiFiDiscoveryReply> readWiFiDiscoveryReply(
    const QByteArray &datagram, const QString &senderHost, quint16 senderPort);

// The fields of a printer's answer of type `cmd`, whose fields start at `dataStart`.
std::optional<QxPrinter> parseWiFiUDPSocketData(const QByteArray &data, quint8 cmd, int dataStart);
// The printers of a computer's answer; "0.0.0.0" and port 0 stand for the datagram's sender.
QList<QxPrinter> parsePCPrinterInfosUDPSocketData(
    const QByteArray &data, quint8 cmd, int dataStart, const QString &host, quint16 port);

} // namespace Qx
