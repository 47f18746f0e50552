/*
 * Checks the row that shows one claimed coupon: who claimed it, what state the claim is in, and
 * whether a message icon is offered. A helper builds a coupon with or without a claimer, the
 * fixture frames a cell, puts it under the root view, hands it the coupon and forces a layout, and
 * the tests then read labels and frames from the laid-out cell. Texts and colours come from the
 * coupon and the skin palette, positions from the cell's metrics. Icon taps reach a recording
 * delegate.
 */
#include "ViewControllers/Coupon/JurvanCUBCouponTableViewCell.h"
#include "ViewControllers/Shared/CouponCells/JurvanCouponUserTableViewCellDelegate.h"

#include "ViewControllers/ForumDetail/ForumCellsTestSupport.h"

#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/RichText/RLBAttributedLabel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Cell = JurvanCUBCouponTableViewCell;

QColor skin(const QString &key)
{
    return JurvanSDSkinManager::sharedInstance().getSkinColor(key);
}

std::shared_ptr<JurvanCoupon> claimed(const QString &title, qint64 status, const QString &userId)
{
    // The user is created only for a non-null id. An empty but non-null id therefore still gives a
    // coupon with a named user, which is how the tests tell a claimer without an id from no
    // claimer at all.
    auto coupon = std::make_shared<JurvanCoupon>();
    coupon->title = title;
    coupon->status = status;
    if (!userId.isNull()) {
        coupon->user = std::make_shared<JurvanUser>();
        coupon->user->userId = userId;
        coupon->user->userName = QStringLiteral("小雨");
    }
    return coupon;
}

class Listener : public JurvanCouponUserTableViewCellDelegate
{
public:
    void couponUserTableViewCellDidClickMessageIcon(JurvanCouponUserBaseTableViewCell *cell) override
    {
        // Appending on each call, instead of setting a flag, lets a test see how often the icon
        // was reported and by which cell.
        clicked.append(cell);
    }
    QList<JurvanCouponUserBaseTableViewCell *> clicked;
};

class JurvanCouponUserTableViewCellTest : public forumtest::ForumCellsTest
{
protected:
    // The default argument makes a fresh cell for each call, while passing a cell sends the next
    // coupon through the same one, as a table does when it reuses a row. The closing
    // layoutIfNeeded matters because the tests read frames that depend on the coupon just set.
    Cell *shown(const std::shared_ptr<JurvanCoupon> &coupon, Cell *cell = new Cell)
    {
        cell->setFrame(QRectF(0, 100, 320, Cell::height()));
        root->addSubview(cell);
        cell->setCoupon(coupon);
        cell->layoutIfNeeded();
        return cell;
    }
};

} // namespace

TEST_F(JurvanCouponUserTableViewCellTest, TheSecondLineIsTheHintThenTheTextOrNone)
{
    // A null text is replaced by 无. The hint takes positions 0 to 3 (two characters, the colon and
    // a space), so position 4 is the first character of the text and must carry the colour passed
    // in, while position 0 has the skin's hint colour.
    const AttributedText both = Cell::attributedTextWithHintText(QStringLiteral("状态: "), QString(), QColor(Qt::red));
    EXPECT_EQ(both.string(), QStringLiteral("状态: 无"));
    EXPECT_EQ(both.attributeAt(AttributedText::ForegroundColorAttribute, 0).value<QColor>(), skin(SkinPalette::c));
    EXPECT_EQ(both.attributeAt(AttributedText::ForegroundColorAttribute, 4).value<QColor>(), QColor(Qt::red));
    const AttributedText textOnly = Cell::attributedTextWithHintText(QString(), QStringLiteral("已使用"));
    EXPECT_EQ(textOnly.string(), QStringLiteral("已使用"));
    // Without a hint there must be one run only, and with no colour passed the text falls back to
    // the skin's colour b.
    EXPECT_EQ(textOnly.runs().size(), 1);
    EXPECT_EQ(textOnly.attributeAt(AttributedText::ForegroundColorAttribute, 0).value<QColor>(), skin(SkinPalette::b));
}

