#include "App/Shell/ShellTestSupport.h"

#include "App/Shell/PortalAppDelegate.h"
#include "Core/Config/BuildSettings.h"
#include "Core/Model/JurvanDraft.h"
#include "Core/Model/JurvanRegion.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Window.h"
#include "UIUtils/JVSDUtilitiesToast.h"

namespace {

// The portal build for one test: the portal id set, then put back.
class PortalBuild
{
public:
    PortalBuild() : m_previous(BuildSettings::portalId()) { BuildSettings::setPortalId(QStringLiteral("900")); }
    ~PortalBuild() { BuildSettings::setPortalId(m_previous); }

private:
    QString m_previous;
};

} // namespace

// The region change clears the application's state; the region's unsaved drafts are written
// before that, so they are there when the user comes back to the region.
TEST_F(ShellTest, APortalRegionChangeSavesTheDraftsBeforeTheStateIsCleared)
{
    PortalBuild portal;
    WelmAppInfoManager::defaultManager().setAppId(QStringLiteral("yunxi-chengguan"));
    PortalAppDelegate &app = launch<PortalAppDelegate>();
    JurvanAppStatus &status = JurvanAppStatus::sharedInstance();
    status.loadAllDrafts();
    auto draft = std::make_shared<JurvanDraft>();
    draft->title = QStringLiteral("unsent");
    status.allDrafts->append(draft);
    QVariant announced;
    QObject observer;
    pf::NotificationCenter::defaultCenter().addObserver(&observer, JurvanAppDelegateBase::PortalAppWillChangeAppIDNotification,
                                                        [&](const pf::Notification &n) { announced = n.object(); });

    auto region = std::make_shared<JurvanRegion>();
    region->appId = QStringLiteral("yunxi-xikou");
    posted.clear();
    app.regionsListViewControllerDidSelectRegion(nullptr, region);
    EXPECT_EQ(announced.value<QObject *>(), &app);
    EXPECT_EQ(WelmAppInfoManager::defaultManager().appId(), QStringLiteral("yunxi-xikou"));
    ASSERT_TRUE(waitUntil([&] { return outcomeCount() > 0; }));
    pf::NotificationCenter::defaultCenter().removeObserver(&observer);

    WelmAppInfoManager::defaultManager().setAppId(QStringLiteral("yunxi-chengguan"));
    JurvanAppStatus back;
    back.loadAllDrafts();
    ASSERT_TRUE(back.allDrafts.has_value());
    ASSERT_EQ(back.allDrafts->size(), 1);
    EXPECT_EQ(back.allDrafts->first()->title, QStringLiteral("unsent"));
}

// The user who chose a region hears which one the application now shows, once its start-up has
// answered; until then the busy toast stays.
TEST_F(ShellTest, AChosenRegionIsConfirmedOnceItsStartUpHasAnswered)
{
    AppDelegate &app = launch();
    auto toastText = [&app] {
        auto *label = qobject_cast<pf::Label *>(app.window()->viewWithTag(JVSDUtilitiesToast::kToastLabelTag));
        return label && label->isVisible() ? label->text() : QString();
    };
    auto region = std::make_shared<JurvanRegion>();
    region->appId = QStringLiteral("yunxi-xikou");
    region->name = QStringLiteral("溪口");
    posted.clear();
    app.regionsListViewControllerDidSelectRegion(nullptr, region);
    EXPECT_EQ(toastText(), JurvanAppDelegateBase::FetchingDataText);
    ASSERT_TRUE(waitUntil([&] { return outcomeCount() > 0; }));
    ASSERT_EQ(posted.last(), JurvanAppDelegateDidFinishStartupNotification);
    EXPECT_EQ(toastText(), QStringLiteral("已切换到溪口"));
}
