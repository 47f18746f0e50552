#include "Core/Model/Context/AppContext.h"

#include "Core/Model/Context/TaskMessageCounts.h"
#include "Core/Model/JurvanHeadline.h"
#include "Core/Model/JurvanScoreRule.h"

namespace {

class NothingNew final : public TaskMessageCounts
{
public:
    bool hasNewMessageOfTask(const QString &) const override { return false; }
};

// The answers of a program in which no configuration layer installed its context.
class EmptyAppContext final : public AppContext
{
public:
    qint32 defaultLayoutType() const override { return 0; }
    std::optional<HeadlineList> headlines() const override { return std::nullopt; }
    std::shared_ptr<JurvanScoreRule> scoreRuleWithType(const QString &) const override { return nullptr; }
    qint32 naviStyle() const override { return 0; }
    bool showTasksListInPublic() const override { return false; }
    QString appId() const override { return {}; }
    QString portalId() const override { return {}; }
    QString appSoftName() const override { return {}; }
    const TaskMessageCounts &taskMessageCounts() const override { return m_counts; }

private:
    NothingNew m_counts;
};

} // namespace

const AppContext &AppContext::current()
{
    static const EmptyAppContext empty;
    const auto context = installed();
    return context ? *context : empty;
}
