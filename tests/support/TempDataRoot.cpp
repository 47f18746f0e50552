#include "TempDataRoot.h"

#include "Platform/Foundation/AppFolders.h"

TempDataRoot::TempDataRoot() : m_previousRoot(pf::AppFolders::dataRoot())
{
    pf::AppFolders::setDataRoot(m_dir.path());
}

TempDataRoot::~TempDataRoot()
{
    pf::AppFolders::setDataRoot(m_previousRoot);
}
