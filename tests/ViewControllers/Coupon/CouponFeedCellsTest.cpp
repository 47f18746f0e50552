/*
 * Checks what two coupon table cells show for a given coupon: the flash sale badge, the claim
 * label, the picture and the layout. Coupons are built from JSON through
 * JurvanCoupon::fromDictionary, handed to a cell with setCoupon, and the cell's views are then
 * read back. A template runs one table of sale phases through both cell classes, which name their
 * badge and claim views differently. Images are compared by bitmap with the current theme's image
 * of the expected name.
 */
#include "ViewControllers/Coupon/CouponFeedListTableViewCell.h"
#include "ViewControllers/Coupon/JurvanCouponFlashsaleTableViewCell.h"

#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Images/HexColor.h"
#include "UICommon/RichText/RLBAttributedLabel.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

const QColor kRed = pf::HexColor::fromRgb(0xFF3A2F);

// The keys in seconds are merged into a fixed record, so a caller decides which time fields exist
// at all; a missing endSeconds gives another result than a zero one. The shop name is set on the
// object after parsing.
std::shared_ptr<JurvanCoupon> timedCoupon(const QJsonObject &seconds, bool withPicture = false)
{
    QJsonObject record{{"id", 1}, {"itemId", 6001}, {"title", QStringLiteral("早餐满十五减三")}};
    for (auto it = seconds.begin(); it != seconds.end(); ++it)
        record.insert(it.key(), it.value());
    if (withPicture)
        record.insert("images", QJsonArray{QJsonObject{{"imageId", "coupon.640.360.0.1"}, {"width", 640}, {"height", 360}}});
    auto made = JurvanCoupon::fromDictionary(record);
    made->shopName = QStringLiteral("溪口早餐铺");
    return made;
}

// A hidden view fails even when it still holds the right image, so a badge left over from an
// earlier coupon does not count as shown.
bool shows(const pf::ImageView *view, const char *name)
{
    return !view->isHidden() && view->image().bitmap() == UIImageThemes::imageWithCurrentThemeNamed(QString::fromLatin1(name)).bitmap();
}

struct PhaseCase {
    const char *what;
    QJsonObject seconds;
    const char *badge; // nullptr: no badge
    // True where the claim label takes the skin's palette colour instead of the fixed red.
    bool grey;
};

// Both times count from the same moment: 3600 and 7200 mean a sale that starts in one hour and
// ends in two. The last two rows differ only in endSeconds: zero is a sale that is over, an absent
// key is no sale.
const PhaseCase kPhases[] = {
    {"before the sale", {{"remainSeconds", 3600}, {"endSeconds", 7200}}, "coupon_flashsale", false},
    {"running", {{"remainSeconds", 0}, {"endSeconds", 600}}, "coupon_availiable", false},
    {"ended", {{"remainSeconds", 0}, {"endSeconds", 0}}, "coupon_end", true},
    {"no flash sale", {{"remainSeconds", 0}}, nullptr, false},
};

// One reused cell goes through every phase and back, as rows scrolling past do.
template <class Cell>
void checkPhases(Cell &cell, pf::ImageView *(Cell::*badge)() const, pf::Label *(Cell::*claim)() const)
{
    // The second round goes from "no flash sale" back to "before the sale", so a badge that was
    // hidden has to come back.
    for (int round = 0; round < 2; ++round) {
        for (const PhaseCase &c : kPhases) {
            // A new object is made for each step because a cell ignores a coupon it already holds.
            cell.setCoupon(timedCoupon(c.seconds));
            if (c.badge)
                EXPECT_TRUE(shows((cell.*badge)(), c.badge)) << c.what;
            else
                EXPECT_TRUE((cell.*badge)()->isHidden()) << c.what;
            // The wording is the same in every phase; the colour alone tells an ended sale apart.
            EXPECT_EQ((cell.*claim)()->text(), QStringLiteral("免费领取"));
            EXPECT_EQ((cell.*claim)()->textColor(), c.grey ? skinColor(SkinPalette::b) : kRed) << c.what;
        }
    }
}

TEST(CouponFeedCells, TheBadgeAndTheClaimColourFollowThePhaseInAReusedCell)
{
    CouponFeedListTableViewCell feed;
    checkPhases(feed, &CouponFeedListTableViewCell::flashSaleIcon, &CouponFeedListTableViewCell::smallTitleLabel);
    JurvanCouponFlashsaleTableViewCell shop;
    checkPhases(shop, &JurvanCouponFlashsaleTableViewCell::flashsaleIndicator, &JurvanCouponFlashsaleTableViewCell::stateLabel);
}

