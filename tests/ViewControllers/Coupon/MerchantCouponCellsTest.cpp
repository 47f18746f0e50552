/*
 * Checks the coupon rows that show a title with its validity dates, the rows that show a remaining
 * count, and the used and outdated variants of both. A builder makes coupons that differ in title,
 * pictures, total and status, and a templated helper turns one into a framed, laid-out cell of the
 * wanted type. The tests then compare texts, colours and frames. Several of them set a coupon on a
 * cell that already showed one, because a row must not keep what the earlier coupon left.
 */
#include "ViewControllers/Coupon/JurvanCBOutdatedTableViewCell.h"
#include "ViewControllers/Coupon/JurvanCBUsedTableViewCell.h"
#include "ViewControllers/Coupon/JurvanCCOutdatedTableViewCell.h"
#include "ViewControllers/Coupon/JurvanCCUsedTableViewCell.h"

#include "ViewControllers/ForumDetail/ForumCellsTestSupport.h"

#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/SkinPalette.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/RichText/RLBAttributedLabel.h"

#include <gtest/gtest.h>

namespace {

// The dates, ids and remaining count are fixed, so the expected lines can be written out in full:
// 12 left, valid from 2024-06-01 to 2035-12-31. A test varies only the title, pictures, total and
// status.
std::shared_ptr<JurvanCoupon> couponWith(const QString &title, bool pictures, qint32 total = 50, qint64 status = 0)
{
    auto coupon = std::make_shared<JurvanCoupon>();
    coupon->shopId = QStringLiteral("6001");
    coupon->couponId = QStringLiteral("9001");
    coupon->title = title;
    coupon->fromDate = QDateTime(QDate(2024, 6, 1), QTime(0, 0));
    coupon->toDate = QDateTime(QDate(2035, 12, 31), QTime(0, 0));
    coupon->totalCount = total;
    coupon->left = 12;
    coupon->remainEndSeconds = -1;
    coupon->status = status;
    // One image object with nothing set in it is enough, since the marker depends on whether the
    // coupon has pictures.
    if (pictures)
        coupon->images.append(std::make_shared<JurvanImage>());
    return coupon;
}

class MerchantCouponCellsTest : public forumtest::ForumCellsTest
{
protected:
    // The cell type is a template argument because height() is static and differs by type. The
    // frame has to be set before the layout, as the title's room is worked out from a width of
    // 320.
    template <class Cell>
    Cell *shown(const std::shared_ptr<JurvanCoupon> &coupon)
    {
        auto *cell = new Cell;
        cell->setFrame(QRectF(0, 100, 320, Cell::height()));
        root->addSubview(cell);
        cell->setCoupon(coupon);
        cell->layoutIfNeeded();
        return cell;
    }
    static QColor skin(const QString &key) { return JurvanSDSkinManager::sharedInstance().getSkinColor(key); }
};

} // namespace

TEST_F(MerchantCouponCellsTest, TheMarkerFollowsTheTitleAndALongTitleGivesItRoom)
{
    // Long enough to fill the whole line, so the title's width is decided by the room it is given
    // and not by its text.
    const QString longTitle = QStringLiteral("早餐满十五减三，到店出示券号即可使用，每人限领一张，周末也能用");
    const struct
    {
        const char *name;
        QString title;
        bool pictures;
    } cases[] = {{"short, pictures", QStringLiteral("早餐满十五减三"), true},
                 {"long, pictures", longTitle, true},
                 {"long, no pictures", longTitle, false}};
    for (const auto &c : cases) {
        auto *cell = shown<JurvanCouponBriefTableViewCell>(couponWith(c.title, c.pictures));
        const QRectF title = cell->textLabel()->frame();
        const QRectF marker = cell->textLabelIndicatorImageView()->frame();
        // The room runs from the title's left edge to the right edge of the content view, with no
        // margin taken off on the right.
        const qreal room = cell->contentView()->bounds().width() - title.x();
        EXPECT_EQ(title.top(), 8.5) << c.name;
        EXPECT_EQ(cell->detailTextLabel()->frame().top(), title.bottom() + 5.5) << c.name;
        EXPECT_EQ(cell->textLabelIndicatorImageView()->isHidden(), !c.pictures) << c.name;
        if (!c.pictures) {
            // A hidden marker must also have an empty frame, so that it takes no space from the
            // title.
            EXPECT_EQ(marker, QRectF()) << c.name;
            EXPECT_EQ(title.width(), room) << "the title keeps its full width: " << c.name;
            continue;
        }
        // The marker is a 12 point square, 2 points after the title and centred on the title's
        // height. Those 2 + 12 points are the 14 that a long title has to give up; a short title
        // ends early, and the marker moves left with it.
        EXPECT_EQ(marker, QRectF(title.right() + 2, title.top() + (title.height() - 12) / 2, 12, 12)) << c.name;
        if (c.title == longTitle)
            EXPECT_EQ(title.width(), room - 14) << c.name;
        else
            EXPECT_LT(title.width(), 270) << c.name;
    }
}

