// The movie export of MediaFormat.h. Qt's multimedia cannot re-encode a file, so the export is a GStreamer
// pipeline of our own: a decoder for the file, an encoding bin made from the tables below, and a file sink.
#include "base/platform/MediaFormat.h"
#include "base/platform/MediaStreams.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryFile>
#include <QThreadPool>

#include <cstdio>
#include <gst/gst.h>
#include <gst/pbutils/pbutils.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcExport, "kesto.media")

struct FileType
{
    const char *name;
    const char *container;
    const char *video;
    const char *audio;
};

const FileType fileTypes[] = {
    { "webm", "video/webm", "video/x-vp8", "audio/x-vorbis" },
    { "ogg", "application/ogg", "video/x-theora", "audio/x-vorbis" },
    { "mkv", "video/x-matroska", "video/x-vp8", "audio/x-vorbis" },
};

struct Preset
{
    const char *name;
    int maxLines; // 0: no picture
    int videoKbits;
};

const Preset presets[] = {
    { "low", 240, 300 },
    { "medium", 480, 1000 },
    { "high", 1080, 4000 },
    { "audio", 0, 0 },
};

// The bit rate property of each video encoder the file types use, and its unit in bits per second.
struct EncoderRate
{
    const char *name; // of the element's factory
    const char *property;
    int bitsPerUnit;
};

const EncoderRate encoderRates[] = {
    { "vp8enc", "target-bitrate", 1 },
    { "theoraenc", "bitrate", 1000 },
};

template<typename Row, size_t count> const Row *findRow(const Row (&table)[count], const QString &name)
{
    for (const Row &row : table) {
        if (name == QLatin1StringView(row.name))
            return &row;
    }
    return nullptr;
}

// A movie this long, or a stuck pipeline, is given up after this.
constexpr int exportTimeLimitMsecs = 10 * 60 * 1000;

GstEncodingProfile *makeProfile(const FileType &type, const Preset &preset, const MediaStreams &streams)
{
    GstCaps *container = gst_caps_from_string(type.container);
    GstEncodingContainerProfile *profile = gst_encoding_container_profile_new("kesto", nullptr, container, nullptr);
    gst_caps_unref(container);
    if (preset.maxLines > 0) {
        GstCaps *format = gst_caps_from_string(type.video);
        // Square pixels make the scaler keep the picture's proportions as it takes lines away.
        GstCaps *size = gst_caps_new_simple("video/x-raw", "height", GST_TYPE_INT_RANGE, 16, preset.maxLines,
            "pixel-aspect-ratio", GST_TYPE_FRACTION, 1, 1, nullptr);
        gst_encoding_container_profile_add_profile(
            profile, GST_ENCODING_PROFILE(gst_encoding_video_profile_new(format, nullptr, size, 0)));
        gst_caps_unref(format);
        gst_caps_unref(size);
    }
    if (streams.audio) {
        GstCaps *format = gst_caps_from_string(type.audio);
        gst_encoding_container_profile_add_profile(
            profile, GST_ENCODING_PROFILE(gst_encoding_audio_profile_new(format, nullptr, nullptr, 0)));
        gst_caps_unref(format);
    }
    return GST_ENCODING_PROFILE(profile);
}

// The pads of the decoder go to the encoder when it has a stream for them, to a sink that drops them else.
void linkDecodedPad(GstElement *decoder, GstPad *pad, gpointer encoder)
{
    GstCaps *caps = gst_pad_get_current_caps(pad);
    if (!caps)
        caps = gst_pad_query_caps(pad, nullptr);
    GstPad *target = nullptr;
    g_signal_emit_by_name(encoder, "request-pad", caps, &target);
    gst_caps_unref(caps);
    if (!target) {
        GstElement *drop = gst_element_factory_make("fakesink", nullptr);
        gst_bin_add(GST_BIN(GST_ELEMENT_PARENT(decoder)), drop);
        gst_element_sync_state_with_parent(drop);
        target = gst_element_get_static_pad(drop, "sink");
    }
    gst_pad_link(pad, target);
    gst_object_unref(target);
}

void setEncoderRate(GstBin *, GstBin *, GstElement *element, gpointer preset)
{
    GstElementFactory *factory = gst_element_get_factory(element);
    if (!factory)
        return;
    const QString name = QString::fromUtf8(gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(factory)));
    if (const EncoderRate *rate = findRow(encoderRates, name)) {
        const int kbits = static_cast<const Preset *>(preset)->videoKbits;
        g_object_set(element, rate->property, kbits * (1000 / rate->bitsPerUnit), nullptr);
    }
}

