#include "TempDataRoot.h"

#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/SerialQueues.h"

#include <QThreadPool>

namespace {

constexpr int backgroundWorkBoundMs = 30000;

} // namespace

TempDataRoot::TempDataRoot() : m_previousRoot(pf::AppFolders::dataRoot())
{
    pf::AppFolders::setDataRoot(m_dir.path());
}

TempDataRoot::~TempDataRoot()
{
    // Saves still queued (settings, secrets, records) and cache writes still running in the
    // background land in this root before it goes, not in a folder they would make anew after
    // it. The bound only keeps a worker that never ends from hanging the program.
    pf::SerialQueues::waitForAll();
    QThreadPool::globalInstance()->waitForDone(backgroundWorkBoundMs);
    pf::AppFolders::setDataRoot(m_previousRoot);
}
