/*
 * Decides from a name's characters and its UTF-8 length alone, without looking at the disk.
 */
#include "base/foundation/PlainFileName.h"

namespace Qx {

bool isPlainFileName(const QString &name)
{
    constexpr qsizetype longestNameInBytes = 255;
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    // Counted in bytes: 100 three-byte characters are refused.
    if (name.toUtf8().size() > longestNameInBytes)
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

} // namespace Qx
