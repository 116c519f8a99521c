#pragma once

#include <QFlags>

// How the canvas sets a text. The numbers are those stored in label files.
namespace Qx {

enum class FontStyle : unsigned {
    Bold = 1,
    Italic = 2,
    Underline = 4,
    Strikethrough = 8,
};
Q_DECLARE_FLAGS(FontStyles, FontStyle)

enum class HorAlignment : unsigned {
    Left = 0,
    Centre = 1,
    Right = 2,
    // The characters of each line spread over the box width.
    Stretch = 3,
};

enum class VerAlignment : unsigned {
    Top = 0,
    Centre = 1,
    Bottom = 2,
    // The lines spread over the box height.
    Spread = 3,
};

// Where a barcode shows its human-readable text; any value above Below counts as Below.
enum class BarcodeTextFlag : unsigned {
    None = 0,
    Above = 1,
    Below = 2,
};

} // namespace Qx

Q_DECLARE_OPERATORS_FOR_FLAGS(Qx::FontStyles)
