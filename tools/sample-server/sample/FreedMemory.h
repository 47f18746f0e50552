#pragma once

#include <cstddef>

namespace sample {

// Has the allocator give a large block back to the system as soon as it is freed. Left to
// itself, glibc raises the size from which it maps a block of its own to that of each mapped
// block freed (up to 32 MiB), so later bodies are carved from the arena of the worker that reads
// them, and an arena other than the main one keeps its freed top for good (malloc_trim does not
// return it either): each of the 32 workers kept about the largest body it had read, and sixty
// uploads of 30 MB held 1.1 GB.
class FreedMemory {
public:
    // From this size on a block is mapped on its own, and unmapped when freed.
    static constexpr size_t LargeBlockBytes = 1024 * 1024;

    // For the whole process; setting it again does nothing more.
    static void returnLargeBlocks();
};

} // namespace sample
