/*
 * Reads and patches single bytes with a bounds check, so a bad index never reaches the array.
 */
#include "base/foundation/ByteAccess.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcBytes, "kesto.bytes")

namespace Qx {

quint8 byteOnIndex(const QByteArray &data, qsizetype index)
{
    // The cast makes a stored 0xFF read as 255 even where char is signed.
    return index >= 0 && index < data.size() ? quint8(data.at(index)) : 0;
}

void replaceByte(QByteArray &data, quint8 value, qsizetype index)
{
    if (index < 0 || index >= data.size()) {
        qCWarning(lcBytes) << "byte index" << index << "outside data of" << data.size() << "bytes";
        return;
    }
    data[index] = char(value);
}

} // namespace Qx