TEST_F(MerchantCouponCellsTest, AReusedBriefRowHidesTheMarkerOfTheCouponBefore)
{
    auto *cell = shown<JurvanCouponBriefTableViewCell>(couponWith(QStringLiteral("早餐券"), true));
    // The first coupon had pictures and this one has none, so the marker must be hidden by
    // setCoupon or the layout and not merely start out hidden.
    cell->setCoupon(couponWith(QStringLiteral("面馆券"), false));
    cell->layoutIfNeeded();
    EXPECT_TRUE(cell->textLabelIndicatorImageView()->isHidden());
    EXPECT_EQ(cell->textLabel()->text(), QStringLiteral("面馆券"));
    EXPECT_EQ(cell->detailTextLabel()->text(), QStringLiteral("有效期: 2024-06-01 至 2035-12-31"));
}

TEST_F(MerchantCouponCellsTest, VariantsGreyTheirLinesAndReplaceThemEveryTime)
{
    // Status 2 is what makes the count row for outdated coupons read 已过期 below. The variants for
    // used coupons show their own words and colours even though this coupon is expired.
    const auto coupon = couponWith(QStringLiteral("端午节鲜果券"), false, 50, 2);
    auto *outdated = shown<JurvanCBOutdatedTableViewCell>(coupon);
    auto *used = shown<JurvanCBUsedTableViewCell>(coupon);
    auto *usedCount = shown<JurvanCCUsedTableViewCell>(coupon);
    auto *outdatedCount = shown<JurvanCCOutdatedTableViewCell>(coupon);
    // The first round checks the cells as built, the second after the same coupon was set again,
    // which shows that a repeated setCoupon neither brings back the base row's text nor adds to
    // the variant's.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(outdated->detailTextLabel()->text(), QStringLiteral("有效期: 已过期"));
        EXPECT_EQ(outdated->detailTextLabel()->renderedAttributedText().attributeAt(
                      AttributedText::ForegroundColorAttribute, 0).value<QColor>(),
                  skin(SkinPalette::c));
        EXPECT_EQ(outdated->textLabel()->textColor(), skin(SkinPalette::c));
        EXPECT_EQ(used->detailTextLabel()->text(), QStringLiteral("有效期: 2024-06-01 至 2035-12-31"));
        // The hint fills positions 0 to 4, so position 8 lies inside the first date, on the last
        // digit of 2024. Reading position 0 would only show the colour of the hint.
        EXPECT_EQ(used->detailTextLabel()->renderedAttributedText().attributeAt(
                      AttributedText::ForegroundColorAttribute, 8).value<QColor>(),
                  skin(SkinPalette::c)) << "the dates lose their red";
        EXPECT_EQ(usedCount->textLabel()->text(), QStringLiteral("已使用"));
        EXPECT_EQ(outdatedCount->textLabel()->text(), QStringLiteral("已过期"));
        // The same coupon again: each variant applies its words again over the family's line.
        for (auto *cell : {static_cast<JurvanCouponBriefTableViewCell *>(outdated),
                           static_cast<JurvanCouponBriefTableViewCell *>(used)})
            cell->setCoupon(coupon);
        usedCount->setCoupon(coupon);
        outdatedCount->setCoupon(coupon);
    }
}

TEST_F(MerchantCouponCellsTest, CountRowsByTotal)
{
    // A total of -1 means no limit, and the row then leaves out the 12 that remain.
    EXPECT_EQ(shown<JurvanCouponCountTableViewCell>(couponWith(QStringLiteral("券"), false, -1))->textLabel()->text(),
              QStringLiteral("剩余数量: 无限"));
    EXPECT_EQ(shown<JurvanCouponCountTableViewCell>(couponWith(QStringLiteral("券"), false, 50))->textLabel()->text(),
              QStringLiteral("剩余数量: 12/50"));
    // Status 7 has no words of its own, so the row must be blank and not fall back to the count
    // line.
    auto pastStatus = couponWith(QStringLiteral("券"), false, 50, 7);
    EXPECT_EQ(shown<JurvanCCOutdatedTableViewCell>(pastStatus)->textLabel()->text(), QString())
        << "a state without words";
}
