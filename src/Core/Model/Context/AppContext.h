#pragma once

#include "Core/Model/Context/Installable.h"

#include <memory>
#include <optional>

#include <QList>
#include <QString>

class JurvanHeadline;
class JurvanScoreRule;
class TaskMessageCounts;

// What records read of the running application: the app state's default column layout,
// headlines and score rules, the configuration's navigation style, task-list switch and app id,
// the build's portal id, the name the application shows and the new-content counts. The
// configuration layer installs it; until then current() answers nil, 0, NO and nothing new.
class AppContext : public Installable<AppContext>
{
public:
    using HeadlineList = QList<std::shared_ptr<JurvanHeadline>>;

    virtual ~AppContext() = default;

    virtual qint32 defaultLayoutType() const = 0;
    virtual std::optional<HeadlineList> headlines() const = 0;
    // Nil when the app state has no rule of that type.
    virtual std::shared_ptr<JurvanScoreRule> scoreRuleWithType(const QString &type) const = 0;
    virtual qint32 naviStyle() const = 0;
    virtual bool showTasksListInPublic() const = 0;
    virtual QString appId() const = 0;
    virtual QString portalId() const = 0;
    virtual QString appSoftName() const = 0;
    virtual const TaskMessageCounts &taskMessageCounts() const = 0;

    // The installed context, else the empty one.
    static const AppContext &current();
};
