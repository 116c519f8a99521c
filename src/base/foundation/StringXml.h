#pragma once

#include <QString>

namespace Qx {

// The text escaped for XML character data and attribute values: & first, then < > " and '. Characters that
// XML 1.0 forbids become U+FFFD, as in withXmlCharactersOnly.
QString xmlValue(const QString &text);

// The text with every character that XML 1.0 forbids (controls other than tab, line feed and carriage return,
// lone surrogates, U+FFFE and U+FFFF) replaced by U+FFFD, so that whatever is written can be read again.
QString withXmlCharactersOnly(const QString &text);

} // namespace Qx
