#include "App/Shell/StaleTemporarySweep.h"

#include "Platform/Device/PhotoLibrary.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Foundation/BackgroundQueue.h"

void StaleTemporarySweep::start()
{
    pf::BackgroundQueue::run([root = pf::AppFolders::dataRoot(), photos = pf::PhotoLibrary::folder()] {
        pf::AtomicFile::removeStaleTemporariesUnder(root);
        // Saved photos are written straight into the library's folder, not into its albums.
        pf::AtomicFile::removeStaleTemporaries(photos);
    });
}
