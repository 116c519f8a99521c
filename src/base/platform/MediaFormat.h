#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

// What the library offers about sound and movie files: their durations as numbers and texts, a movie's first
// picture and a movie's export to another format. The multimedia system works asynchronously, so the answers
// that need the file come through a completion, always once and always on the GUI thread, a second or so later;
// call them from the GUI thread. Nothing blocks it: the players run there on their own, the export on a worker.
namespace Qx {

using DurationCompletion = std::function<void(double seconds)>;
using DurationTextCompletion = std::function<void(const QString &text)>;
using PreviewCompletion = std::function<void(const QImage &image)>;
using ExportCompletion = std::function<void(bool exported)>;

// Hours, minutes and seconds, the seconds rounded up: 3725.2 is "1小时2分6秒", 59.1 "60秒", a negative value "0秒".
QString stringValueWithDuration(double seconds);

// The duration that a player reports for the sound file; 0 for an empty URL or a file that it cannot open,
// which is logged.
void audioDuration(const QUrl &url, DurationCompletion completion);
void stringValueWithAudioDuration(const QUrl &url, DurationTextCompletion completion);
// The duration of the movie, 0 for an empty URL or a file that cannot be opened.
void movieDuration(const QUrl &url, DurationCompletion completion);
void stringValueWithMovieDuration(const QUrl &url, DurationTextCompletion completion);
// The movie's first picture, turned upright by the movie's orientation; null (and logged) when there is none.
void previewImage(const QUrl &url, PreviewCompletion completion);

// The file types and presets that an export knows, in the order of their tables.
QStringList movieExportFileTypes();
QStringList movieExportPresets();
// Writes the movie at the URL to the path in the file type ("webm", "ogg", "mkv") with the preset ("low",
// "medium" and "high" keep the sound and limit the picture to 240, 480 and 1080 lines; "audio" keeps the sound
// alone). Without a URL, a path, a preset or a completion nothing happens. The completion gets false when the
// movie cannot be opened, the preset or file type is unknown, the preset does not fit the movie (a picture
// preset for a sound file, "audio" for a movie without sound) or the export fails; the path is then untouched.
void transfromMovieToPath(
    const QUrl &url, const QString &path, const QString &fileType, const QString &quality, ExportCompletion completion);

} // namespace Qx
