/*
 * Answers questions about media files through completions, with a MediaProbe for each URL that is
 * not empty. The text variants wrap the caller's completion in one that takes seconds and then
 * follow the path of the numeric ones. A failure reaches the caller only as 0 or a null image; its
 * reason goes to the log at most.
 */
#include "base/platform/MediaFormat.h"

#include "base/foundation/DurationText.h"
#include "base/platform/MediaProbe.h"

#include <QCoreApplication>
#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcMedia, "kesto.media")

// An empty URL is answered without a player, in a later turn as the others are.
template<typename Value> void answerLater(std::function<void(Value)> completion, Value value)
{
    // Queued on qApp, so the completion runs from the event loop of the application's thread,
    // after the caller has returned to it.
    QMetaObject::invokeMethod(
        qApp, [completion = std::move(completion), value] { completion(value); }, Qt::QueuedConnection);
}

void probeDuration(const QUrl &url, Qx::DurationCompletion completion, const QString &failureLine)
{
    if (!completion)
        return;
    if (url.isEmpty()) {
        answerLater<double>(std::move(completion), 0);
        return;
    }
    MediaProbe::start(url, MediaProbe::Want::Duration,
        [completion = std::move(completion), failureLine](const MediaProbe::Answer &answer) {
            // An empty failureLine keeps the failure out of the log, as for movies; the completion
            // is called either way.
            if (!answer.error.isEmpty() && !failureLine.isEmpty())
                qCWarning(lcMedia).noquote() << failureLine.arg(answer.error);
            completion(answer.seconds);
        });
}

Qx::DurationCompletion asText(Qx::DurationTextCompletion completion)
{
    return [completion = std::move(completion)](double seconds) { completion(Qx::stringValueWithDuration(seconds)); };
}

} // namespace

namespace Qx {

QString stringValueWithDuration(double seconds)
{
    return stringWithDuration(seconds);
}

void audioDuration(const QUrl &url, DurationCompletion completion)
{
    probeDuration(url, std::move(completion), u"获取音频时长失败，原因：\n%1"_s);
}

void stringValueWithAudioDuration(const QUrl &url, DurationTextCompletion completion)
{
    // Tested before wrapping: asText returns a callable function even around an empty completion,
    // so the test in probeDuration would let it through and the later call would throw.
    if (completion)
        audioDuration(url, asText(std::move(completion)));
}

void movieDuration(const QUrl &url, DurationCompletion completion)
{
    probeDuration(url, std::move(completion), {});
}

void stringValueWithMovieDuration(const QUrl &url, DurationTextCompletion completion)
{
    if (completion)
        movieDuration(url, asText(std::move(completion)));
}

void previewImage(const QUrl &url, PreviewCompletion completion)
{
    if (!completion)
        return;
    // Captures nothing, so the copy in the probe's handler stays valid after previewImage has
    // returned.
    const auto failed = [](const QString &reason) {
        qCWarning(lcMedia).noquote() << u"获取视频缩略图失败，原因：\n%1"_s.arg(reason);
    };
    if (url.isEmpty()) {
        failed(u"empty URL"_s);
        answerLater<QImage>(std::move(completion), {});
        return;
    }
    MediaProbe::start(
        url, MediaProbe::Want::Picture, [completion = std::move(completion), failed](const MediaProbe::Answer &answer) {
            if (answer.picture.isNull())
                failed(answer.error);
            completion(answer.picture);
        });
}

} // namespace Qx
