#pragma once

#include <QString>

#include <unicode/unistr.h>

// Both QString and ICU hold UTF-16, so a text crosses between them as a plain copy of its code units.
// Include only from .cpp files: the ICU headers stay out of the interfaces.
namespace Qx {

inline icu::UnicodeString toIcu(const QString &text)
{
    return icu::UnicodeString(reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()));
}

inline QString fromIcu(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

} // namespace Qx
