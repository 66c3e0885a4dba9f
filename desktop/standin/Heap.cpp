#include "standin/Heap.h"

#include <malloc.h>

namespace standin {

void giveBigBlocksBack() {
    // A fixed threshold: glibc would otherwise raise it to the size of each big block freed, and from then on keep
    // blocks of a picture's size in the heap.
    constexpr int ownMappingFrom = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, ownMappingFrom);
}

} // namespace standin
