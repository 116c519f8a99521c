#pragma once

#include <QStringList>

namespace Bench {

// "labels [--count N] [--scroll N]": N label files (default 1000) written into Documents/Local as
// library-<n>.kslb, read by the library, then the labels screen pushed onto a window until its list has painted
// its rows once. Figures: the milliseconds from the push to that paint, with the rows that drew a miniature,
// then those of the library's scan; with --scroll, the median and the worst of that many frames of scrolling.
int labelsCommand(const QStringList &arguments);

} // namespace Bench
