/*
 * Answers the records' questions by forwarding each one to the application state, the
 * configuration manager, the build settings or the notification center. The class has no fields of
 * its own, so an answer follows whatever its source holds at the time of the call.
 */
#include "Core/Application/ConfiguredAppContext.h"

#include "Core/Config/BuildSettings.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/JurvanNotificationCenter.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanScoreRule.h"
#include "Core/Utilities/UtilHelper.h"

namespace {

// Static initialization runs the lambda, so no other code has to call install. The returned true
// only gives the constant a value. The getters reach the managers when they are called, not here.
[[maybe_unused]] const bool configuredAppContextInstalled = [] {
    AppContext::install(std::make_shared<ConfiguredAppContext>());
    return true;
}();

} // namespace

qint32 ConfiguredAppContext::defaultLayoutType() const
{
    return JurvanAppStatus::sharedInstance().defaultLayoutType();
}

std::optional<AppContext::HeadlineList> ConfiguredAppContext::headlines() const
{
    return JurvanAppStatus::sharedInstance().headlines;
}

std::shared_ptr<JurvanScoreRule> ConfiguredAppContext::scoreRuleWithType(const QString &type) const
{
    return JurvanAppStatus::sharedInstance().scoreRuleForType().value(type);
}

qint32 ConfiguredAppContext::naviStyle() const
{
    return WelmAppInfoManager::defaultManager().naviStyle();
}

bool ConfiguredAppContext::showTasksListInPublic() const
{
    return WelmAppInfoManager::defaultManager().showTasksListInPublic();
}

QString ConfiguredAppContext::appId() const
{
    return WelmAppInfoManager::defaultManager().appId();
}

QString ConfiguredAppContext::portalId() const
{
    return BuildSettings::portalId();
}

QString ConfiguredAppContext::appSoftName() const
{
    return UtilHelper::currentAppSoftName();
}

const TaskMessageCounts &ConfiguredAppContext::taskMessageCounts() const
{
    // Hands out the notification center itself as the counts, by reference, so a caller that keeps
    // the reference sees later changes.
    return JurvanNotificationCenter::defaultCenter();
}
