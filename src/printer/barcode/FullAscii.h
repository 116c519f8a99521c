#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The published full-ASCII table that Code 39 and Code 93 share: each character of 0 to 127 becomes one
// character of the symbology's set or a shift and a letter. The two differ only in their four shift
// characters and in the punctuation they carry as itself.
namespace Qx::FullAscii {

struct Shifts
{
    // The shifts ($), (%), (/) and (+) as the symbology writes them.
    QChar dollar;
    QChar percent;
    QChar slash;
    QChar plus;
    // Punctuation from "!" to "/" that stays as it is.
    QStringView plain;
};

// The text expanded character by character; nothing for a character above 127, whose failure message is
// error() of it.
[[nodiscard]] std::optional<QString> expand(const QString &text, const Shifts &shifts);
QString error(const QString &text);

} // namespace Qx::FullAscii
