#pragma once

#include <QString>

// The fonts that labels draw text with: one file Documents/Font/<font name>.ttf each, recorded with its
// version and group in the configuration store. Start-up installs the three default fonts that come with the
// app, once the folders Font and TempUnzip exist; drawing registers an installed file with Qt when a label
// first asks for its name. Static functions over no state of their own; GUI thread only, as the store is.
class KsFontHelper
{
public:
    KsFontHelper() = delete;

    // Installs each default font that is not there yet: 黑体 for text, 条形码 for the text under barcodes,
    // Arial for English text. An archive that fails is tried again at the next start.
    static void createDefaultFonts();
    // 黑体 also becomes the one group of the font catalogue when it is installed.
    static void createDefaultTextFonts();
    static void createDefaultCodeFonts();
    static void createDefaultEnglishFonts();

    // Unpacks a font archive, which holds <font name>.ttf at its top level, below TempUnzip, moves that file
    // to Documents/Font/<font name>.ttf (replacing an older one) and records it. A font name that is no plain
    // file name is refused. Nothing is recorded when a step fails; the failure is logged.
    [[nodiscard]] static bool installFontWithArchive(
        const QString &archive, const QString &fontName, const QString &fontVersion, const QString &fontGroup);
};
