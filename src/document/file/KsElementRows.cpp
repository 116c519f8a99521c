/*
 * Chooses the font name that fontGroup uses without an absentName.
 */
#include "document/file/KsElementRows.h"

#include "base/foundation/QxLanguage.h"

QString KsElementRows::defaultFontName()
{
    return QxLanguage::isChineseLanguage() ? u"黑体"_s : u"Arial"_s;
}
