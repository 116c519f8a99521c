#pragma once

#include <QString>

#include <optional>

namespace Ks {

// The text that saving the label at the path would write, without writing it; nothing when the path lies
// outside Documents or no label can be read from it. The path is relative to Documents or absolute in it.
[[nodiscard]] std::optional<QString> resavedText(const QString &path);

} // namespace Ks
