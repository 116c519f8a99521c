/*
 * Checks duration texts, media lengths, preview pictures and movie export on small files that the
 * tests generate with GStreamer. The media functions answer through a callback, so a test passes
 * in the completion of an Answer, then waits on it while the event loop runs, and only then reads
 * the value. Exported movies are judged by GStreamer's discoverer and not by the code under test.
 * Fixtures are kept by file name in the app home and shared between tests.
 */
#include "base/platform/MediaFormat.h"

#include "support/KsLogCapture.h"
#include "support/KsTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <gmock/gmock.h>
#include <gst/gst.h>
#include <gst/pbutils/pbutils.h>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;
using ::testing::HasSubstr;

namespace {

// Writes a fixture with a GStreamer pipeline of test sources, as another program would.
// An orientation is given to the element named "mux" as the file's tag.
QString makeFixture(const QString &name, const QString &pipeline, const char *orientation = nullptr)
{
    // Repeated calls do nothing, so each fixture can ask for the initialisation itself.
    gst_init(nullptr, nullptr);
    QString path = QDir(KsTest::appHome()).filePath(name);
    // A file of that name is reused as it is. A changed pipeline therefore needs a new name or an
    // empty app home to take effect.
    if (QFile::exists(path))
        return path;
    // The file sink is linked on here, so a pipeline passed in has to end with the element, or the
    // reference to one, that puts out the finished file.
    const QString description = pipeline + u" ! filesink location="_s + path;
    GError *error = nullptr;
    GstElement *element = gst_parse_launch(description.toUtf8().constData(), &error);
    // The parser can report an error and still return an element, so the two are checked
    // separately.
    EXPECT_EQ(error, nullptr) << (error ? error->message : "");
    g_clear_error(&error);
    if (!element)
        return {};
    if (orientation) {
        // The lookup returns a new reference, which is given back below.
        GstElement *mux = gst_bin_get_by_name(GST_BIN(element), "mux");
        EXPECT_NE(mux, nullptr);
        // Set before the pipeline starts, so that the muxer has the tag when it writes the file's
        // headers. The list of tags ends with a null pointer.
        gst_tag_setter_add_tags(
            GST_TAG_SETTER(mux), GST_TAG_MERGE_REPLACE, GST_TAG_IMAGE_ORIENTATION, orientation, nullptr);
        gst_object_unref(mux);
    }
    gst_element_set_state(element, GST_STATE_PLAYING);
    GstBus *bus = gst_element_get_bus(element);
    // Starting is asynchronous. The end-of-stream message reaches the bus once the sink has taken
    // everything; an error ends the wait early, and after 30 seconds the result is null. A message
    // that does come is owned here and must be released.
    GstMessage *end
        = gst_bus_timed_pop_filtered(bus, 30 * GST_SECOND, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    EXPECT_TRUE(end && GST_MESSAGE_TYPE(end) == GST_MESSAGE_EOS) << "fixture " << name.toStdString();
    if (end)
        gst_message_unref(end);
    gst_object_unref(bus);
    // An element must be back in the NULL state before its last reference goes; this also closes
    // the output file.
    gst_element_set_state(element, GST_STATE_NULL);
    gst_object_unref(element);
    return path;
}

// One second of a 440 Hz tone.
QString toneWav()
{
    // 44 buffers of 1000 samples are 44000 samples, at 44000 a second exactly one second.
    return makeFixture(u"tone.wav"_s,
        u"audiotestsrc num-buffers=44 samplesperbuffer=1000 ! audio/x-raw,rate=44000,channels=1 ! wavenc"_s);
}

// One second of red pictures, 64 x 48 at 30 a second.
QString redWebm()
{
    return makeFixture(u"red.webm"_s,
        u"videotestsrc num-buffers=30 pattern=red ! video/x-raw,width=64,height=48,framerate=30/1 ! vp8enc "
        "! webmmux"_s);
}

// Half a second of 640 x 480 pictures with sound.
QString movieWithSound()
{
    // 15 pictures at 30 a second and 11 x 1000 samples at 22000 a second both last half a second.
    // In the closing "mux. mux." the first reference ends the sound branch, and the second starts
    // the link from the muxer to the file sink added by makeFixture.
    return makeFixture(u"movie.webm"_s,
        u"webmmux name=mux videotestsrc num-buffers=15 ! video/x-raw,width=640,height=480,framerate=30/1 "
        "! vp8enc ! mux. audiotestsrc num-buffers=11 samplesperbuffer=1000 ! audio/x-raw,rate=22000 "
        "! audioconvert ! vorbisenc ! mux. mux."_s);
}

// Colour bars, white at the left and blue at the right (in the upper part), in a movie whose picture is to be
// turned a quarter clockwise.
QString turnedMovie()
{
    // The muxer must be called mux, as makeFixture looks it up by that name to set the
    // orientation.
    return makeFixture(u"turned.mov"_s,
        u"videotestsrc num-buffers=10 pattern=smpte ! video/x-raw,width=64,height=48,framerate=10/1 ! jpegenc "
        "! qtmux name=mux"_s,
        "rotate-90");
}

QUrl url(const QString &path)
{
    return QUrl::fromLocalFile(path);
}

// Runs the GUI thread's event loop until the completion has come, and says on which thread it ran.
template<typename Value> struct Answer
{
    // Empty until the answer comes, which tells "no answer yet" from an answer of 0, false or a
    // null image.
    std::optional<Value> value;
    bool onGuiThread = false;
    int calls = 0;

    std::function<void(Value)> completion()
    {
        // The callback holds a pointer to this object, so the Answer must stay in place until the
        // call has come.
        return [this](const Value &answer) {
            value = answer;
            // Taken inside the callback, since the thread that waits says nothing about the thread
            // that answers.
            onGuiThread = QThread::currentThread() == qApp->thread();
            ++calls;
        };
    }
    bool wait(int msecs = 20000)
    {
        // Returns at once if the value is already there, so several answers can be awaited one
        // after another in any order. False means the time ran out.
        return QTest::qWaitFor([this] { return value.has_value(); }, msecs);
    }
};

struct Video
{
    int width = 0;
    int height = 0;
    bool audio = false;
};

// What a second reader, GStreamer's discoverer, finds in the file.
std::optional<Video> discover(const QString &path)
{
    GstDiscoverer *discoverer = gst_discoverer_new(10 * GST_SECOND, nullptr);
    GstDiscovererInfo *info = gst_discoverer_discover_uri(discoverer, url(path).toEncoded().constData(), nullptr);
    std::optional<Video> found;
    // An info object can also come with a failed result, so both are checked; anything but OK
    // leaves found empty.
    if (info && gst_discoverer_info_get_result(info) == GST_DISCOVERER_OK) {
        found = Video {};
        GList *videos = gst_discoverer_info_get_video_streams(info);
        // Only the first video stream is read. Without one, width and height stay 0.
        if (videos) {
            auto *video = GST_DISCOVERER_VIDEO_INFO(videos->data);
            found->width = int(gst_discoverer_video_info_get_width(video));
            found->height = int(gst_discoverer_video_info_get_height(video));
        }
        GList *audios = gst_discoverer_info_get_audio_streams(info);
        found->audio = audios != nullptr;
        // Frees the list together with the references to the streams in it.
        gst_discoverer_stream_info_list_free(videos);
        gst_discoverer_stream_info_list_free(audios);
    }
    if (info)
        g_object_unref(info);
    g_object_unref(discoverer);
    return found;
}

} // namespace

TEST(DurationText, HoursMinutesAndSecondsRoundedUp)
{
    // Only the seconds left after hours and minutes are rounded up, with no carry: 3599.5 is 59
    // minutes and 59.5 seconds and reads as 60 seconds, not as a full hour. 3725.2 leaves 5.2
    // seconds and gives 6. Negative values give zero.
    const std::pair<double, QString> cases[] = {
        { 0, u"0秒"_s },
        { 0.2, u"1秒"_s },
        { 59.1, u"60秒"_s },
        { 60, u"1分0秒"_s },
        { 3599.5, u"59分60秒"_s },
        { 3600, u"1小时0分0秒"_s },
        { 3725.2, u"1小时2分6秒"_s },
        { -0.5, u"0秒"_s },
        { -1.5, u"0秒"_s },
        { -3725, u"0秒"_s },
    };
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(Qx::stringValueWithDuration(seconds), text) << seconds;
}

TEST(MediaDuration, SoundAndMovieFilesReportTheirLength)
{
    Answer<double> sound;
    Qx::audioDuration(url(toneWav()), sound.completion());
    Answer<double> movie;
    Qx::movieDuration(url(redWebm()), movie.completion());
    Answer<QString> text;
    Qx::stringValueWithAudioDuration(url(toneWav()), text.completion());
    // All three requests are started before the first wait, so they may overlap.
    ASSERT_TRUE(sound.wait() && movie.wait() && text.wait());

    EXPECT_NEAR(*sound.value, 1.0, 0.05);
    EXPECT_NEAR(*movie.value, 1.0, 0.1);
    EXPECT_TRUE(sound.onGuiThread && movie.onGuiThread);
    // Each has answered at least once by now, so a sum of 2 means exactly one call each.
    EXPECT_EQ(sound.calls + movie.calls, 2);
    // Rounding up makes the text sensitive to tiny excess: 1.0 reads as 1 second, 1.01 already as
    // 2.
    EXPECT_THAT(*text.value, ::testing::AnyOf(u"1秒"_s, u"2秒"_s));
}

TEST(MediaDuration, MissingFilesAndEmptyUrlsAreZero)
{
    // Created before the requests so that it catches what they log.
    KsTest::LogCapture log;
    Answer<double> missing;
    Qx::audioDuration(url(QDir(KsTest::appHome()).filePath(u"none.wav"_s)), missing.completion());
    Answer<double> empty;
    // An empty URL still gets an answer, unlike the missing arguments of a movie export.
    Qx::movieDuration({}, empty.completion());
    Answer<QString> emptyText;
    Qx::stringValueWithMovieDuration({}, emptyText.completion());
    ASSERT_TRUE(missing.wait() && empty.wait() && emptyText.wait());

    EXPECT_EQ(*missing.value, 0);
    EXPECT_EQ(*empty.value, 0);
    EXPECT_EQ(*emptyText.value, u"0秒"_s);
    EXPECT_TRUE(empty.onGuiThread);
    EXPECT_THAT(log.messages(), ::testing::Contains(KsTest::BeginsWith(u"获取音频时长失败，原因：\n"_s)));
}

TEST(MediaPreview, TheFirstPictureOfTheMovie)
{
    Answer<QImage> preview;
    Qx::previewImage(url(redWebm()), preview.completion());
    ASSERT_TRUE(preview.wait());

    const QImage &image = *preview.value;
    ASSERT_EQ(image.size(), QSize(64, 48));
    const QColor middle = image.pixelColor(32, 24);
    // Limits instead of exact red, because VP8 is lossy and converts the colours.
    EXPECT_GT(middle.red(), 200);
    EXPECT_LT(middle.green(), 60);
    EXPECT_LT(middle.blue(), 60);
    EXPECT_TRUE(preview.onGuiThread);
}

TEST(MediaPreview, ThePictureComesUpright)
{
    Answer<QImage> preview;
    Qx::previewImage(url(turnedMovie()), preview.completion());
    ASSERT_TRUE(preview.wait());

    const QImage &image = *preview.value;
    // 64 x 48 becomes 48 x 64. A clockwise quarter turn moves the pixel (x, y) to (47 - y, x), so
    // (44, 3) below was (3, 3) at the white end and (44, 60) was (60, 3) at the blue end.
    ASSERT_EQ(image.size(), QSize(48, 64));
    // The left edge is now the top, the top edge the right.
    const QColor white = image.pixelColor(44, 3);
    const QColor blue = image.pixelColor(44, 60);
    // The lowest channel must be bright, since a coloured bar has at least one dark channel.
    EXPECT_GT(std::min({ white.red(), white.green(), white.blue() }), 200);
    EXPECT_LT(blue.red(), 60);
    EXPECT_GT(blue.blue(), 150);
}

TEST(MediaPreview, NoPictureWithoutAMovie)
{
    KsTest::LogCapture log;
    Answer<QImage> sound;
    Qx::previewImage(url(toneWav()), sound.completion());
    Answer<QImage> missing;
    Qx::previewImage(url(QDir(KsTest::appHome()).filePath(u"none.webm"_s)), missing.completion());
    ASSERT_TRUE(sound.wait() && missing.wait());

    // A file without pictures and a missing file both still answer, with a null image.
    EXPECT_TRUE(sound.value->isNull());
    EXPECT_TRUE(missing.value->isNull());
    EXPECT_THAT(log.messages(), ::testing::Contains(KsTest::BeginsWith(u"获取视频缩略图失败，原因：\n"_s)));
}

TEST(MovieExport, WritesTheMovieInThePresetsSize)
{
    const QString output = QDir(KsTest::appHome()).filePath(u"small.webm"_s);
    Answer<bool> exported;
    // The low preset brings 480 lines down to 240 and keeps the proportions: 640 x 240 / 480 =
    // 320.
    Qx::transfromMovieToPath(url(movieWithSound()), output, u"webm"_s, u"low"_s, exported.completion());
    ASSERT_TRUE(exported.wait(60000));

    EXPECT_TRUE(*exported.value);
    EXPECT_TRUE(exported.onGuiThread);
    const std::optional<Video> video = discover(output);
    ASSERT_TRUE(video);
    EXPECT_EQ(video->height, 240);
    EXPECT_EQ(video->width, 320);
    EXPECT_TRUE(video->audio);
    // testFlags asks for both bits. Temporary files are commonly created readable by their owner
    // alone, and a result that kept such rights would fail here.
    EXPECT_TRUE(QFileInfo(output).permissions().testFlags(QFileDevice::ReadGroup | QFileDevice::ReadOther))
        << "readable like any other file of the user's";
    // Nothing is left beside it.
    EXPECT_EQ(QDir(KsTest::appHome()).entryList({ u"small.webm*"_s }), QStringList { u"small.webm"_s });
}

TEST(MovieExport, ReportsFailureWithoutWriting)
{
    const QDir home(KsTest::appHome());
    struct Case
    {
        const char *what;
        QString movie;
        QString fileType;
        QString preset;
    };
    // Building the table also generates the fixtures. For settings.txt it takes only the path; the
    // file is written below, before the loop needs it.
    const Case cases[] = {
        { "a picture preset for a sound file", toneWav(), u"ogg"_s, u"medium"_s },
        { "a sound preset for a movie without sound", redWebm(), u"webm"_s, u"audio"_s },
        { "an unknown preset", redWebm(), u"webm"_s, u"huge"_s },
        { "an unknown file type", redWebm(), u"avi"_s, u"low"_s },
        { "a file that is not a movie", home.filePath(u"settings.txt"_s), u"webm"_s, u"low"_s },
        { "a missing file", home.filePath(u"none.webm"_s), u"webm"_s, u"low"_s },
    };
    QFile text(home.filePath(u"settings.txt"_s));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a movie\n");
    text.close();

    for (const Case &c : cases) {
        const QString output = home.filePath(u"failed.webm"_s);
        // A new Answer for each case: a used one already holds a value, and wait would return
        // without waiting.
        Answer<bool> exported;
        Qx::transfromMovieToPath(url(c.movie), output, c.fileType, c.preset, exported.completion());
        ASSERT_TRUE(exported.wait(30000)) << c.what;
        EXPECT_FALSE(*exported.value) << c.what;
        EXPECT_TRUE(exported.onGuiThread) << c.what;
        // The pattern also catches files whose names extend the output's. All cases share that
        // output name, so a leftover would show in the later cases too.
        EXPECT_TRUE(home.entryList({ u"failed.webm*"_s }).isEmpty()) << c.what;
    }
}

TEST(MovieExport, MissingArgumentsCallNothing)
{
    int calls = 0;
    const auto count = [&](bool) { ++calls; };
    const QString output = QDir(KsTest::appHome()).filePath(u"never.webm"_s);
    // The three calls leave out the source, the output and the preset in turn.
    Qx::transfromMovieToPath({}, output, u"webm"_s, u"low"_s, count);
    Qx::transfromMovieToPath(url(redWebm()), {}, u"webm"_s, u"low"_s, count);
    Qx::transfromMovieToPath(url(redWebm()), output, u"webm"_s, {}, count);
    // A complete call after them answers; by then the incomplete ones would have answered too.
    Answer<bool> last;
    // The unknown preset makes this call answer without writing a movie.
    Qx::transfromMovieToPath(url(redWebm()), output, u"webm"_s, u"huge"_s, last.completion());
    ASSERT_TRUE(last.wait());
    // Runs what is still queued, so that a late call is counted before the check.
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);
}
