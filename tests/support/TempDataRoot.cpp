#include "TempDataRoot.h"

#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/SerialQueues.h"

TempDataRoot::TempDataRoot() : m_previousRoot(pf::AppFolders::dataRoot())
{
    pf::AppFolders::setDataRoot(m_dir.path());
}

TempDataRoot::~TempDataRoot()
{
    // Saves still queued (settings, secrets, records) land in this root before it goes, not in
    // a folder they would make anew after it.
    pf::SerialQueues::waitForAll();
    pf::AppFolders::setDataRoot(m_previousRoot);
}
