#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

class KsLabel;

// The two pictures kept of every printed page: the printed image in Documents/HistoryPrint/<day>/ and the
// preview in Documents/HistoryPerview/<day>/, both under one name of ten fields that says how to print the
// page again. The history screen reads the fields back.
namespace Ks {

inline constexpr QLatin1StringView printHistoryFolder { "HistoryPrint" };
inline constexpr QLatin1StringView previewHistoryFolder { "HistoryPerview" };
inline constexpr QLatin1StringView historyFieldSeparator { "*****" };
// At quality 0 a reprint flips a few per cent of the dots.
inline constexpr int historyJpegQuality = 50;

// The file name: the time, the label's file name, orientation, width, height, gap type, gap, darkness, speed
// and label name, joined by the separator, with ".jpg". The two names lose their path and field separators
// and are shortened so that the whole fits in a file name.
QString printHistoryFileName(const KsLabel &label, const QDateTime &printed);

// The day folder's name of the time.
QString printHistoryDay(const QDateTime &printed);

// Writes both pictures (a null one is skipped) as JPEG; false when one could not be written.
[[nodiscard]] bool writePrintHistory(
    const QImage &printed, const QImage &preview, const QString &day, const QString &fileName);

} // namespace Ks
