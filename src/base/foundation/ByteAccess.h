#pragma once

#include <QByteArray>

// Single bytes of packets, read and patched by index.
namespace Qx {

// The byte at the index; 0 when the index is outside the data.
quint8 byteOnIndex(const QByteArray &data, qsizetype index);

// Overwrites the byte at the index. The packet writers patch only bytes they have already written, so an index
// outside the data is a fault of the caller: it changes nothing and is logged.
void replaceByte(QByteArray &data, quint8 value, qsizetype index);

} // namespace Qx