// Runs the pipeline to its end; the error, if any, in *error.
bool runPipeline(GstElement *pipeline, QString *error)
{
    GstBus *bus = gst_element_get_bus(pipeline);
    bool ended = false;
    if (gst_element_set_state(pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        *error = u"the pipeline does not start"_s;
    } else {
        const QDeadlineTimer deadline(exportTimeLimitMsecs);
        *error = u"time-out"_s;
        while (!deadline.hasExpired()) {
            GstMessage *message = gst_bus_timed_pop_filtered(
                bus, 200 * GST_MSECOND, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
            if (!message)
                continue;
            if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
                GError *failure = nullptr;
                gst_message_parse_error(message, &failure, nullptr);
                *error = failure ? QString::fromUtf8(failure->message) : u"error"_s;
                g_clear_error(&failure);
            } else {
                ended = true;
            }
            gst_message_unref(message);
            break;
        }
    }
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(bus);
    return ended;
}

bool encode(const QUrl &url, const QString &output, const FileType &type, const Preset &preset,
    const MediaStreams &streams, QString *error)
{
    GstElement *pipeline = gst_pipeline_new(nullptr);
    GstElement *decoder = gst_element_factory_make("uridecodebin", nullptr);
    GstElement *encoder = gst_element_factory_make("encodebin", nullptr);
    GstElement *sink = gst_element_factory_make("filesink", nullptr);
    if (!decoder || !encoder || !sink) {
        *error = u"GStreamer lacks a decoder, encoder or file sink"_s;
        for (GstElement *element : { decoder, encoder, sink }) {
            if (element)
                gst_object_unref(element);
        }
        gst_object_unref(pipeline);
        return false;
    }
    GstEncodingProfile *profile = makeProfile(type, preset, streams);
    g_object_set(encoder, "profile", profile, nullptr);
    gst_encoding_profile_unref(profile);
    g_object_set(decoder, "uri", url.toEncoded().constData(), nullptr);
    g_object_set(sink, "location", QFile::encodeName(output).constData(), nullptr);
    gst_bin_add_many(GST_BIN(pipeline), decoder, encoder, sink, nullptr);
    gst_element_link(encoder, sink);
    g_signal_connect(decoder, "pad-added", G_CALLBACK(linkDecodedPad), encoder);
    g_signal_connect(encoder, "deep-element-added", G_CALLBACK(setEncoderRate), const_cast<Preset *>(&preset));
    const bool ended = runPipeline(pipeline, error);
    gst_object_unref(pipeline);
    return ended;
}

// The export proper, on a worker thread. The movie is written beside the path and moved there only when it
// is complete, so a failed export leaves the path as it was.
bool exportMovie(const QUrl &url, const QString &path, const QString &fileTypeName, const QString &presetName)
{
    const FileType *type = findRow(fileTypes, fileTypeName);
    const Preset *preset = findRow(presets, presetName);
    QString error;
    if (!startGStreamer()) {
        error = u"GStreamer does not start"_s;
    } else if (const std::optional<MediaStreams> streams = MediaStreams::discover(url, &error); !streams) {
        // error says why the movie cannot be opened
    } else if (!type || !preset) {
        error = u"unknown file type or preset"_s;
    } else if (preset->maxLines > 0 ? !streams->video : !streams->audio) {
        error = u"the preset does not fit the movie"_s;
    } else {
        QTemporaryFile part(path + u".XXXXXX.part"_s);
        part.setAutoRemove(true);
        if (!part.open()) {
            error = part.errorString();
        } else if (encode(url, part.fileName(), *type, *preset, *streams, &error)) {
            // A temporary file is the owner's alone; the movie is readable like any file the user writes.
            (void)part.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                | QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther);
            if (std::rename(QFile::encodeName(part.fileName()).constData(), QFile::encodeName(path).constData()) == 0) {
                part.setAutoRemove(false);
                return true;
            }
            error = u"the file cannot be moved into place"_s;
        }
    }
    qCWarning(lcExport).noquote() << u"导出视频失败，原因：%1"_s.arg(error);
    return false;
}

QStringList namesOf(auto const &table)
{
    QStringList names;
    for (const auto &row : table)
        names.append(QString::fromLatin1(row.name));
    return names;
}

} // namespace

namespace Qx {

QStringList movieExportFileTypes()
{
    return namesOf(fileTypes);
}

QStringList movieExportPresets()
{
    return namesOf(presets);
}

void transfromMovieToPath(
    const QUrl &url, const QString &path, const QString &fileType, const QString &quality, ExportCompletion completion)
{
    if (url.isEmpty() || path.isEmpty() || quality.isEmpty() || !completion)
        return;
    QThreadPool::globalInstance()->start([url, path, fileType, quality, completion = std::move(completion)] {
        const bool exported = exportMovie(url, path, fileType, quality);
        QMetaObject::invokeMethod(
            qApp, [completion, exported] { completion(exported); }, Qt::QueuedConnection);
    });
}

} // namespace Qx
