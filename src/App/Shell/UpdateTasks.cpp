/*
 * Registers two periodic refreshes with the shared update manager and takes them off again. The
 * app info task is only added, while the counts task is also run at once. updateAppInfo requests
 * the "build" part alone and passes its parameters on to WelmAppInfoManager.
 */
#include "App/Shell/UpdateTasks.h"

#include "Core/API/Accounts/JurvanSDLibrarySession.h"
#include "Core/Config/JurvanNotificationCenter.h"
#include "Core/Config/JurvanUpdateManager.h"
#include "Core/Config/JurvanUpdateTask.h"
#include "Core/Config/WelmAppInfoManager.h"

#include <QJsonObject>

void UpdateTasks::addUpdateTasks()
{
    JurvanUpdateManager &manager = JurvanUpdateManager::sharedManager();
    manager.addUpdateTask(std::make_shared<JurvanUpdateTask>(JurvanUpdateManager::UpdateAppInfoTaskName,
                                                             JurvanUpdateManager::UpdateAppInfoInterval,
                                                             &UpdateTasks::updateAppInfo));
    manager.runAndAddUpdateTask(std::make_shared<JurvanUpdateTask>(
        JurvanUpdateManager::LatestCountsTaskName, JurvanUpdateManager::LatestCountsInterval,
        [] { JurvanNotificationCenter::defaultCenter().getLatestServerInfo(); }));
}

void UpdateTasks::removeAllTasks()
{
    // Clears whatever the shared manager holds, including tasks registered elsewhere.
    JurvanUpdateManager::sharedManager().removeAllTasks();
}

void UpdateTasks::updateAppInfo()
{
    JurvanSDLibrarySession::getStartupInfoWithParameters(
        {QStringLiteral("build")}, [](const QJsonValue &reply, const std::optional<pf::Error> &error) {
            // A reply that is not an object yields an Undefined value here, so it leaves the
            // configuration untouched just as an error does.
            const QJsonValue buildParam = reply.toObject().value(QStringLiteral("buildParam"));
            if (!error && buildParam.isObject())
                WelmAppInfoManager::defaultManager().updateAppInfo(buildParam);
        });
}
