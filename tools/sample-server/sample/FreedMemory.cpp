#include "sample/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace sample {

void FreedMemory::returnLargeBlocks()
{
#if defined(__GLIBC__)
    // A fixed threshold also stops glibc from raising it.
    mallopt(M_MMAP_THRESHOLD, int(LargeBlockBytes));
#endif
}

} // namespace sample
