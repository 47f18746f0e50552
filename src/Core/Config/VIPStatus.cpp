#include "Core/Config/VIPStatus.h"

#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/PerAppKey.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/UserDefaults.h"

#include <atomic>

namespace {

std::atomic<quint64> switchesDone{0};

QString storedFlagKey()
{
    return PerAppKey::forName(QStringLiteral("VIP"));
}

} // namespace

bool VIPStatus::isVIPUser()
{
    return pf::UserDefaults::standardUserDefaults().boolForKey(storedFlagKey());
}

void VIPStatus::setIsVIPUser(bool isVip)
{
    JurvanAppStatus::sharedInstance().setIsVipNow(isVip);
    pf::UserDefaults &defaults = pf::UserDefaults::standardUserDefaults();
    defaults.setBool(isVip, storedFlagKey());
    defaults.synchronize();
}

void VIPStatus::changeVIPStaus(bool isVip)
{
    // Observers touch screens, so the switch and its notification belong to the GUI thread.
    if (pf::MainQueue::isMainThread()) {
        switchStatus(isVip);
        return;
    }
    const quint64 doneWhenAsked = switchesDone.load();
    pf::MainQueue::post([isVip, doneWhenAsked] {
        if (switchesDone.load() == doneWhenAsked)
            switchStatus(isVip);
    });
}

void VIPStatus::switchStatus(bool isVip)
{
    setIsVIPUser(isVip);
    ++switchesDone;
    pf::NotificationCenter::defaultCenter().post(ChangedNotification);
}
