// The one-time tooltip strip: its height from its text, one shared strip wherever it is shown, the
// close button taking it away, and the remembered flags.
#include "ViewControllers/FrameTestSupport.h"

#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UI/Controls/Button.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/Commerce/TooltipCellView.h"
#include "support/WaitUntil.h"

#include <cmath>

namespace {

// Checks the tooltip strip on its own: its size from its text, the move of the one shared strip
// between two parents, and the flag kept per key in the user defaults. The shared strip and the
// flags last beyond one test, so the last test clears the key it sets.
TEST(TooltipCellViewTest, ItsHeightIsTheTextsPlusTheInsetsAndNoneWithoutText)
{
    TooltipCellView tip;
    EXPECT_EQ(tip.sizeThatFits(QSizeF()), QSizeF(320, 0));
    tip.textLabel()->setText(QStringLiteral("为了给您更准确的排序，仅计算在线支付的订单"));
    // The text wraps within 304, the 320 less 16 of insets, and the same 16 is added to the height
    // below.
    const qreal line = std::ceil(tip.textLabel()->sizeThatFits(QSizeF(320 - 16, 1e6)).height());
    EXPECT_GT(line, 0);
    EXPECT_EQ(tip.sizeThatFits(QSizeF(0, 0)), QSizeF(320, line + 16));
    EXPECT_EQ(tip.accessorySize(), QSizeF(44, 44));
}

TEST(TooltipCellViewTest, OneSharedStripMovesBetweenViewsAndItsCloseButtonTakesItAway)
{
    pf::View first(QRectF(0, 0, 320, 568));
    pf::View second(QRectF(0, 0, 320, 568));
    TooltipCellView::showWithText(QStringLiteral("提示"), &first, QPointF(0, 64));
    TooltipCellView *tip = TooltipCellView::sharedInstance();
    TooltipCellView::showWithText(QStringLiteral("提示"), &second, QPointF(0, 104));
    EXPECT_EQ(TooltipCellView::sharedInstance(), tip);
    EXPECT_EQ(tip->superview(), &second);
    EXPECT_EQ(first.findChildren<TooltipCellView *>().size(), 0);
    EXPECT_EQ(tip->frame().topLeft(), QPointF(0, 104));

    tip->accessoryButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    // Waited for, since the strip need not be gone when the tap returns.
    EXPECT_TRUE(waitUntil([tip] { return !tip->superview(); }));
}

TEST(TooltipCellViewTest, TheShownFlagIsKeptPerKey)
{
    const QString key = QStringLiteral("TooltipCellViewTestKey");
    // The key must start unset, so the test relies on its last line having cleared it in an
    // earlier run.
    EXPECT_FALSE(TooltipCellView::hasShowForKey(key));
    TooltipCellView::setHasShown(true, key);
    EXPECT_TRUE(TooltipCellView::hasShowForKey(key));
    EXPECT_TRUE(pf::UserDefaults::standardUserDefaults().boolForKey(key)) << "in the stored defaults";
    EXPECT_FALSE(TooltipCellView::hasShowForKey(QStringLiteral("CommercialColumnTooltipUserDefaulsKey2")));
    TooltipCellView::setHasShown(false, key);
}

} // namespace
