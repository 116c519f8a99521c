#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// What GStreamer finds in a media file: whether it has a picture and sound. Reading it blocks until the file has been
// looked through (ten seconds at most), so it is for worker threads only.
struct MediaStreams
{
    bool video = false;
    bool audio = false;

    // Nothing when the file cannot be opened as media; the reason is in *error.
    [[nodiscard]] static std::optional<MediaStreams> discover(const QUrl &url, QString *error);
};

// Starts GStreamer once for the process; false when it cannot start.
[[nodiscard]] bool startGStreamer();
