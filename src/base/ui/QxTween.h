#pragma once

#include <QObject>

#include <functional>

class QxTimer;

// A short animation on the app's clock: calls the step with the progress from 0 to 1 about sixty times a
// second, then the end. Tests move it with QxClock::advance like every other timer. Owned by the widget that
// it animates (a Qt child); destroying it stops the animation without calling the end.
class QxTween : public QObject
{
    Q_OBJECT

public:
    using Step = std::function<void(double progress)>;

    explicit QxTween(QObject *parent = nullptr);
    ~QxTween() override;

    // Starts anew, dropping a running animation without its end.
    void start(int durationMsecs, Step step, std::function<void()> finished = {});
    void stop();
    bool isRunning() const;

private:
    void tick();

    QxTimer *frames;
    qint64 startedAt = 0;
    int duration = 0;
    Step step;
    std::function<void()> finished;
};
