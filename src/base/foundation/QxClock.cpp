/*
 * Serves real time until setManual() switches to a clock moved by hand, whose state is one
 * process-wide record. QxTimer::start() checks the mode and either starts its QTimer or lists the
 * timer in that record with a due time. advance() works through the list in due order and emits
 * the same timeout() signal, so slots are connected once for both modes.
 */
#include "base/foundation/QxClock.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

struct ManualTime
{
    bool active = false;
    QDateTime start;
    qint64 offset = 0;
    // Not owned. A timer is listed just while its manualActive is set, and its destructor takes it
    // out.
    QList<QxTimer *> timers;
};

ManualTime &manual()
{
    static ManualTime state;
    return state;
}

QElapsedTimer &steadyClock()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock;
}

} // namespace

struct QxTimer::Private
{
    QTimer realTimer;
    int interval = 0;
    bool singleShot = false;
    bool manualActive = false;
    qint64 due = 0;
};

QDateTime QxClock::now()
{
    const auto &state = manual();
    return state.active ? state.start.addMSecs(state.offset) : QDateTime::currentDateTime();
}

qint64 QxClock::elapsed()
{
    const auto &state = manual();
    return state.active ? state.offset : steadyClock().elapsed();
}

void QxClock::setManual(const QDateTime &start)
{
    auto &state = manual();
    state.active = true;
    state.start = start;
    state.offset = 0;
}

void QxClock::advance(qint64 msecs)
{
    auto &state = manual();
    Q_ASSERT(state.active);
    const qint64 target = state.offset + msecs;
    // Searches afresh after each firing, because a slot may start, stop or delete timers. A
    // repeating timer of 100 ms started at 0 fires at 100 and 200 in advance(250) and is then due
    // at 300.
    for (;;) {
        QxTimer *next = nullptr;
        for (QxTimer *timer : std::as_const(state.timers)) {
            // The strict comparison lets the timer listed first win when due times are equal.
            if (timer->d->manualActive && timer->d->due <= target && (!next || timer->d->due < next->d->due))
                next = timer;
        }
        if (!next)
            break;
        state.offset = std::max(state.offset, next->d->due);
        // A single shot leaves the list before the signal, so its slot may start it again. A
        // repeating one moves on by at least 1 ms, else an interval of 0 would keep the loop from
        // ending.
        if (next->d->singleShot) {
            next->d->manualActive = false;
            state.timers.removeOne(next);
        } else
            next->d->due = state.offset + std::max(1, next->d->interval);
        Q_EMIT next->timeout();
    }
    state.offset = target;
}

void QxClock::setReal()
{
    auto &state = manual();
    for (QxTimer *timer : std::as_const(state.timers))
        timer->d->manualActive = false;
    state.timers.clear();
    state.active = false;
    state.offset = 0;
}

bool QxClock::isManual()
{
    return manual().active;
}

QxTimer::QxTimer(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    connect(&d->realTimer, &QTimer::timeout, this, &QxTimer::timeout);
}

QxTimer::~QxTimer()
{
    if (d->manualActive)
        manual().timers.removeOne(this);
}

void QxTimer::setInterval(int msecs)
{
    d->interval = msecs;
    d->realTimer.setInterval(msecs);
}

int QxTimer::interval() const
{
    return d->interval;
}

void QxTimer::setSingleShot(bool singleShot)
{
    d->singleShot = singleShot;
    d->realTimer.setSingleShot(singleShot);
}

bool QxTimer::isSingleShot() const
{
    return d->singleShot;
}

bool QxTimer::isActive() const
{
    // A timer started in real time stays on its QTimer after setManual(), so both are asked.
    return d->manualActive || d->realTimer.isActive();
}

void QxTimer::start()
{
    // Stopping first keeps a restarted timer from being listed twice.
    stop();
    if (QxClock::isManual()) {
        d->manualActive = true;
        d->due = QxClock::elapsed() + d->interval;
        manual().timers.append(this);
    } else {
        d->realTimer.start();
    }
}

void QxTimer::start(int msecs)
{
    setInterval(msecs);
    start();
}

void QxTimer::stop()
{
    if (d->manualActive)
        manual().timers.removeOne(this);
    d->manualActive = false;
    d->realTimer.stop();
}

void QxTimer::singleShot(int msecs, const QObject *context, std::function<void()> function)
{
    // Has no parent: it deletes itself after firing, or when the context is destroyed first.
    auto *timer = new QxTimer;
    timer->setSingleShot(true);
    connect(timer, &QxTimer::timeout, context, std::move(function));
    connect(timer, &QxTimer::timeout, timer, &QObject::deleteLater);
    connect(context, &QObject::destroyed, timer, &QObject::deleteLater);
    timer->start(msecs);
}
