#include "printer/wifi/QxEspTouchResult.h"

using namespace Qt::StringLiterals;

QString QxEspTouchResult::description() const
{
    return u"[isSuc: %1, isCancelled: %2, bssid: %3, inetAddress: %4]"_s.arg(isSuc ? u"YES"_s : u"NO"_s,
        isCancelled ? u"YES"_s : u"NO"_s, bssid.isEmpty() ? u"null"_s : bssid,
        inetAddress.isNull() ? u"null"_s : inetAddress.toString());
}
