/*
 * Drives a step callback from a repeating timer: start stores the callbacks and reports 0, and
 * tick works out the progress from elapsed time, so late ticks skip ahead instead of stretching
 * the animation.
 */
#include "base/ui/QxTween.h"

#include "base/foundation/QxClock.h"

namespace {

constexpr int frameMsecs = 16;

} // namespace

QxTween::QxTween(QObject *parent)
    : QObject(parent)
    , frames(new QxTimer(this))
{
    frames->setInterval(frameMsecs);
    connect(frames, &QxTimer::timeout, this, &QxTween::tick);
}

QxTween::~QxTween() = default;

void QxTween::start(int durationMsecs, Step newStep, std::function<void()> newFinished)
{
    step = std::move(newStep);
    finished = std::move(newFinished);
    // At least 1, since tick divides by it.
    duration = std::max(1, durationMsecs);
    startedAt = QxClock::elapsed();
    if (step)
        step(0.0);
    frames->start();
}

void QxTween::stop()
{
    frames->stop();
    step = {};
    finished = {};
}

bool QxTween::isRunning() const
{
    return frames->isActive();
}

void QxTween::tick()
{
    // Capped so the last step gets exactly 1: for 250 ms, a tick at 256 would give 1.024.
    const double progress = std::min(1.0, double(QxClock::elapsed() - startedAt) / duration);
    if (step)
        step(progress);
    if (progress < 1.0)
        return;
    frames->stop();
    // The end may start a new animation on this tween, so it is taken out first.
    auto end = std::exchange(finished, {});
    step = {};
    if (end)
        end();
}
