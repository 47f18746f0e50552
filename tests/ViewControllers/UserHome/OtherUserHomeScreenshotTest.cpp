#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Core/Model/JurvanShop.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/UiTestSupport.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "UICommon/Tables/JurvanSection.h"
#include "ViewControllers/Shared/ShopCells/JurvanFormShopCell.h"
#include "ViewControllers/Shop/JurvanFormShopRowCell.h"
#include "UICommon/Labels/ColoredPrefixLabel.h"
#include "ViewControllers/UserHome/OtherUserHomeViewController.h"
#include "ViewControllers/UserHome/UserGroupCell.h"
#include <QScopeGuard>

namespace {

// Another user's home drawn to screenshots/other-home-*.png beside the test program, 320 × 568,
// each state also checked for what it shows.
class OtherUserHomeScreenshotTest : public articletest::ArticleScreenTest
{
protected:
    // The sample user's home as the signed-in reader opens it from an avatar, once its shops came.
    OtherUserHomeViewController *open(const QString &reader, const QString &userId, qsizetype shops)
    {
        signIn(reader);
        auto *home = new OtherUserHomeViewController;
        home->setUserId(userId);
        showRoot(new JurvanNavigationController(home));
        // The table rebuilt with the shops, not only the shops arrived.
        EXPECT_TRUE(waitUntil([home, shops] {
            for (const auto &section : home->dataSource())
                if (section->text == OtherUserHomeSections::ShopsTitle)
                    return section->rows.size() == shops && home->tableView()->tableFooterView();
            return false;
        }));
        uitest::settle();
        return home;
    }
    void shoot(const QString &name)
    {
        ASSERT_TRUE(uitest::waitForRest(&window()));
        writeShot(name);
    }
    static void scrollToEnd(OtherUserHomeViewController *home)
    {
        pf::TableView *table = home->tableView();
        table->setContentOffset(QPointF(0, table->contentSize().height() + table->contentInset().bottom() - table->bounds().height()));
        uitest::settle();
    }
};

// aming (2001) has two group buys with more to come and two shops, one without the owner's phone.
TEST_F(OtherUserHomeScreenshotTest, GroupBuysAndShops)
{
    // The switch is the application's: later tests in this process find it as it was.
    const QScopeGuard restoreForum([hadForum = JurvanAppStatus::sharedInstance().hasForum] {
        JurvanAppStatus::sharedInstance().hasForum = hadForum;
    });
    JurvanAppStatus::sharedInstance().hasForum = true;
    OtherUserHomeViewController *home = open(QStringLiteral("xiaoyu"), QStringLiteral("2001"), 2);
    shoot(QStringLiteral("other-home-groups-shops"));
    EXPECT_EQ(home->navigationBar()->frame(), QRectF(0, 0, 320, 64));
    EXPECT_EQ(home->view()->backgroundColor(), skinColor(SkinPalette::l));
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("详细资料"), QStringLiteral("溪畔阿明"),
                                               QStringLiteral("TA发起的拼团"), QStringLiteral("杨梅团购"),
                                               QStringLiteral("68.00元"), QStringLiteral("99.00元"),
                                               QStringLiteral("查看全部")}));
    ASSERT_EQ(home->tableView()->numberOfRowsInSection(0), 2) << "the retail product is no group buy";
    auto *group = qobject_cast<UserGroupCell *>(home->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, 0)));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->frame().height(), UserGroupCell::kHeight);
    EXPECT_LE(group->textLabel()->frame().bottom(), group->detailTextLabel()->frame().top());

    home->tableView()->setContentOffset(QPointF(0, home->tableView()->rectForHeaderInSection(1).top()));
    uitest::settle();
    shoot(QStringLiteral("other-home-shops-entries"));
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("TA的店铺"), QStringLiteral("云溪鲜果行"),
                                               QStringLiteral("拨打11次"), QStringLiteral("阿明茶叶小铺"),
                                               QStringLiteral("TA的发帖")}));
    // The call count is the phone button's caption: a shop without a number has neither.
    EXPECT_FALSE(uitest::showsTexts(&window(), {QStringLiteral("拨打20次")}));
    auto card = [home](int row) {
        auto *cell = qobject_cast<JurvanFormShopRowCell *>(home->tableView()->cellForRowAtIndexPath(pf::IndexPath(1, row)));
        return cell ? cell->card() : nullptr;
    };
    ASSERT_TRUE(card(0) && card(1));
    EXPECT_EQ(card(0)->accessoryType(), JurvanShopCell::AccessoryPhone);
    EXPECT_EQ(card(0)->accessoryButton()->frame().right(), 320);
    EXPECT_EQ(card(1)->accessoryType(), JurvanShopCell::AccessoryNone) << "no owner's phone, no call button";
    EXPECT_TRUE(card(1)->accessoryButton()->frame().isEmpty());
}

TEST_F(OtherUserHomeScreenshotTest, ButtonsOfAUserNotBlocked)
{
    OtherUserHomeViewController *home = open(QStringLiteral("xiaoyu"), QStringLiteral("2001"), 2);
    scrollToEnd(home);
    shoot(QStringLiteral("other-home-buttons"));
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("TA的发文"), QStringLiteral("发消息"),
                                               QStringLiteral("拉入黑名单")}));
    pf::Button *send = home->footerButton(0);
    EXPECT_EQ(send->frame(), QRectF(10, 15, 300, 45));
    EXPECT_EQ(home->footerButton(1)->frame(), QRectF(10, 80, 300, 45));
    EXPECT_TRUE(send->isEnabled());
    EXPECT_EQ(send->backgroundColor(), skinColor(SkinPalette::f));
}

// lvluo (2005) and aming blocked each other: the buttons show my block, a message is refused.
// Her first page of shops is full: 6005 and shops of the shop street.
TEST_F(OtherUserHomeScreenshotTest, AUserBlockedBothWays)
{
    OtherUserHomeViewController *home = open(QStringLiteral("aming"), QStringLiteral("2005"), 10);
    scrollToEnd(home);
    shoot(QStringLiteral("other-home-blocked"));
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("发消息"), QStringLiteral("取消拉黑")}));
    pf::Button *send = home->footerButton(0);
    EXPECT_FALSE(send->isEnabled());
    EXPECT_EQ(send->backgroundColor(), QColor(Qt::white)) << "grey on white, readable";
    EXPECT_EQ(send->titleLabel()->textColor(), skinColor(SkinPalette::c));
    EXPECT_EQ(home->footerButton(1)->backgroundColor(), skinColor(SkinPalette::e));
    home->sendMessage();
    EXPECT_EQ(toastText(), QStringLiteral("你已被对方屏蔽，无法发送消息"));
}

} // namespace