TEST_F(JurvanCouponUserTableViewCellTest, AClaimNamesItsClaimerAndShowsItsStateAndAMessageIconOnlyWithAClaimer)
{
    struct Case
    {
        const char *name;
        qint64 status;
        QString userId;
        QString nameLine;
        QString line;
        bool icon;
    };
    const QString title = QStringLiteral("早餐满十五减三");
    // An unknown state such as 7 leaves the hint with nothing after it. A claimer whose id is
    // empty is still named but gets no icon, and without a claimer the coupon's title takes the
    // name line.
    const Case cases[] = {
        {"unused", 0, QStringLiteral("2002"), QStringLiteral("小雨"), QStringLiteral("状态: 未使用"), true},
        {"used", 1, QStringLiteral("2002"), QStringLiteral("小雨"), QStringLiteral("状态: 已使用"), true},
        {"expired", 2, QStringLiteral("2002"), QStringLiteral("小雨"), QStringLiteral("状态: 已过期"), true},
        {"past its last day", qint64(CouponStatus::PastLastDay), QStringLiteral("2002"), QStringLiteral("小雨"),
         QStringLiteral("状态: 已过期"), true},
        {"unknown state", 7, QStringLiteral("2002"), QStringLiteral("小雨"), QStringLiteral("状态: "), true},
        {"claimer without id", 0, QStringLiteral(""), QStringLiteral("小雨"), QStringLiteral("状态: 未使用"), false},
        {"no claimer", 0, QString(), title, QStringLiteral("状态: 未使用"), false},
    };
    // One cell serves all the cases, and those with an icon come first, so an icon left visible
    // from an earlier coupon would fail the last two.
    auto *cell = new Cell;
    for (const Case &c : cases) {
        shown(claimed(title, c.status, c.userId), cell);
        EXPECT_EQ(cell->textLabel()->text(), c.nameLine) << c.name;
        EXPECT_EQ(cell->subdetailTextLabel()->text(), c.line) << c.name;
        EXPECT_EQ(cell->messageIconView()->isHidden(), !c.icon) << c.name << ": a reused row keeps nothing";
        // The second line is drawn by the subdetail label, so the ordinary detail label must stay
        // without a frame.
        EXPECT_EQ(cell->detailTextLabel()->frame(), QRectF()) << c.name;
    }
}

TEST_F(JurvanCouponUserTableViewCellTest, TheLinesFitBetweenTheAvatarAndTheIcon)
{
    const auto claim = claimed(QStringLiteral("券"), 1, QStringLiteral("2002"));
    claim->user->userName = QStringLiteral("周末带娃去游园的溪口镇东街老茶馆掌柜和他的小孙女");
    Cell *cell = shown(claim);
    // The left margin, right margin, avatar with its gap, and icon are taken from the row: 320 -
    // 10 - 15 - 49.5 - 30 = 215.5 points, so the name may be at most 216 wide and must be wider
    // than 195.5.
    const qreal textWidth = 320 - 10 - 15 - (40 + 9.5) - 30;
    const QRectF name = cell->textLabel()->frame();
    EXPECT_EQ(cell->imageView()->frame(), QRectF(10, 10, 40, 40));
    EXPECT_EQ(cell->imageView()->cornerRadius(), 20);
    // The icon ends 15 points from the right edge and is centred in a row of 65: x is 275 and y is
    // 17.5.
    EXPECT_EQ(cell->messageIconView()->frame(), QRectF(320 - 15 - 30, (65 - 30) / 2.0, 30, 30));
    EXPECT_EQ(name.topLeft(), QPointF(10 + 40 + 9.5, 10 + 3));
    EXPECT_LE(name.width(), std::ceil(textWidth)) << "a long name is cut (its width rounded up)";
    EXPECT_GT(name.width(), textWidth - 20);
    EXPECT_EQ(cell->subdetailTextLabel()->frame().top(), name.bottom() + 3.5);

    cell->setGapBetweenTexts(8);
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->subdetailTextLabel()->frame().top(), name.bottom() + 8) << "the metrics apply at the next layout";
}

TEST_F(JurvanCouponUserTableViewCellTest, OnlyADelegateHearsTheIcon)
{
    Cell *cell = shown(claimed(QStringLiteral("券"), 0, QStringLiteral("2002")));
    // A tap with no delegate set must simply pass. The list checked at the end holds the cell
    // once, so this first tap is not delivered later either.
    cell->handleMessageViewTap(nullptr);
    Listener listener;
    cell->setDelegate(&listener);
    cell->handleMessageViewTap(nullptr);
    EXPECT_EQ(listener.clicked, QList<JurvanCouponUserBaseTableViewCell *>{cell});
}
