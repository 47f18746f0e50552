// Flash-sale pages before, during and after the sale, the group page with its split bar and the
// offer's line, and the discount-code popup, drawn at 320 × 568 from the sample server.
#include "ViewControllers/Commerce/TimedProductPagesTestSupport.h"

#include "Platform/UI/ScreenTexts.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/Commerce/BuyerGroupProductDetailViewController.h"
#include "ViewControllers/Commerce/ProductDetailImagesView.h"
#include "ViewControllers/Commerce/ProductDetailTimeIntervalCellView.h"
#include "ViewControllers/Commerce/ProductSharableIndicatorCellView.h"
#include "ViewControllers/Shared/Share/ShareGroupProductActionView.h"

namespace {

using timedtest::TimedProductPagesTest;
using Page = TimeLimitedBuyingProductDetailBaseViewController;

// Opens timed-sale pages at chosen ids, writes a picture of each state and checks the same screen
// for its texts and frames. The steps go the same way: bring the page to the state, write the
// shot, which also waits for the window to come to rest, then check. The group test carries one
// page through three shots, so its steps depend on their order.
const QString kFlashSalePage = QStringLiteral("BuyerFlashSaleProductDetailViewController");

class TimedProductPagesScreenshotTest : public TimedProductPagesTest
{
protected:
    ::testing::AssertionResult shows(const QStringList &texts)
    {
        // Searches the whole window, so texts on a popup or a bottom bar count as well as those in
        // the page.
        return uitest::showsTexts<RLBAttributedLabel>(&window(), texts);
    }
};

TEST_F(TimedProductPagesScreenshotTest, FlashSaleBeforeDuringAndAfter)
{
    const struct
    {
        const char *id;
        const char *shot;
        QStringList texts;
    } states[] = {
        {"9501", "flash-sale-before", {"距抢购开始仅剩", "想买人数12人", "提醒我"}},
        {"9502", "flash-sale-during", {"距抢购结束仅剩", "已抢", "10", "仅剩", "12", "立即购买"}},
        {"9503", "flash-sale-after", {"抢购已结束", "已结束", "已抢购20人", "折扣价购买"}},
    };
    for (const auto &state : states) {
        SCOPED_TRACE(state.id);
        Page *page = open<Page>(kFlashSalePage, QString::fromLatin1(state.id));
        ASSERT_TRUE(page);
        writeShot(QString::fromLatin1(state.shot));
        EXPECT_TRUE(shows(state.texts));
        const QRectF strip = page->countdownTimerCellView()->frame();
        EXPECT_EQ(strip.top(), page->imagesCellView()->frame().bottom()) << "right under the pictures";
        EXPECT_EQ(strip.width(), 320);
    }
}

TEST_F(TimedProductPagesScreenshotTest, GroupPageWithTheSplitBarTheOfferLineAndTheCodePopup)
{
    auto *page = open<BuyerGroupProductDetailViewController>(BuyerGroupProductDetailViewController::ClassName,
                                                             QStringLiteral("9511"));
    ASSERT_TRUE(page);
    // The share data comes separately from the product, and open() does not wait for it.
    ASSERT_TRUE(waitUntil([page] { return page->shareInfo() != nullptr; }));
    writeShot(QStringLiteral("group-product-split-bar"));
    EXPECT_TRUE(shows({"距拼团结束仅剩", "已参团:", "5", "还差:", "15成团", "立即购买"}));
    // Two halves of 160 fill the width of 320, and 519 + 49 reaches the bottom at 568.
    EXPECT_EQ(page->sharableBottomButton()->frame(), QRectF(0, 519, 160, 49));
    EXPECT_EQ(page->bottomButton()->frame(), QRectF(160, 519, 160, 49));

    const QRectF line = page->sharableCellView()->frame();
    // Scrolls the line to 120 below the top of the flow view, so that it is on screen for the
    // shot.
    page->flowView()->setContentOffset(QPointF(0, line.top() - 120));
    writeShot(QStringLiteral("group-product-offer-line"));
    EXPECT_TRUE(shows({"该商品支持分享获免单活动", "产地直发"}));
    EXPECT_EQ(line.width(), 320);
    // Apart from the indicator the line is 320 / 3.2 = 100 high; the tolerance takes up rounding.
    EXPECT_NEAR(line.height() - page->sharableCellView()->indicator()->frame().height(), 320 / 3.2, 0.01);

    // Takes the place of a choice in the share sheet; the handler is given no sheet here.
    page->shareActionViewDidSelectFriend(nullptr);
    writeShot(QStringLiteral("group-product-code-popup"));
    EXPECT_TRUE(shows({"我的优惠码是:YX8006", "用这个优惠码在", "杨梅团购（分享获免单）", "复制到粘贴板"}));
}

} // namespace
