/*
 * Builds the CSV that the printing workloads bind to their labels, and turns the event loop while
 * they wait for a condition.
 */
#include "BenchPrinting.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace Bench {

QString numberedRows(int rows)
{
    QString csv = u"code,name\r\n"_s;
    for (int row = 1; row <= rows; ++row)
        csv += u"SKU-%1,Item number %1\r\n"_s.arg(row);
    return csv;
}

bool runUntil(const std::function<bool()> &condition, int msecs)
{
    QElapsedTimer clock;
    clock.start();
    QTimer tick;
    tick.start(10);
    while (!condition()) {
        // The condition is tested before the clock, so one that already holds answers true even
        // with msecs at 0.
        if (clock.elapsed() > msecs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

} // namespace Bench
