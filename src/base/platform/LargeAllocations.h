#pragma once

// How the C library hands out large blocks, set once at the start of a program, before any thread.
namespace Qx {

// Every block of 128 KiB or more (page images, their packets) gets a mapping of its own that goes back to
// the system when it is freed. glibc otherwise raises that bound to the size of each such block freed, after
// which page images come from the heaps of the worker threads that drew them and fragment them: a print job's
// resident memory grew by some 10 KiB a page, over 50 MiB in 10,000 pages, while the heap in use stayed flat.
void mapLargeAllocationsApart();

} // namespace Qx
