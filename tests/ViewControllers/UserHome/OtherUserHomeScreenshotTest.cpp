#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Core/API/Community/JurvanSDLibraryProfile.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/SimpleGroupProduct.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/UiTestSupport.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Shop/JurvanFormShopCell.h"
#include "ViewControllers/UserHome/OtherUserHomeViewController.h"
#include "ViewControllers/UserHome/UserGroupCell.h"

namespace {

// Another user's home drawn to screenshots/other-home-*.png beside the test program, 320 × 568,
// each state also checked for what it shows.
class OtherUserHomeScreenshotTest : public articletest::ArticleScreenTest
{
protected:
    // User 2003 as the server sends it, with two group buys more to come.
    std::shared_ptr<JurvanUser> sampleUser()
    {
        std::shared_ptr<JurvanUser> fetched;
        JurvanSDLibraryProfile::getUserInfoWithUserId(QStringLiteral("2003"), {}, [&](const QVariantMap &result) {
            fetched = result.value(JurvanSDLibraryProfile::DataKey).value<std::shared_ptr<JurvanUser>>();
        });
        EXPECT_TRUE(waitUntil([&] { return fetched != nullptr; }));
        if (!fetched)
            return std::make_shared<JurvanUser>();
        fetched->showLike = true;
        QList<std::shared_ptr<SimpleGroupProduct>> groups;
        for (const auto &[id, name, price] : {std::tuple{"8801", "老街土鸡蛋三十枚装，农家散养，每周二、五到货", 25.5f},
                                              std::tuple{"8802", "手工红糖馒头十个", 12.0f}}) {
            auto product = std::make_shared<SimpleGroupProduct>();
            product->productId = QString::fromLatin1(id);
            product->imageId = QStringLiteral("group.200.200.0.%1").arg(QString::fromLatin1(id));
            product->name = QString::fromUtf8(name);
            product->price = price;
            product->type = 2;
            groups.append(product);
        }
        fetched->groups = groups;
        fetched->groupNext = QStringLiteral("20");
        return fetched;
    }
    OtherUserHomeViewController *open(const std::shared_ptr<JurvanUser> &user)
    {
        auto *home = new OtherUserHomeViewController;
        home->setUser(user);
        showRoot(new JurvanNavigationController(home));
        EXPECT_TRUE(waitUntil([home] { return home->shops().size() == 1 && home->tableView()->tableFooterView(); }));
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

TEST_F(OtherUserHomeScreenshotTest, GroupBuysAndShops)
{
    JurvanAppStatus::sharedInstance().hasForum = true;
    OtherUserHomeViewController *home = open(sampleUser());
    shoot(QStringLiteral("other-home-groups-shops"));
    EXPECT_EQ(home->navigationBar()->frame(), QRectF(0, 0, 320, 64));
    EXPECT_EQ(home->view()->backgroundColor(), skinColor(SkinPalette::l));
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("详细资料"), QStringLiteral("老街茶客"),
                                               QStringLiteral("TA发起的拼团"), QStringLiteral("老街土鸡蛋"),
                                               QStringLiteral("25.50元"), QStringLiteral("查看全部")}));
    auto *group = qobject_cast<UserGroupCell *>(home->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, 0)));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->frame().height(), UserGroupCell::kHeight);
    EXPECT_LE(group->textLabel()->frame().bottom(), group->detailTextLabel()->frame().top());

    home->tableView()->scrollToRowAtIndexPath(pf::IndexPath(1, 0), pf::TableView::ScrollPosition::Top, false);
    uitest::settle();
    shoot(QStringLiteral("other-home-shop-entries"));
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("TA的店铺"), QStringLiteral("溪口早餐铺"),
                                               QStringLiteral("拨打5次"), QStringLiteral("TA的发帖"),
                                               QStringLiteral("喜欢的文章"), QStringLiteral("TA的评论")}));
    auto *card = qobject_cast<JurvanFormShopCell *>(home->tableView()->cellForRowAtIndexPath(pf::IndexPath(1, 0)));
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->phoneButton()->isHidden());
    EXPECT_EQ(card->phoneButton()->frame().right(), 320);
}

TEST_F(OtherUserHomeScreenshotTest, ButtonsOfAUserNotBlocked)
{
    OtherUserHomeViewController *home = open(sampleUser());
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

// Blocked both ways: by me (the buttons) and by the user (a message is refused).
TEST_F(OtherUserHomeScreenshotTest, AUserBlockedBothWays)
{
    auto user = sampleUser();
    user->blockedByMe = 1;
    user->blockedByOther = 1;
    OtherUserHomeViewController *home = open(user);
    scrollToEnd(home);
    shoot(QStringLiteral("other-home-blocked"));
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("发消息"), QStringLiteral("取消拉黑")}));
    EXPECT_FALSE(home->footerButton(0)->isEnabled());
    EXPECT_EQ(home->footerButton(0)->backgroundColor(), skinColor(SkinPalette::c));
    EXPECT_EQ(home->footerButton(1)->backgroundColor(), skinColor(SkinPalette::e));
}

} // namespace
