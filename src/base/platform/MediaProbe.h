#pragma once

#include "base/foundation/QxClock.h"

#include <QAudioOutput>
#include <QImage>
#include <QMediaPlayer>
#include <QObject>
#include <QVideoSink>

#include <functional>

// One look at a media file through a player that nobody hears or sees: its duration, or its first picture.
// It owns itself from start() on and is gone after it has answered, once, on the GUI thread; a file that
// neither loads nor fails within the time limit is answered as a failure, so nothing waits for ever.
class MediaProbe : public QObject
{
    Q_OBJECT

public:
    enum class Want { Duration, Picture };
    struct Answer
    {
        double seconds = 0;
        QImage picture;
        // Empty on success.
        QString error;
    };
    using Handler = std::function<void(const Answer &answer)>;

    static constexpr int timeLimitMsecs = 10000;

    static void start(const QUrl &url, Want want, Handler handler);

private:
    MediaProbe(Want want, Handler handler);
    void statusChanged(QMediaPlayer::MediaStatus status);
    void durationKnown(qint64 msecs);
    void frameArrived(const QVideoFrame &frame);
    void fail(const QString &error);
    void finish(const Answer &answer);

    Want want;
    Handler handler;
    QAudioOutput audio;
    QMediaPlayer player;
    QVideoSink sink;
    QxTimer limit;
    bool answered = false;
};
