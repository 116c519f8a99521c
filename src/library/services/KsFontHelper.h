#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

// The fonts that labels draw text with: one file Documents/Font/<font name>.ttf each, recorded with its
// version and group in the configuration store. Start-up installs the three default fonts that come with the
// app, once the folders Font and TempUnzip exist; drawing registers an installed file with Qt when a label
// first asks for its name. The font list fetches the server's catalogue through here and downloads fonts one
// at a time, reading the table of running downloads. Static functions over process-wide state (the download
// table and the one-time mobile-data warning); GUI thread only, as the store is.
class KsFontHelper
{
public:
    enum class InstallResult {
        Installed,
        Refused, // the font name is no plain file name
        UnpackFailed, // not an archive, or one the unpacker refuses
        NotInArchive, // the archive holds no <font name>.ttf at its top level
        MoveFailed,
    };

    KsFontHelper() = delete;

    // Fetches the server's font catalogue and stores it whole, grouped, in place of the stored one; a reply
    // without "items" stores an empty catalogue. A failed or unreadable reply keeps the stored one and shows
    // "获取字体列表失败！". Listed fonts whose name cannot be a file name are left out. The completion runs once.
    static void loadFonts(std::function<void()> completion);

    // Font name -> [bytes received, bytes expected] of each download that runs now.
    static const QVariantMap &downloadFontDt();
    // Downloads and installs one font of the catalogue. The first request of a run without Wi-Fi only warns
    // that fonts are large; the next one downloads. Failures are shown to the user and record nothing.
    static void downloadFontWithName(const QString &fontName, const QString &version, const QString &group);
    // Appends {font name: version} to the group's list in a grouped catalogue, or a new group at its end.
    static void addFontName(
        const QString &fontName, const QString &fontVersion, const QString &fontGroup, QVariantList &array);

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
    [[nodiscard]] static InstallResult installFontWithArchive(
        const QString &archive, const QString &fontName, const QString &fontVersion, const QString &fontGroup);
};
