/*
 * Starts GStreamer once per process and asks its discoverer which kinds of stream a file holds.
 * The discovery starts the library itself, so its callers need not do so first.
 */
#include "base/platform/MediaStreams.h"

#include <gst/gst.h>
#include <gst/pbutils/pbutils.h>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

constexpr GstClockTime discoveryTimeLimit = 10 * GST_SECOND;

} // namespace

bool startGStreamer()
{
    static std::once_flag once;
    static bool started = false;
    // Threads that arrive during the start wait for its result; a failed start is remembered and
    // not tried again.
    std::call_once(once, [] { started = gst_init_check(nullptr, nullptr, nullptr); });
    return started;
}

std::optional<MediaStreams> MediaStreams::discover(const QUrl &url, QString *error)
{
    if (!startGStreamer()) {
        *error = u"GStreamer does not start"_s;
        return std::nullopt;
    }
    GError *failure = nullptr;
    GstDiscoverer *discoverer = gst_discoverer_new(discoveryTimeLimit, &failure);
    // Runs only when the discoverer was made, so failure is still null here, as GLib requires.
    GstDiscovererInfo *info
        = discoverer ? gst_discoverer_discover_uri(discoverer, url.toEncoded().constData(), &failure) : nullptr;
    std::optional<MediaStreams> streams;
    // An info object can come back for a failed discovery too, so its result decides.
    if (info && gst_discoverer_info_get_result(info) == GST_DISCOVERER_OK) {
        streams = MediaStreams {};
        GList *videos = gst_discoverer_info_get_video_streams(info);
        GList *audios = gst_discoverer_info_get_audio_streams(info);
        // GLib's empty list is a null pointer.
        streams->video = videos != nullptr;
        streams->audio = audios != nullptr;
        gst_discoverer_stream_info_list_free(videos);
        gst_discoverer_stream_info_list_free(audios);
    } else {
        *error = failure ? QString::fromUtf8(failure->message) : u"cannot be opened"_s;
    }
    g_clear_error(&failure);
    if (info)
        g_object_unref(info);
    if (discoverer)
        g_object_unref(discoverer);
    return streams;
}
