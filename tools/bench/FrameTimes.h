#pragma once

#include <QAbstractScrollArea>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// What the widget workloads share: frame times and their report, a paint counter, and scrolling a list.
namespace Bench {

// Milliseconds of each frame or edit, reported as their median and the worst.
struct Times
{
    QList<double> milliseconds;

    void report(const QString &what) const;
};

// Counts the paint events of the widgets it is installed on.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The options of a list workload: "--count N" (the default given) and "--scroll N" (default 0 frames), in any
// order; nothing for anything else or a count below 1.
struct ListOptions
{
    int count = 0;
    int scrolls = 0;
};
std::optional<ListOptions> listOptions(const QStringList &arguments, int count);

// Runs the event loop for that long, so that a pushed screen has slid in and stands still.
void settleFor(int msecs);

// Scrolls the list down by a third of its height a frame, and back up from its end, for that many frames;
// a frame is timed from the scroll to its viewport painted.
Times scrollFrames(QAbstractScrollArea &list, int frames);

} // namespace Bench
