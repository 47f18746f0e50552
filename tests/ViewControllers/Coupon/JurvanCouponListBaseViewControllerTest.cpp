/*
 * Checks the base coupon list: its table layout and the plain text rows and headers it builds for
 * other lists. A small subclass fills the list's data directly and reloads the table, so no
 * request is involved. The table test then reads cells and heights back section by section, while
 * the row test calls the view builders and measures the frames they return.
 */
#include "ViewControllers/Coupon/CouponNumberTestSupport.h"

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/Coupon/JurvanCouponBriefTableViewCell.h"
#include "ViewControllers/Coupon/JurvanCouponCountTableViewCell.h"
#include "ViewControllers/Coupon/JurvanCouponListBaseViewController.h"

namespace {

// A list that shows what it is given, as the merchant lists do.
class GivenCouponList : public JurvanCouponListBaseViewController
{
public:
    // The data is replaced through the list's own reference, which the table does not notice by
    // itself; without the reload it would keep the old sections.
    void show(const Coupons &coupons)
    {
        mutableData() = coupons;
        tableView()->reloadData();
    }
};

class JurvanCouponListBaseViewControllerTest : public coupontest::CouponNumberScreenTest
{
protected:
    static std::shared_ptr<JurvanCoupon> coupon(const QString &id)
    {
        auto made = std::make_shared<JurvanCoupon>();
        made->shopId = QStringLiteral("6001");
        made->couponId = id;
        made->title = QStringLiteral("券") + id;
        // With the total at -1, the count row is expected to read 剩余数量: 无限 and not a number.
        made->totalCount = -1;
        made->remainEndSeconds = -1;
        return made;
    }
};

} // namespace

// The default table reads one coupon per section: a short list never reads past its end.
TEST_F(JurvanCouponListBaseViewControllerTest, OneSectionOfBriefAndCountPerCoupon)
{
    auto *list = push(new GivenCouponList);
    EXPECT_EQ(list->navigationBar()->title(), QStringLiteral("优惠券列表"));
    EXPECT_EQ(list->tableView()->frame(), QRectF(0, 64, 320, 568 - 64));
    // One list goes through all three counts, so it is also checked growing from empty to one and
    // then to three sections.
    for (const int count : {0, 1, 3}) {
        JurvanCouponListBaseViewController::Coupons coupons;
        for (int index = 0; index < count; ++index)
            coupons << coupon(QString::number(9001 + index));
        list->show(coupons);
        uitest::settle();
        ASSERT_EQ(list->tableView()->numberOfSections(), count);
        for (int section = 0; section < count; ++section) {
            auto *brief = qobject_cast<JurvanCouponBriefTableViewCell *>(
                list->tableView()->cellForRowAtIndexPath(pf::IndexPath(section, 0)));
            auto *left = qobject_cast<JurvanCouponCountTableViewCell *>(
                list->tableView()->cellForRowAtIndexPath(pf::IndexPath(section, 1)));
            // A failed cast gives null, and both cells are used right below, so the test has to
            // stop here.
            ASSERT_TRUE(brief && left) << count << " coupons, section " << section;
            EXPECT_EQ(brief->coupon(), coupons[section]);
            EXPECT_EQ(left->textLabel()->text(), QStringLiteral("剩余数量: 无限"));
            // Row 0 takes 61 and row 1 takes 35, which makes 96 for each coupon.
            EXPECT_EQ(list->tableView()->rectForRowAtIndexPath(pf::IndexPath(section, 0)).height(), 61);
            EXPECT_EQ(list->tableView()->rectForRowAtIndexPath(pf::IndexPath(section, 1)).height(), 35);
        }
    }
}

TEST_F(JurvanCouponListBaseViewControllerTest, TextRowsKeepTheirTextClearOfTheIndicator)
{
    auto *list = push(new GivenCouponList);
    const AttributedText text(QStringLiteral("添加优惠券"));
    const struct
    {
        pf::TextAlignment alignment;
        // Text on the right needs the wider inset because the indicator sits there. With 27 the
        // label is 320 - 54 = 266 wide and ends at 293, while the indicator starts at 320 - 21 =
        // 299, which leaves a gap of 6.
        qreal inset;
    } cases[] = {{pf::TextAlignment::Left, 10}, {pf::TextAlignment::Center, 10}, {pf::TextAlignment::Right, 27}};
    for (const auto &c : cases) {
        pf::View *row = list->cellViewWithOrigin(QPointF(0, 5), 45, text, c.alignment, true, true);
        auto *label = row->findChild<RLBAttributedLabel *>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->frame(), QRectF(c.inset, 0, 320 - 2 * c.inset, 45)) << int(c.alignment);
        // The indicator is centred in the row: (45 - 17) / 2 = 14.
        EXPECT_EQ(row->findChild<pf::ImageView *>()->frame(), QRectF(320 - 21, 14, 11, 17));
        // The test deletes each view it has built once its frames are checked.
        delete row;
    }
    // Without text no label is made at all, not even an empty one, and the indicator is left out
    // too.
    pf::View *bare = list->cellViewWithOrigin(QPointF(), 45, std::nullopt, pf::TextAlignment::Left, false, true);
    EXPECT_EQ(bare->findChild<RLBAttributedLabel *>(), nullptr);
    EXPECT_EQ(bare->children().size(), 2) << "only the two hairlines";
    delete bare;

    auto *tap = new pf::TapGestureRecognizer;
    pf::View *header = list->headerFooterViewWithAttributedText(text, pf::TextAlignment::Left, false, 20, 50, tap);
    // The height is the space above, the row and the space below: 20 + 45 + 50 = 115.
    EXPECT_EQ(header->frame(), QRectF(0, 0, 320, 115));
    auto *row = qobject_cast<pf::View *>(header->children().first());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->frame(), QRectF(0, 20, 320, 45));
    // The recognizer belongs to the row, so a tap in the space above or below it does nothing.
    EXPECT_TRUE(row->gestureRecognizers().contains(tap)) << "only the row reacts";
    EXPECT_TRUE(header->gestureRecognizers().isEmpty());
    delete header;
}
