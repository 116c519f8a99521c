#pragma once

#include <QString>

namespace Qx {

// The one check that a name from a file, a printer or a server passes before it becomes part of a path:
// a single, ordinary file name that cannot climb out of its folder or name a device.
[[nodiscard]] bool isPlainFileName(const QString &name);

} // namespace Qx
