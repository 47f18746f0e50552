// The list screen on the sample server's regions, plain and searching with results, drawn to
// screenshots/ beside the test program for people to look at.
#include "ViewControllers/FrameTestSupport.h"
#include "ViewControllers/SingleCheckList/SampleRegionList.h"

#include "Core/Application/WelmAppClientContext.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/ViewRenderer.h"
#include "UICommon/Search/JurvanSearchBar.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/SingleCheckList/SearchBarView.h"
#include "support/LocalServer.h"

#include <QCoreApplication>
#include <QDir>

namespace {

using frametest::FrameTest;

// Runs the screen against a local server under a fixed theme. Theme, client context and API host
// are process-wide, so they are set before a screen is built.
class SingleCheckListScreenshotTest : public FrameTest
{
protected:
    // The theme is saved in the initialiser because the body overwrites it. The server member is
    // already built when the body asks for its host.
    SingleCheckListScreenshotTest() : m_previousTheme(WelmAppInfoManager::defaultManager().theme())
    {
        // A grey theme: bar, search bar and header take the light grey of grey themes.
        JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("grey_st01"));
        WelmAppInfoManager::defaultManager().settings().theme = QStringLiteral("grey_st01");
        WelmClientContext::install(std::make_shared<WelmAppClientContext>());
        PortalAPIClient::setAPIHost(server.host());
    }
    ~SingleCheckListScreenshotTest() override
    {
        WelmAppInfoManager::defaultManager().settings().theme = m_previousTheme;
        // This body runs before the server member is destroyed, so cached connections go while the
        // server still exists.
        PortalAPIClient::sharedClient().clearConnectionCache();
    }

    // Saves the window as a PNG and reads the file back, so the later checks look at the saved
    // picture. If the file cannot be read, the returned image is null and a size check on it fails
    // as well.
    QImage shot(const QString &name)
    {
        uitest::settle();
        const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots"));
        QDir().mkpath(folder);
        const QString path = QDir(folder).filePath(name);
        EXPECT_TRUE(pf::ViewRenderer::writePng(&window(), path));
        return QImage(path);
    }

    uitest::ImmediateAnimations immediate;
    LocalServer server;
    SampleRegionList regions;

private:
    QString m_previousTheme;
};

TEST_F(SingleCheckListScreenshotTest, PlainAndSearching)
{
    auto *screen = new JurvanSingleCheckListViewController;
    screen->setTitle(QStringLiteral("切换地区"));
    screen->setTableDataSource(&regions);
    screen->setTableDelegate(&regions);
    // Set before load(), because the reply reloads the table through this pointer.
    regions.screen = screen;
    showRoot(new JurvanNavigationController(screen));
    regions.load();
    // One callback fills both lists and reloads the table, so once this list has entries the rows
    // are there to select.
    ASSERT_TRUE(waitUntil([&] { return !regions.all.isEmpty(); }));
    screen->tableView()->selectRowAtIndexPath(pf::IndexPath(0, 1), false, pf::TableView::ScrollPosition::None);
    const QImage plain = shot(QStringLiteral("single-check-list.png"));
    EXPECT_EQ(plain.size(), QSize(640, 1136));
    // The position counts pixels of the saved picture, not points of the window.
    EXPECT_EQ(plain.pixelColor(300, 100), QColor(239, 239, 244)) << "the grey themes' bar";
    // Every region with its distance.
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("切换地区"), QStringLiteral("搜索"), QStringLiteral("城关镇"),
                                               QStringLiteral("800米"), QStringLiteral("溪口镇"), QStringLiteral("北岭乡"),
                                               QStringLiteral("21100米")}));

    pf::TextField *field = screen->searchBarView()->searchBar()->searchField();
    ASSERT_TRUE(field->becomeFirstResponder());
    // Plays typing by hand: the text is set from code, then the edit event is sent, and the
    // button's handler is called without a tap.
    field->setText(QStringLiteral("乡"));
    field->sendActionsForControlEvents(pf::Control::EditingChanged);
    screen->searchBarViewRightButtonTapped(screen->searchBarView());
    ASSERT_TRUE(waitUntil([&] { return !regions.shown.isEmpty(); }));
    shot(QStringLiteral("single-check-list-searching.png"));
    // Only the four townships match, under the results header.
    EXPECT_EQ(regions.shown.size(), 4);
    // Four rows of 60 points take 240, little enough for all matches to be in sight together.
    EXPECT_EQ(screen->tableView()->visibleCells().size(), 4);
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("搜索结果"), QStringLiteral("北岭乡"), QStringLiteral("青禾乡"),
                                               QStringLiteral("桂花乡"), QStringLiteral("南山乡"), QStringLiteral("取消")}));
    EXPECT_FALSE(uitest::showsTexts(screen->tableView(), {QStringLiteral("镇")}));
    field->resignFirstResponder();
    uitest::settle();
}

} // namespace
