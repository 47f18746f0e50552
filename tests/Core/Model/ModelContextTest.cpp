// What records read of the running app goes through the interfaces of Core/Model/Context: the
// layers above install theirs when linked, and a record sees whatever is installed.
#include "Core/API/Accounts/StoredCurrentAccount.h"
#include "Core/API/Uploads/RecordShareUploadTaskFactory.h"
#include "Core/Application/ConfiguredAppContext.h"
#include "Core/Model/Context/AppContext.h"
#include "Core/Model/Context/CurrentAccount.h"
#include "Core/Model/Context/ShareUploadTaskFactory.h"
#include "Core/Model/Context/TaskMessageCounts.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanHeadline.h"
#include "Core/Model/JurvanPublicTask.h"
#include "Core/Model/JurvanScoreRule.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/JurvanVendor.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/Digest.h"

#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

class StandInAccount final : public CurrentAccount
{
public:
    std::shared_ptr<JurvanUser> user;
    std::optional<VendorList> vendorsHeld;

    std::shared_ptr<JurvanUser> currentUser() const override { return user; }
    std::optional<VendorList> vendors() const override { return vendorsHeld; }
};

class StandInCounts final : public TaskMessageCounts
{
public:
    bool hasNewMessageOfTask(const QString &taskId) const override { return taskId == QStringLiteral("5"); }
};

class StandInContext final : public AppContext
{
public:
    std::optional<HeadlineList> headlinesHeld;
    std::shared_ptr<JurvanScoreRule> rule = std::make_shared<JurvanScoreRule>();
    StandInCounts counts;

    qint32 defaultLayoutType() const override { return 7; }
    std::optional<HeadlineList> headlines() const override { return headlinesHeld; }
    std::shared_ptr<JurvanScoreRule> scoreRuleWithType(const QString &type) const override
    {
        return type == QStringLiteral("post") ? rule : nullptr;
    }
    qint32 naviStyle() const override { return 4; }
    bool showTasksListInPublic() const override { return true; }
    QString appId() const override { return QStringLiteral("12"); }
    QString portalId() const override { return QStringLiteral("p9"); }
    QString appSoftName() const override { return QStringLiteral("溪口"); }
    const TaskMessageCounts &taskMessageCounts() const override { return counts; }
};

struct MadeTask
{
    ShareUploadTaskFactory::Kind kind;
    QString entityId;
    QString itemId;
};

class StandInFactory final : public ShareUploadTaskFactory
{
public:
    mutable QList<MadeTask> made;

    std::shared_ptr<JurvanShareUploadTask> makeTask(Kind kind, const QString &entityId,
                                                    const QString &itemId) const override
    {
        made.append({kind, entityId, itemId});
        return nullptr;
    }
};

class ModelContextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_account = CurrentAccount::installed();
        m_context = AppContext::installed();
        m_factory = ShareUploadTaskFactory::installed();
    }
    void TearDown() override
    {
        CurrentAccount::install(m_account);
        AppContext::install(m_context);
        ShareUploadTaskFactory::install(m_factory);
    }

    static void installNothing()
    {
        CurrentAccount::install(nullptr);
        AppContext::install(nullptr);
        ShareUploadTaskFactory::install(nullptr);
    }

private:
    std::shared_ptr<const CurrentAccount> m_account;
    std::shared_ptr<const AppContext> m_context;
    std::shared_ptr<const ShareUploadTaskFactory> m_factory;
};

TEST_F(ModelContextTest, TheLayersAboveInstallTheirsWhenLinked)
{
    EXPECT_TRUE(std::dynamic_pointer_cast<const StoredCurrentAccount>(CurrentAccount::installed()));
    EXPECT_TRUE(std::dynamic_pointer_cast<const ConfiguredAppContext>(AppContext::installed()));
    EXPECT_TRUE(std::dynamic_pointer_cast<const RecordShareUploadTaskFactory>(ShareUploadTaskFactory::installed()));
}

