/*
 * Checks the texts, size and layout of the bottom bar in the two shapes its constructors give it:
 * one with item count and total, one with total, discount and an invitation strip. Setting amounts
 * or invitations resizes the bar at once, so its own frame is read directly, while the tests call
 * layoutIfNeeded() before they read the frames of its subviews.
 */
#include "ViewControllers/Shared/FormCells/ConfirmBottomBar.h"

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/RichText/RLBAttributedLabel.h"

#include <QObject>

#include <cmath>

#include <gtest/gtest.h>

namespace {

// Label heights are rounded up to whole points before they are added, to match the bar's own
// height.
qreal textHeight(const QSizeF &size)
{
    return std::ceil(size.height());
}

TEST(ConfirmBottomBar, TheShopPagesBarShowsCountAndExactTotal)
{
    QObject page;
    int taps = 0;
    ConfirmBottomBar bar(QStringLiteral("确认下单"), &page, [&taps](pf::Control *) { ++taps; });
    // Only the corner is given; width and height start at zero and must be filled in by
    // setAmount().
    bar.setFrame(QRectF(0, 500, 0, 0));
    // 19.99 × 3 + 0.1 + 0.2, as the page's quantity table adds it.
    bar.setAmount(5, Money::fromCents(1999).times(3) + Money::fromCents(10) + Money::fromCents(20));
    EXPECT_EQ(bar.amountLabel()->text(), QStringLiteral("5件商品"));
    EXPECT_EQ(bar.priceLabel()->text(), QStringLiteral("总计: ￥60.27"));
    EXPECT_EQ(bar.button()->currentTitle(), QStringLiteral("确认下单"));
    EXPECT_EQ(bar.shareLabelContainer(), nullptr);

    const qreal content = textHeight(bar.amountLabel()->sizeThatFits({})) + textHeight(bar.priceLabel()->sizeThatFits({}));
    // Content under 30 gives the minimum of 45; otherwise 7.5 is added above and below, so content
    // of 36 gives 51.
    const qreal height = content < 30 ? 45 : content + 15;
    EXPECT_EQ(bar.frame(), QRectF(0, 500, pf::Screen::main().applicationFrame().width(), height))
        << "resized to its content, top-left corner kept";
    bar.layoutIfNeeded();
    // The button keeps 10 from the right edge and is centred vertically on a whole point: at
    // height 45, (45 - 30) / 2 = 7.5 rounds to 8.
    EXPECT_EQ(bar.button()->frame(), QRectF(bar.frame().width() - 10 - 140, std::round((height - 30) / 2), 140, 30));
    EXPECT_EQ(bar.button()->cornerRadius(), 15);
    EXPECT_EQ(bar.amountLabel()->frame().topLeft(), QPointF(19, 7.5));
    EXPECT_EQ(bar.priceLabel()->frame().bottom(), height - 7.5);
    EXPECT_EQ(bar.topSeparator()->frame(), QRectF(0, 0, bar.frame().width(), 0.5));

    bar.button()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    EXPECT_EQ(taps, 1);
}

TEST(ConfirmBottomBar, TheConfirmationBarShowsDiscountAndInvitationStrip)
{
    ConfirmBottomBar bar(QStringLiteral("确认下单"), true, false, nullptr, [](pf::Control *) {});
    EXPECT_EQ(bar.amountLabel(), nullptr);
    // A zero discount leaves the discount part out of the text altogether.
    bar.setTotal(Money::fromCents(5997), Money());
    EXPECT_EQ(bar.priceLabel()->text(), QStringLiteral("共计 59.97"));
    EXPECT_EQ(bar.frame().height(), 45);
    bar.setTotal(Money::fromCents(5997), Money::fromCents(500));
    EXPECT_EQ(bar.priceLabel()->text(), QStringLiteral("共计 59.97 优惠 5.00"));

    bar.setInviteCount(0, Money());
    EXPECT_TRUE(bar.shareLabelContainer()->isHidden()) << "nothing for 0 and 0";
    // A count above zero is enough to show the strip, even with no money to return.
    bar.setInviteCount(3, Money());
    EXPECT_FALSE(bar.shareLabelContainer()->isHidden());
    EXPECT_EQ(bar.shareStatLabel()->text(), QStringLiteral("累计邀请3人购买，团购结束后您本次拼团订单预计将返￥0.00"));
    // The strip adds 27 to the plain height: 45 + 27 = 72. The content and its separator move down
    // by the same 27.
    EXPECT_EQ(bar.frame().height(), 72);
    bar.layoutIfNeeded();
    EXPECT_EQ(bar.contentView()->frame().top(), 27);
    EXPECT_EQ(bar.topSeparator()->frame().top(), 27);
}

TEST(ConfirmBottomBar, AWidthOfZeroMeansTheScreensWidth)
{
    ConfirmBottomBar bar(QStringLiteral("确认下单"), nullptr, [](pf::Control *) {});
    EXPECT_EQ(bar.sizeThatFits(QSizeF(0, 0)).width(), pf::Screen::main().applicationFrame().width());
    EXPECT_EQ(bar.sizeThatFits(QSizeF(200, 0)).width(), 200);
}

} // namespace
