#include "base/platform/LargeAllocations.h"

#include <malloc.h>

namespace Qx {

void mapLargeAllocationsApart()
{
    // A fixed threshold also turns glibc's rising one off.
    constexpr int threshold = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, threshold);
}

} // namespace Qx
