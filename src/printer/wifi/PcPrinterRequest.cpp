#include "printer/wifi/PcPrinterRequest.h"

using namespace Qt::StringLiterals;

namespace Qx {

QByteArray pcPrinterRequest(const QString &address, quint16 port, const QByteArray &body)
{
    const QString head = u"POST http://%1:%2/ovrin HTTP/1.1\r\n"_s.arg(address).arg(port)
        + u"%1\r\n%2\r\n%3\r\n%4\r\n\r\n"_s.arg(u"Content-Type:application/x-www-form-urlencoded;charset=UTF-8"_s,
            u"Accept:application/x-www-form-urlencoded;charset=UTF-8"_s, u"Content-Length:%1"_s.arg(body.size()),
            u"Host:%1:%2"_s.arg(address).arg(port));
    return head.toUtf8() + body;
}

} // namespace Qx