TEST(CouponFeedCells, TheSameCouponObjectChangesNothingAndNoPictureShowsTheNoPictureImage)
{
    CouponFeedListTableViewCell feed;
    auto running = timedCoupon({{"remainSeconds", 0}, {"endSeconds", 600}});
    feed.setCoupon(running);
    // A cell that read the object again would now show the ended badge and the new title. Setting
    // the same pointer must leave both as they were.
    running->remainEndSeconds = 0;
    running->title = QStringLiteral("改了");
    feed.setCoupon(running);
    EXPECT_TRUE(shows(feed.flashSaleIcon(), "coupon_availiable"));
    EXPECT_EQ(feed.couponTitleLabel()->text(), QStringLiteral("早餐满十五减三"));
    EXPECT_TRUE(shows(feed.couponImageView(), "coupon_nopic"));
    EXPECT_EQ(feed.shopNameLabel()->text(), QStringLiteral("溪口早餐铺"));

    JurvanCouponFlashsaleTableViewCell shop;
    // With no time fields and no images the record still has to give a title and the no-picture
    // image.
    shop.setCoupon(timedCoupon({}));
    EXPECT_TRUE(shows(shop.imageView(), "coupon_nopic"));
    EXPECT_EQ(shop.titleLabel()->text(), QStringLiteral("早餐满十五减三"));
}

TEST(CouponFeedCells, APictureShowsThePlaceholderWhileItLoads)
{
    CouponFeedListTableViewCell feed;
    // The image is checked straight after setCoupon, with no event loop run in between, so the
    // placeholder has to be set within that call.
    feed.setCoupon(timedCoupon({}, true));
    EXPECT_TRUE(shows(feed.couponImageView(), "coupon_pic_placeholder"));
    JurvanCouponFlashsaleTableViewCell shop;
    shop.setCoupon(timedCoupon({}, true));
    EXPECT_TRUE(shows(shop.imageView(), "coupon_pic_placeholder"));
}

TEST(CouponFeedCells, TheRowsArePlacedBesideThePicture)
{
    CouponFeedListTableViewCell feed;
    // The picture's side follows from the row height: 95 less 10 above and 10 below is 75. The
    // text starts at 15 + 75 + 10 = 100 and is 320 - 100 - 10 = 210 wide.
    feed.setFrame(QRectF(0, 0, 320, 95));
    auto longTitle = timedCoupon({{"remainSeconds", 60}, {"endSeconds", 660}});
    // Long enough to need more than one line, so the limits on the title's height are really
    // tested.
    longTitle->title = QStringLiteral("周末亲子游园套票八五折，含小火车和旋转木马各一次，节假日通用，另有惊喜礼包相送");
    feed.setCoupon(longTitle);
    feed.setNeedsUpdateConstraints();
    feed.updateConstraintsIfNeeded();
    feed.layoutIfNeeded();
    EXPECT_EQ(feed.constraintUpdateCount(), 1);
    EXPECT_EQ(feed.couponImageView()->frame(), QRectF(15, 10, 75, 75));
    EXPECT_EQ(feed.flashSaleIcon()->frame(), QRectF(12, 7, 50, 46));
    EXPECT_EQ(feed.textContainer()->frame(), QRectF(100, 10, 210, 75));
    const QRectF title = feed.couponTitleLabel()->frame();
    EXPECT_NEAR(title.top(), feed.shopNameLabel()->frame().bottom() + 6, 0.01);
    EXPECT_LE(title.bottom(), feed.smallTitleLabel()->frame().top() + 0.01) << "two lines at most, above 免费领取";
    // Label frames here are relative to the text container, so the bottom is 75, the container's
    // height. The other cell's state label ends at 85, which is the row height less the lower
    // inset.
    EXPECT_NEAR(feed.smallTitleLabel()->frame().bottom(), 75, 0.01);

    JurvanCouponFlashsaleTableViewCell shop;
    shop.setFrame(QRectF(0, 0, 320, 95));
    shop.setCoupon(longTitle);
    shop.layoutIfNeeded();
    EXPECT_EQ(shop.imageView()->frame(), QRectF(15, 10, 75, 75));
    EXPECT_EQ(shop.flashsaleIndicator()->frame(), QRectF(12, 7, 60, 56));
    EXPECT_EQ(shop.titleLabel()->frame().topLeft(), QPointF(100, 9));
    // 30 is the left and right insets together and 85 is the picture plus its gap, which leaves
    // 205 for the title.
    EXPECT_LE(shop.titleLabel()->frame().width(), 320 - 30 - 85);
    EXPECT_LE(shop.titleLabel()->frame().height(), 40);
    EXPECT_NEAR(shop.stateLabel()->frame().bottom(), 85, 0.01);

    const QMarginsF insets = JurvanCouponFlashsaleTableViewCell::defaultContentInset();
    EXPECT_EQ(insets, QMarginsF(15, 10, 15, 10));
    // The long title does not raise the row at either width: the picture's 75 plus insets of 10
    // and 10 gives 95.
    for (const qreal width : {200.0, 320.0})
        EXPECT_EQ(JurvanCouponFlashsaleTableViewCell::heightForCoupon(longTitle, width, insets), 95);
    // Without a coupon the height still comes from the picture and the insets: 75 + 5 + 5 = 85.
    EXPECT_EQ(JurvanCouponFlashsaleTableViewCell::heightForCoupon(nullptr, 320, QMarginsF(0, 5, 0, 5)), 85);
}

} // namespace
