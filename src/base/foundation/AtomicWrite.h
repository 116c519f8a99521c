#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

namespace Qx {

// Writes the bytes aside and moves them into place only when every byte was written, so a failure leaves
// the old file whole. The folder must exist. A failure is logged and returned. With permissions, the file
// has them from its first byte on; without, a new file gets the umask's and a replaced one keeps its own.
[[nodiscard]] bool writeFileAtomically(
    const QString &path, const QByteArray &bytes, std::optional<QFileDevice::Permissions> permissions = std::nullopt);

} // namespace Qx
