#pragma once

#include <QStringList>

namespace Bench {

// "resave LABEL": the text that saving the label would write.
int resaveCommand(const QStringList &arguments);

// "pages LABEL [--count N] [--dpi 203] [--head 384] [--flags 0x50]": the packets of N pages from the current
// page on, as a print job sends them, one after the other.
int pagesCommand(const QStringList &arguments);

} // namespace Bench
