#pragma once

#include "base/spreadsheet/SheetDictionary.h"

#include <QtGlobal>

#include <optional>

// What one reader gives back. The dictionary is what the reader's caller keeps (nothing: keep what it had),
// and `loaded` tells whether the file was read; a damaged file can still give a dictionary of what the
// file kind promises, such as a csv's sheet name.
struct SheetRead
{
    std::optional<SheetDictionary> dictionary;
    bool loaded = false;
};

// Bounds that keep a huge or damaged file from exhausting the computer; a file past them is not loaded.
namespace SheetLimits {

inline constexpr qint64 maxFileBytes = qint64(256) << 20;
inline constexpr qsizetype maxCells = 4'000'000;

} // namespace SheetLimits
