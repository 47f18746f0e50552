#include "App/Shell/ShellTestSupport.h"

#include "Core/Model/JurvanDraft.h"

namespace {

QStringList titles(const JurvanAppStatus::DraftList &drafts)
{
    QStringList result;
    for (const auto &draft : drafts.value_or(QList<std::shared_ptr<JurvanDraft>>()))
        result.append(draft->title);
    return result;
}

} // namespace

// A switch keeps each application's drafts with it: this one's are saved before the id changes,
// the other's are loaded after, and coming back brings the first ones back.
TEST_F(ShellTest, SwitchingApplicationsKeepsEachOnesDrafts)
{
    AppDelegate &app = launch();
    const QString first = WelmAppInfoManager::defaultManager().appId();
    auto draft = std::make_shared<JurvanDraft>();
    draft->title = QStringLiteral("unsent");
    JurvanAppStatus::sharedInstance().allDrafts->append(draft);

    posted.clear();
    ASSERT_TRUE(app.switchAppWithAppId(QStringLiteral("yunxi-xikou")));
    EXPECT_EQ(WelmAppInfoManager::defaultManager().appId(), QStringLiteral("yunxi-xikou"));
    EXPECT_TRUE(titles(JurvanAppStatus::sharedInstance().allDrafts).isEmpty());
    ASSERT_TRUE(waitUntil([&] { return outcomeCount() > 0; }));
    EXPECT_EQ(posted.last(), JurvanAppDelegateDidFinishStartupNotification);
    EXPECT_EQ(app.rootNavigationController()->viewControllers().size(), 1);

    posted.clear();
    ASSERT_TRUE(app.switchAppWithAppId(first));
    ASSERT_TRUE(waitUntil([&] { return outcomeCount() > 0; }));
    EXPECT_EQ(titles(JurvanAppStatus::sharedInstance().allDrafts), QStringList{QStringLiteral("unsent")});
}

// An id that could not name the application's files changes nothing.
TEST_F(ShellTest, AnUnusableApplicationIdIsRefused)
{
    AppDelegate &app = launch();
    const QString before = WelmAppInfoManager::defaultManager().appId();
    for (const QString &id : {QString(), QStringLiteral("../12"), QStringLiteral("a b"), QString(65, QLatin1Char('1'))}) {
        SCOPED_TRACE(id.toStdString());
        EXPECT_FALSE(app.switchAppWithAppId(id));
        EXPECT_EQ(WelmAppInfoManager::defaultManager().appId(), before);
    }
}
