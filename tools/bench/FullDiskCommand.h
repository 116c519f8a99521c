#pragma once

#include <QStringList>

namespace Bench {

// "fulldisk": in a KESTO_HOME on a small file system of its own (scripts/full-disk-test), prints a page,
// fills the file system, then saves a label in the editor, changes the configuration store and prints two
// pages with their history. Each line of standard output is a message the user was shown ("shown ...") or
// a file that changed while the disk was full ("lost ..."); once the disk has room again the stored changes
// must reach their files ("late ..." when one does not). The status is 0 when every write was told and no
// file lost anything.
int fullDiskCommand(const QStringList &arguments);

} // namespace Bench
