#pragma once

#include <QStringList>

namespace Bench {

// "churn": saves labels, changes the configuration store, syncs with a simulated cloud and prints to a
// simulated Wi-Fi printer, all at once and without end, in the caller's KESTO_HOME, so that a kill at any
// moment meets one of them mid-write. Every change is announced on standard output before it is written
// ("begin WHAT GEN") and after it was ("saved WHAT GEN"); the generation is the label's name or the stored
// value. A later run goes on from what the folder holds.
int churnCommand(const QStringList &arguments);

// "inspect": reads every label of Documents and config.plist with the app's own readers and writes one line
// each: "label PATH NAME", "config GEN", or "unreadable PATH"; "stray PATH" for a file that a write left
// behind.
int inspectCommand(const QStringList &arguments);

} // namespace Bench
