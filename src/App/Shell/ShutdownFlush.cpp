#include "App/Shell/ShutdownFlush.h"

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "Core/Config/SecretStore.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Config/WelmPortalInfoManager.h"
#include "Platform/Foundation/ArchiveWriteQueue.h"
#include "Platform/Foundation/UserDefaults.h"

namespace {

constexpr int kWaitMilliseconds = 5000;

} // namespace

void ShutdownFlush::waitForWrites()
{
    WelmAppInfoManager::defaultManager().waitForPendingWrites(kWaitMilliseconds);
    if (WelmPortalInfoManager *portal = WelmPortalInfoManager::defaultManager())
        portal->waitForPendingWrites(kWaitMilliseconds);
    pf::ArchiveWriteQueue::waitForDone(kWaitMilliseconds);
    JurvanSDLibraryBase::ioQueue().waitForDone(kWaitMilliseconds);
    pf::UserDefaults::standardUserDefaults().synchronize();
    pf::UserDefaults::standardUserDefaults().waitForPendingSaves(kWaitMilliseconds);
    SecretStore::shared().waitForPendingSaves(kWaitMilliseconds);
}
