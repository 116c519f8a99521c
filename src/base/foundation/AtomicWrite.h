#pragma once

#include <QByteArray>
#include <QString>

namespace Qx {

// Writes the bytes aside and moves them into place only when every byte was written, so a failure leaves
// the old file whole. The folder must exist. A failure is logged and returned.
[[nodiscard]] bool writeFileAtomically(const QString &path, const QByteArray &bytes);

} // namespace Qx
