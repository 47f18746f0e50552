/*
 * Drives the square screen against a local server, once through a failing startup request and once
 * with a startup reply handed over directly. The fixture sets the app id, navigation style, client
 * context and API host before it creates the controller, and each test then makes that controller
 * the root of a navigation stack. The reply passes through takeStartupReply into columns(), then
 * into table rows of two squares, and a tap on a square opens a screen that is read back through
 * RegisteredColumnScreens.
 */
#include "ViewControllers/ColumnTestScreens.h"
#include "ViewControllers/FrameTestSupport.h"

#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Core/Application/WelmAppClientContext.h"
#include "Core/Model/JurvanClip.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/TabBarNavigation/SquareCell.h"
#include "ViewControllers/TabBarNavigation/SquareViewController.h"
#include "support/LocalServer.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

using frametest::FrameTest;

// type and hpos decide the outcome here: a column with hpos 1 is left out of the squares, and type
// 4 opens the forum screen.
QJsonObject columnData(int id, int type, int hpos)
{
    return QJsonObject{{"clipId", id}, {"name", QStringLiteral("栏目%1").arg(id)}, {"type", type}, {"hpos", hpos}};
}

class SquareViewControllerTest : public FrameTest
{
protected:
    SquareViewControllerTest()
    {
        auto &manager = WelmAppInfoManager::defaultManager();
        manager.setAppId(QStringLiteral("12"));
        manager.setNaviStyle(4);
        WelmClientContext::install(std::make_shared<WelmAppClientContext>());
        JurvanHttpClient::setAPIHost(server.host());
        square = new SquareViewController;
        square->setTitle(QStringLiteral("广场"));
    }
    ~SquareViewControllerTest() override
    {
        // The body runs before the members are destroyed, so cached connections are dropped while
        // the local server still exists.
        WelmAppInfoManager::defaultManager().setNaviStyle(0);
        JurvanHttpClient::sharedClient().clearConnectionCache();
    }

    LocalServer server;
    RegisteredColumnScreens screens;
    QPointer<SquareViewController> square;
};

TEST_F(SquareViewControllerTest, AsksTheStartupCallForItsPartsAndSaysWhenItFails)
{
    server.faults().inject("/api/app/startup", sample::Fault::of(sample::Fault::Kind::ServerError));
    showRoot(new JurvanNavigationController(square));
    // The request is sent asynchronously, and the value must be present before the next line
    // dereferences it.
    ASSERT_TRUE(waitUntil([&] { return server.requests().lastTo("/api/app/startup").has_value(); }));
    EXPECT_EQ(server.requests().lastTo("/api/app/startup")->param("p"), "hl;counts;navi");
    const auto toastShown = [&] {
        const auto labels = square->view()->findChildren<pf::Label *>();
        return std::any_of(labels.cbegin(), labels.cend(),
                           [](const pf::Label *label) { return label->text() == QStringLiteral("获取数据失败"); });
    };
    ASSERT_TRUE(waitUntil(toastShown));
    EXPECT_TRUE(square->columns().isEmpty());
    JVSDUtilitiesToast::removeToastFromParentView();
}

TEST_F(SquareViewControllerTest, ShowsTheUntabbedColumnsTwoToARowAndOpensTheChosenOne)
{
    // The forum has new posts: opening it marks them seen, and the squares reload their columns
    // while the tapped one is being opened.
    frametest::setColumnCounts({{QStringLiteral("104"), {2, 7}}});
    // The fixture's reply stands in for the server's: the server's own must not arrive first.
    server.faults().inject("/api/app/startup", sample::Fault::delayed(std::chrono::seconds(30)));
    showRoot(new JurvanNavigationController(square));
    // Cancels the delayed request, so the only reply the controller handles is the one passed in
    // below.
    square->activeOperation()->cancel();
    const QJsonObject reply{{"code", 0},
                            {"navi", QJsonArray{columnData(101, 0, 1), columnData(102, 0, 0), columnData(104, 4, 0),
                                                columnData(105, 0, 0)}}};
    // Of 101, 102, 104 and 105 only 101 has hpos 1, leaving three squares: 102 and 104 in row 0,
    // 105 alone in row 1.
    ASSERT_TRUE(square->takeStartupReply(reply));
    ASSERT_EQ(square->columns().size(), 3) << "the tab columns are left out";
    square->tableView()->layoutIfNeeded();
    EXPECT_EQ(square->tableView()->numberOfRowsInSection(0), 2);
    auto *row = qobject_cast<SquareCell *>(square->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, 0)));
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->squareAt(1)->isHidden());
    auto *last = qobject_cast<SquareCell *>(square->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, 1)));
    EXPECT_TRUE(last->squareAt(1)->isHidden()) << "an odd column out leaves its neighbour empty";

    // The right-hand square of row 0 is 104, whose type 4 leads to the forum screen.
    row->squareAt(1)->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
    ASSERT_NE(screens.last(), nullptr);
    EXPECT_EQ(screens.last()->objectName(), QStringLiteral("ForumViewController"));
    EXPECT_FALSE(square->takeStartupReply(QJsonObject{{"code", 1}})) << "a refusal keeps the squares";
    EXPECT_EQ(square->columns().size(), 3);
}

} // namespace
