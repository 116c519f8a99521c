#pragma once

#include <QStringList>

namespace Bench {

// "job [--count N]": a real print job of N pages of a label bound to a sheet of N rows, through the print
// sheet and the printer facade, against a simulated Wi-Fi printer on the loopback, on a thread of its own.
// Figures: at the printer, from a page's last byte in to the next page's first, median and worst over the
// first and the last 300 pages; then in the job, from one page done to the hand-over of the next page's
// packets, at page 100, at page N and in between.
int jobCommand(const QStringList &arguments);

} // namespace Bench
