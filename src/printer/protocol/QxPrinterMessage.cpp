/*
 * Picks the text at each call by the current language; English serves whatever is not Chinese.
 */
#include "printer/protocol/QxPrinterMessage.h"

#include "base/foundation/QxLanguage.h"

QString QxPrinterMessage::text() const
{
    if (QxLanguage::isCNSLanguage())
        return simplifiedChinese.toString();
    if (QxLanguage::isCNTLanguage())
        return traditionalChinese.toString();
    return english.toString();
}
