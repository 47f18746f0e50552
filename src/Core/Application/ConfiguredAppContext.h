#pragma once

#include "Core/Model/Context/AppContext.h"

// The application state (JurvanAppStatus), the configuration (WelmAppInfoManager), the build
// settings and the new-content counts (JurvanNotificationCenter) as the records read them.
// Installed for the records at start-up; each answer is read when asked.
class ConfiguredAppContext final : public AppContext
{
public:
    qint32 defaultLayoutType() const override;
    std::optional<HeadlineList> headlines() const override;
    std::shared_ptr<JurvanScoreRule> scoreRuleWithType(const QString &type) const override;
    qint32 naviStyle() const override;
    bool showTasksListInPublic() const override;
    QString appId() const override;
    QString portalId() const override;
    QString appSoftName() const override;
    const TaskMessageCounts &taskMessageCounts() const override;
};
