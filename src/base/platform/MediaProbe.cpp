#include "base/platform/MediaProbe.h"

#include <QVideoFrame>

using namespace Qt::StringLiterals;

void MediaProbe::start(const QUrl &url, Want want, Handler handler)
{
    auto *probe = new MediaProbe(want, std::move(handler));
    probe->player.setSource(url);
}

MediaProbe::MediaProbe(Want want, Handler handler)
    : want(want)
    , handler(std::move(handler))
{
    // The player needs an output for a file's sound to load it at all; it is muted, and nothing is played
    // anyway but the first picture. The sink only takes pictures when one is wanted.
    audio.setMuted(true);
    player.setAudioOutput(&audio);
    if (want == Want::Picture)
        player.setVideoSink(&sink);
    connect(&player, &QMediaPlayer::mediaStatusChanged, this, &MediaProbe::statusChanged);
    connect(&player, &QMediaPlayer::durationChanged, this, &MediaProbe::durationKnown);
    connect(&player, &QMediaPlayer::errorOccurred, this,
        [this](QMediaPlayer::Error, const QString &message) { fail(message); });
    connect(&sink, &QVideoSink::videoFrameChanged, this, &MediaProbe::frameArrived);
    limit.setSingleShot(true);
    connect(&limit, &QxTimer::timeout, this, [this] { fail(u"time-out"_s); });
    limit.start(timeLimitMsecs);
}

void MediaProbe::statusChanged(QMediaPlayer::MediaStatus status)
{
    if (status == QMediaPlayer::InvalidMedia) {
        fail(player.errorString().isEmpty() ? u"invalid media"_s : player.errorString());
        return;
    }
    if (status != QMediaPlayer::LoadedMedia)
        return;
    if (want == Want::Duration) {
        durationKnown(player.duration());
    } else if (!player.hasVideo()) {
        fail(u"no video track"_s);
    } else {
        player.play();
    }
}

void MediaProbe::durationKnown(qint64 msecs)
{
    // The duration may come before or after the file has loaded; a file that has loaded answers with it.
    if (want == Want::Duration && msecs > 0 && player.mediaStatus() >= QMediaPlayer::LoadedMedia)
        finish(Answer { double(msecs) / 1000, {}, {} });
}

void MediaProbe::frameArrived(const QVideoFrame &frame)
{
    if (want != Want::Picture || !frame.isValid())
        return;
    // The player's video output turns the picture upright by the movie's orientation tag already.
    const QImage picture = frame.toImage();
    if (!picture.isNull())
        finish(Answer { 0, picture, {} });
}

void MediaProbe::fail(const QString &error)
{
    finish(Answer { 0, {}, error });
}

void MediaProbe::finish(const Answer &answer)
{
    if (answered)
        return;
    answered = true;
    limit.stop();
    player.stop();
    // The player's own signals may still be on their way: it goes once they have been delivered.
    deleteLater();
    handler(answer);
}
