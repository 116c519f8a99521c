#pragma once

#include <QStringList>

namespace Bench {

// "start": the app's whole launch, as the program makes it, until the main screen has painted once; then the
// process ends. Figure: the milliseconds from the process's start to that paint.
int startCommand(const QStringList &arguments);

// "rows LABEL [--scroll N]": the label opened with its data sheet, then the data-row picker pushed onto a
// window until its list has painted once. Figure: the milliseconds from the push to that paint; with --scroll,
// then the median and the worst of that many frames of scrolling the list.
int rowsCommand(const QStringList &arguments);

} // namespace Bench
