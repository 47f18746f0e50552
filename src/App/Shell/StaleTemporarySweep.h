#pragma once

// Removes, as the application starts, the temporaries that killed atomic writes left in every
// folder it writes that way: everything under the data root (the stores, Documents, Library,
// Caches with the image cache) and the photo library's folder, which may lie elsewhere. On the
// thread pool, as the image cache alone may hold thousands of files; a write under way, of this
// process or another, keeps its temporary.
class StaleTemporarySweep
{
public:
    StaleTemporarySweep() = delete;

    static void start();
};
