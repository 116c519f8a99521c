/*
 * Times how long a scroll area takes from a scroll step to its repaint, and reports the figures.
 * scrollFrames puts a PaintCounter on the viewport, moves the scroll bar and runs the event loop
 * until the counter rises. The times it gathers go into a Times, whose report writes one line to
 * standard error.
 */
#include "FrameTimes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace Bench {

void Times::report(const QString &what) const
{
    if (milliseconds.isEmpty())
        return;
    // Sorts a copy, so the frames keep their order. With an even count the upper of the two middle
    // values is the median: 3 for 1, 2, 3 and 9.
    QList<double> sorted = milliseconds;
    std::sort(sorted.begin(), sorted.end());
    std::fprintf(stderr, "%s: %.2f ms median, %.2f ms worst (%lld)\n", qPrintable(what), sorted[sorted.size() / 2],
        sorted.last(), qlonglong(sorted.size()));
}

bool PaintCounter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint)
        ++paints;
    return QObject::eventFilter(watched, event);
}

std::optional<ListOptions> listOptions(const QStringList &arguments, int count)
{
    ListOptions options { count, 0 };
    if (arguments.size() % 2 != 0)
        return std::nullopt;
    for (qsizetype at = 0; at < arguments.size(); at += 2) {
        bool ok = false;
        const int value = arguments.at(at + 1).toInt(&ok);
        if (arguments.at(at) == QLatin1StringView("--count") && ok && value > 0)
            options.count = value;
        else if (arguments.at(at) == QLatin1StringView("--scroll") && ok && value > 0)
            options.scrolls = value;
        else
            return std::nullopt;
    }
    return options;
}

void settleFor(int msecs)
{
    QElapsedTimer waited;
    waited.start();
    // A tick, so that waiting for events never outlasts the time; no busy loop that would take a core.
    QTimer tick;
    tick.start(10);
    while (waited.elapsed() < msecs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

Times scrollFrames(QAbstractScrollArea &list, int frames)
{
    PaintCounter counter;
    list.viewport()->installEventFilter(&counter);
    QScrollBar *bar = list.verticalScrollBar();
    // In the bar's own units: rows for a list that scrolls by rows, pixels for one that scrolls by pixels.
    const int step = std::max(1, bar->pageStep() / 3);
    int direction = 1;
    Times times;
    for (int frame = 0; frame < frames; ++frame) {
        if ((direction > 0 && bar->value() >= bar->maximum()) || (direction < 0 && bar->value() <= bar->minimum()))
            direction = -direction;
        // Taken before the bar moves, so that a paint made while setValue runs is counted too.
        const int before = counter.paints;
        QElapsedTimer timer;
        timer.start();
        bar->setValue(bar->value() + direction * step);
        // Gives up after 20 rounds without a paint, as when the list is too short to scroll; the
        // frame's time is recorded all the same.
        for (int round = 0; round < 20 && counter.paints == before; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        times.milliseconds.append(double(timer.nsecsElapsed()) / 1e6);
    }
    list.viewport()->removeEventFilter(&counter);
    return times;
}

} // namespace Bench