TEST_F(ModelContextTest, RecordsReadTheInstalledAccountAndContext)
{
    auto account = std::make_shared<StandInAccount>();
    account->user = std::make_shared<JurvanUser>();
    account->user->userId = QStringLiteral("8");
    auto weibo = std::make_shared<JurvanVendor>();
    weibo->vendorId = QStringLiteral("11");
    account->vendorsHeld = CurrentAccount::VendorList{weibo};
    auto context = std::make_shared<StandInContext>();
    auto headline = std::make_shared<JurvanHeadline>();
    headline->itemId = QStringLiteral("13001");
    context->headlinesHeld = AppContext::HeadlineList{headline};
    CurrentAccount::install(account);
    AppContext::install(context);

    JurvanScoreRule rule;
    rule.setType(QStringLiteral("post"));
    EXPECT_EQ(rule.typeKey(), pf::Digest::md5Hex(QStringLiteral("post_8_12_p9")));
    EXPECT_EQ(JurvanScoreRule::scoreRuleWithType(QStringLiteral("post")), context->rule);
    EXPECT_EQ(JurvanVendor::vendorOfVendorId(11), weibo);
    EXPECT_FALSE(JVSDUtilities::isAnonymouseUser());

    EXPECT_TRUE(JurvanArticle::fromDictionary(QJsonObject{{"id", 1}, {"itemId", 13001}})->isHeadlineArticle());
    EXPECT_TRUE(JurvanClip::isSquareNaviStyle());
    const auto clip = JurvanClip::fromDictionary(QJsonObject{{"clipId", 3}, {"type", 0}, {"template", 99}});
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->layout, 7) << "the context's default layout";
    EXPECT_TRUE(JurvanPublicTask::fromDictionary(QJsonObject{{"taskId", "5"}})->isNew());
    EXPECT_FALSE(JurvanPublicTask::fromDictionary(QJsonObject{{"taskId", "6"}})->isNew());
    EXPECT_TRUE(JurvanCoupon::fromDictionary(QJsonObject{{"id", 9001}})->sharableText().endsWith(QStringLiteral("来自:溪口")));
}

TEST_F(ModelContextTest, SharableRecordsAskTheInstalledFactoryForTheirKind)
{
    auto factory = std::make_shared<StandInFactory>();
    ShareUploadTaskFactory::install(factory);
    JurvanArticle::fromDictionary(QJsonObject{{"id", 3001}, {"itemId", 13001}})->shareUploadTask();
    JurvanCoupon::fromDictionary(QJsonObject{{"id", 9001}})->shareUploadTask();
    ASSERT_EQ(factory->made.size(), 2);
    EXPECT_EQ(factory->made.at(0).kind, ShareUploadTaskFactory::Kind::Article);
    EXPECT_EQ(factory->made.at(0).entityId, QStringLiteral("3001"));
    EXPECT_EQ(factory->made.at(0).itemId, QStringLiteral("13001"));
    EXPECT_EQ(factory->made.at(1).kind, ShareUploadTaskFactory::Kind::Coupon);
    EXPECT_TRUE(factory->made.at(1).itemId.isNull()) << "a coupon sends no item id";
}

TEST_F(ModelContextTest, NothingInstalledAnswersEmpty)
{
    installNothing();
    EXPECT_EQ(CurrentAccount::user(), nullptr);
    EXPECT_FALSE(CurrentAccount::vendorList());
    EXPECT_TRUE(JVSDUtilities::isAnonymouseUser());
    EXPECT_EQ(JurvanVendor::vendorOfVendorId(11), nullptr);
    EXPECT_EQ(AppContext::current().defaultLayoutType(), 0);
    EXPECT_FALSE(JurvanArticle::fromDictionary(QJsonObject{{"id", 1}, {"itemId", 13001}})->isHeadlineArticle());
    EXPECT_FALSE(JurvanPublicTask::fromDictionary(QJsonObject{{"taskId", "5"}})->isNew());
    EXPECT_EQ(JurvanArticle::fromDictionary(QJsonObject{{"id", 3001}})->shareUploadTask(), nullptr);
}

} // namespace
