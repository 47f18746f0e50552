#include "ViewControllers/UserHome/UserHomeTestSupport.h"

#include "Core/Model/JurvanUserScore.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/TimeZones.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/UiTestSupport.h"
#include "ViewControllers/UserHome/JurvanUserHomeRegionTableHeaderView.h"
#include "ViewControllers/UserHome/JurvanUserHomeShopItemView.h"
#include "ViewControllers/UserHome/JurvanUserHomeShopItemViewCell.h"
#include "support/ScopedNow.h"

namespace {

// My home drawn to screenshots/user-home-*.png beside the test program, 320 × 568, each state
// also checked for what it shows. The sample score was last signed on 2024-06-01.
class UserHomeScreenshotTest : public userhometest::UserHomePageTest
{
protected:
    UserHomeScreenshotTest() { WelmAppInfoManager::defaultManager().settings().supportOrderFunction = true; }

    void shoot(const QString &name)
    {
        ASSERT_TRUE(uitest::waitForRest(&window()));
        writeShot(name);
    }
    static QDateTime shanghai(const char *text)
    {
        return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate).toTimeZone(pf::TimeZones::shanghai());
    }
    static JurvanUserHomeShopItemViewCell *gridCell(UserHomeViewController *home, int row, int column)
    {
        return qobject_cast<JurvanUserHomeShopItemViewCell *>(
            home->shopItemView()->collectionView()->cellForItemAtIndexPath(pf::IndexPath(row, column)));
    }
};

// Signed in today: the centred header, the message badge at "3", the grid with the order
// badges "2" and "120" and an empty last cell.
TEST_F(UserHomeScreenshotTest, TheHomeSignedInTodayWithItsGridBadges)
{
    ScopedNow now(shanghai("2024-06-01T21:30:00+08:00"));
    signIn(QStringLiteral("aming"));
    UserHomeViewController *home = openHome();
    shoot(QStringLiteral("user-home-signed-in"));
    EXPECT_EQ(home->navigationBar()->frame(), QRectF(0, 0, 320, 64));
    EXPECT_EQ(home->view()->backgroundColor(), skinColor(SkinPalette::l));
    EXPECT_EQ(qobject_cast<JurvanUserHomeRegionTableHeaderView *>(home->headerView()), nullptr);
    EXPECT_EQ(home->headerView()->checkinState(), JurvanUserHomeTableHeaderView::CheckinState::SignedIn);
    const QRectF button = home->messageButton()->frame();
    EXPECT_EQ(button.size(), QSizeF(55, 31));
    EXPECT_EQ(home->messageCountLabel()->frame(), QRectF(button.left() + 42, button.top() - 1.5, 18, 18));
    EXPECT_EQ(home->messageCountLabel()->superview(), home->messageButton()->superview());
    EXPECT_EQ(home->messageCountLabel()->backgroundColor(), skinColor(SkinPalette::e));
    EXPECT_EQ(home->shopItemView()->frame(), QRectF(0, home->headerView()->frame().height(), 320, 152));
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("溪畔阿明"), QStringLiteral("3"), QStringLiteral("我的订单"),
                                               QStringLiteral("收到的订单"), QStringLiteral("我的喜欢")}));
    JurvanUserHomeShopItemViewCell *orders = gridCell(home, 0, 0);
    JurvanUserHomeShopItemViewCell *received = gridCell(home, 1, 1);
    JurvanUserHomeShopItemViewCell *management = gridCell(home, 1, 2);
    ASSERT_TRUE(orders && received && management);
    EXPECT_EQ(orders->badgeLabel()->text(), QStringLiteral("2"));
    EXPECT_EQ(received->badgeLabel()->text(), QStringLiteral("120"));
    EXPECT_FALSE(received->badgeLabel()->isHidden());
    EXPECT_TRUE(gridCell(home, 0, 1)->badgeLabel()->isHidden());
    EXPECT_EQ(management->textLabel()->text(), QStringLiteral("优惠券管理")) << "aming is a merchant";
    EXPECT_TRUE(management->badgeLabel()->isHidden());
    // The icon is centred at x 49, 10 below the row's top; the badge stands over its top-right
    // corner, half of it above the icon.
    const QRectF icon = orders->imageView()->convertRectTo(orders->imageView()->bounds(), home->shopItemView());
    EXPECT_EQ(icon, QRectF(29, 10, 40, 40));
    EXPECT_EQ(orders->badgeLabel()->convertRectTo(orders->badgeLabel()->bounds(), home->shopItemView()),
              QRectF(icon.right() - 10, icon.top() - 8, 18, 18));
}

// Not yet signed in today, in a several-region app: the header with the avatar at the left.
TEST_F(UserHomeScreenshotTest, TheRegionHeaderBeforeTheDaysSignIn)
{
    WelmAppInfoManager::defaultManager().setSupportMultiRegion(true);
    ScopedNow now(shanghai("2024-06-02T08:00:00+08:00"));
    signIn(QStringLiteral("aming"));
    UserHomeViewController *home = openHome();
    shoot(QStringLiteral("user-home-region"));
    EXPECT_NE(qobject_cast<JurvanUserHomeRegionTableHeaderView *>(home->headerView()), nullptr);
    EXPECT_EQ(home->headerView()->checkinState(), JurvanUserHomeTableHeaderView::CheckinState::NotSignedIn);
    EXPECT_EQ(home->shopItemView()->frame().top(), home->headerView()->frame().height());
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("溪畔阿明"), QStringLiteral("我的优惠券")}));
}

// Nobody signed in: no header, the counts refused without a word; the rows and the grid stay.
TEST_F(UserHomeScreenshotTest, TheHomeWithNobodySignedIn)
{
    UserHomeViewController *home = openHome(false);
    ASSERT_TRUE(waitUntil([home] { return !home->isRefreshing(); }));
    shoot(QStringLiteral("user-home-signed-out"));
    EXPECT_EQ(home->headerView()->frame().height(), 0);
    EXPECT_TRUE(home->messageCountLabel()->isHidden());
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("个人中心"), QStringLiteral("我的喜欢"), QStringLiteral("草稿箱")}));
}

} // namespace
