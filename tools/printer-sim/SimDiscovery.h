#pragma once

#include "KsSimPrinterConfig.h"

#include <QByteArray>
#include <QHostAddress>

#include <optional>

// The discovery datagrams: the request a client broadcasts and the answers of a printer and of a computer
// that hosts printers.
namespace KsSim {

struct DiscoveryRequest
{
    // Where the client wants its answer: its port, and the address it says it has (0 when none).
    quint32 clientAddress = 0;
    quint16 replyPort = 0;
};

// The forms an answer may take; the plain one by default.
struct DiscoveryForm
{
    // The length in two bytes (C0 and the value) even when one would do.
    bool twoByteLength = false;
    // The byte before the name is C0, which moves the name one byte on.
    bool shiftedName = false;
    // A computer announces 0.0.0.0 and port 0: the client takes the datagram's sender instead.
    bool senderAddress = false;
};

// The 17-byte request, or nothing when the datagram is not one.
std::optional<DiscoveryRequest> readDiscoveryRequest(const QByteArray &datagram);
QByteArray printerAnswer(
    const KsSimPrinterConfig &config, const QHostAddress &address, quint16 port, const DiscoveryForm &form);
QByteArray pcHostAnswer(
    const KsSimPrinterConfig &config, const QHostAddress &address, quint16 port, const DiscoveryForm &form);

} // namespace KsSim
