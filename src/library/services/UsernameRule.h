#pragma once

#include <QString>

namespace Qx {

// Whether the text may be a cloud user name: at most 100 characters and none of \ / : * ? " < > |. A name
// that fails says why in a toast ("超出最大字符数！" or "不允许出现特殊字符！"). The empty name passes:
// callers that need a name test for it themselves. GUI thread.
[[nodiscard]] bool isUsername(const QString &name);

} // namespace Qx
