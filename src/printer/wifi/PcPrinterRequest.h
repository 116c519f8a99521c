#pragma once

#include <QByteArray>
#include <QString>

namespace Qx {

// One command to a printer that a computer shares: a POST to "/ovrin" on the computer's address and port,
// whose body is the command's bytes as they are. The headers have no blank after their colons, as the
// computer's side has always been sent them.
QByteArray pcPrinterRequest(const QString &address, quint16 port, const QByteArray &body);

} // namespace Qx
