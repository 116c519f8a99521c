#pragma once

#include <QStringList>

namespace Bench {

// "faultjob [--count N] [--seed S] [--spacing PAGES]": a job of N data rows to a simulated Wi-Fi printer that
// splits its replies, and at random, every PAGES pages or so, goes busy, runs out of paper or drops the link. Each time
// the job stops, it goes on as a user would: connect the printer again when it went, open the print sheet and print the
// rows that are left. Every printed page's QR code is read back. Results: the faults met and the pages read; figures:
// the resident memory at the start, the middle and the end. The status is 0 when no row was skipped, no page other than
// the one in flight at a stop was repeated, and every row printed.
int faultJobCommand(const QStringList &arguments);

} // namespace Bench
