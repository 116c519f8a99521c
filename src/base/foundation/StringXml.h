#pragma once

#include <QString>

namespace Qx {

// The text escaped for XML character data and attribute values: & first, then < > " and '. Characters that
// XML 1.0 forbids (controls other than tab, line feed and carriage return, lone surrogates, U+FFFE and
// U+FFFF) become U+FFFD, so that whatever is written can be read again.
QString xmlValue(const QString &text);

} // namespace Qx
