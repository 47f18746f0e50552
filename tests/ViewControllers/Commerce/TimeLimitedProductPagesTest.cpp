// The flash-sale pages against the sample server: each sale state, the reminder, the per-person
// limit, the refresh when a countdown ends and the ended sale's way to the retail page.
#include "ViewControllers/Commerce/TimedProductPagesTestSupport.h"

#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/FlashSaleProduct.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/UI/ScreenTexts.h"
#include "UICommon/Countdown/JurvanCountdownTimerTask.h"
#include "UICommon/Countdown/JurvanTimeIntervalView.h"
#include "UICommon/Countdown/TimeIntervalCellView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/Commerce/BuyerFlashSaleProductDetailViewController.h"
#include "ViewControllers/Commerce/BuyerGroupProductDetailViewController.h"
#include "ViewControllers/Commerce/BuyerProductDetailConfirmView.h"
#include "ViewControllers/Commerce/ProductConfirmQuantityView.h"
#include "ViewControllers/Commerce/ProductDetailImagesView.h"
#include "ViewControllers/Commerce/ProductDetailTimeIntervalCellView.h"
#include "ViewControllers/Commerce/ProductPriceStatusCellView.h"
#include "ViewControllers/Commerce/ProductReviewsCommentsSegmentedView.h"
#include "ViewControllers/Commerce/ProductReviewsCommentsView.h"
#include "UICommon/Segmented/JurvanSegmentedView.h"
#include "ViewControllers/Commerce/ProductSaleInfoView.h"
#include "ViewControllers/Commerce/ProductSellerInfoCellView.h"
#include "ViewControllers/Commerce/ProductStatusIndicatorsCellView.h"

#include <QJsonObject>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using timedtest::TimedProductPagesTest;
using Page = TimeLimitedBuyingProductDetailBaseViewController;

// Opens flash-sale and group-buy pages by product id and checks how the sale's phase, the buyer's
// taps and the running countdown change what they show. The server's replies drive a page: a
// fetched record sets the mask, the strip, the button and the countdown, and the end of a
// countdown leads to another fetch. Tests act through the page's own controls or call its reply
// handlers directly, then wait for a recorded request or a changed text before checking. Two tests
// take over the timer, and one of them also the clock; they hand back what they took at their end.
const QString kFlash = QStringLiteral("BuyerFlashSaleProductDetailViewController");
const QString kGroup = QStringLiteral("BuyerGroupProductDetailViewController");

// A hidden mask gives a null string, whatever text its label still holds.
QString maskOf(Page *page)
{
    const pf::Label *mask = page->imagesCellView()->maskLabel();
    return mask->isHidden() ? QString() : mask->text();
}

TEST_F(TimedProductPagesTest, EachSaleStateShowsItsMaskStripAndButton)
{
    // A null mask stands for no mask at all: the strip's end label is expected to be hidden
    // exactly in those rows, which is why they say QString() and not an empty literal.
    const struct
    {
        const char *id;
        const QString &page;
        QString mask;
        bool counting;
        QString button;
        bool enabled;
    } cases[] = {
        {"9501", kFlash, QString(), true, "提醒我", true},
        {"9502", kFlash, QString(), true, "立即购买", true},
        {"9503", kFlash, "抢购已结束", false, "折扣价购买", true},
        {"9504", kFlash, "该商品已售罄", false, "提醒我", false},
        {"9512", kGroup, QString(), true, "立即购买", true},
        {"9514", kGroup, "团购已结束", false, "立即购买", false},
        {"8010", kGroup, QString(), true, "提醒我", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        Page *page = open<Page>(c.page, QString::fromLatin1(c.id));
        ASSERT_TRUE(page);
        EXPECT_EQ(maskOf(page), c.mask);
        ProductDetailTimeIntervalCellView *strip = page->countdownTimerCellView();
        const QList<pf::View *> &flow = page->cellViews();
        EXPECT_EQ(flow.indexOf(strip), flow.indexOf(page->imagesCellView()) + 1) << "the strip follows the pictures";
        EXPECT_FALSE(flow.contains(page->saleInfoCellView()));
        EXPECT_EQ(strip->endIndicatorLabel()->isHidden(), c.mask.isNull());
        EXPECT_EQ(strip->timeIntervalCellView()->task() != nullptr, c.counting);
        EXPECT_EQ(page->bottomButton()->title(pf::Control::Normal), c.button);
        EXPECT_EQ(page->bottomButton()->isEnabled(), c.enabled);
    }
}

TEST_F(TimedProductPagesTest, TheReminderGoesOnAndOffAtTheServerAndCountsTheWaitingBuyer)
{
    auto *page = open<Page>(kFlash, QStringLiteral("9501"));
    ASSERT_TRUE(page);
    const auto amountLine = [page] {
        return page->countdownTimerCellView()->priceStatusCellView()->detailTextLabel()->text();
    };
    EXPECT_EQ(amountLine(), QStringLiteral("想买人数12人"));

    tap(page->bottomButton());
    // The request is waited for first, because its parameters are read from the server's record of
    // it; the alert comes later, with the reply.
    ASSERT_TRUE(waitUntil([&] { return countTo("/api/product/requestNotice") == 1; }));
    EXPECT_EQ(lastParam("/api/product/requestNotice", "productId"), QStringLiteral("9501"));
    EXPECT_EQ(lastParam("/api/product/requestNotice", "action"), QStringLiteral("1"));
    ASSERT_TRUE(waitUntil([&] { return alertMessages().contains(QStringLiteral("您已成功订阅提醒")); }));
    EXPECT_EQ(page->bottomButton()->title(pf::Control::Normal), QStringLiteral("取消提醒"));
    EXPECT_TRUE(page->bottomButton()->isEnabled());
    EXPECT_EQ(amountLine(), QStringLiteral("想买人数13人"));

    tap(page->bottomButton());
    ASSERT_TRUE(waitUntil([&] { return countTo("/api/product/requestNotice") == 2; }));
    EXPECT_EQ(lastParam("/api/product/requestNotice", "action"), QStringLiteral("0"));
    ASSERT_TRUE(waitUntil([&] { return page->bottomButton()->title(pf::Control::Normal) == QStringLiteral("提醒我"); }));
    EXPECT_EQ(amountLine(), QStringLiteral("想买人数12人"));

    // Cancelling with nobody waiting stays at 0; a refusal shows the server's words and changes nothing.
    page->timeLimitedProduct()->setRenderGroupWantAmount(0);
    // These replies are made up and handed straight to the handler, so no request is sent; the
    // false says the reminder was being switched off, which would otherwise take 0 down to -1.
    page->didRequestNotice(ReplyVerdict(QJsonObject{{"code", 0}}, std::nullopt), false, "ok", "failed");
    EXPECT_EQ(page->timeLimitedProduct()->renderGroupWantAmount(), 0);
    page->didRequestNotice(ReplyVerdict(QJsonObject{{"code", 1}, {"message", "操作无效"}}, std::nullopt), true, "ok", "failed");
    EXPECT_EQ(toastText(), QStringLiteral("操作无效"));
    EXPECT_FALSE(page->timeLimitedProduct()->renderGroupNoticeRequested());
    // A reply with a transport error and no body has no message of its own, so the toast shows the
    // failure text passed in.
    page->didRequestNotice(ReplyVerdict(QJsonValue(), pf::Error(QStringLiteral("net"), -1)), true, "ok", "申请失败");
    EXPECT_EQ(toastText(), QStringLiteral("申请失败"));
}

TEST_F(TimedProductPagesTest, TheLimitPerBuyerComesAfterTheStock)
{
    auto *page = open<Page>(kFlash, QStringLiteral("9502"));
    ASSERT_TRUE(page);
    // The cast gives access to the limit and the stock of the very record the page holds, so the
    // changes below reach the page without a fetch.
    auto product = std::dynamic_pointer_cast<FlashSaleProduct>(page->product());
    ASSERT_TRUE(product);
    const struct
    {
        qint32 limit;
        qint32 stock;
        qint64 quantity;
        QString prompt;
    } cases[] = {
        {2, 10, 3, "限购商品最多购买2件: 限时抢购：双人面套餐（午市场）"},
        {2, 2, 3, "超过库存数量"},
        {2, 10, 2, QString()},
        {0, 10, 9, QString()},
    };
    for (const auto &c : cases) {
        product->groupLimit = c.limit;
        product->stock = c.stock;
        bool beyond = false;
        QString prompt;
        // With limit 2 and stock 2, a quantity of 3 breaks both rules and the stock prompt wins;
        // with stock 10 the limit prompt appears. Exactly 2 passes, and a limit of 0 sets no
        // bound, so 9 out of 10 passes too.
        page->getSelectedCount(c.quantity, *product, &beyond, &prompt);
        EXPECT_EQ(beyond, !c.prompt.isNull()) << c.limit << "/" << c.stock << "/" << c.quantity;
        EXPECT_EQ(prompt, c.prompt);
    }

    // The last row left the limit at 0; it must be 2 again, and below the stock, for the sheet to
    // show a limit.
    product->groupLimit = 2;
    product->stock = 12;
    tap(page->bottomButton());
    ASSERT_TRUE(page->presentingConfirmView());
    EXPECT_EQ(page->presentingConfirmView()->quantityView()->limitedQuantity(), 2) << "the sheet is limited too";
}

// The page opened with a stale record fetches it at once; when the countdown to the start ends
// the page fetches again and the server's clock has moved the sale on.
TEST_F(TimedProductPagesTest, TheEndOfACountdownFetchesTheSaleInItsNextState)
{
    // Clock and timer are frozen before the page exists, so its countdown cannot lose a second
    // while the replies are awaited.
    pf::Clock::setFixedTime(QDateTime::fromSecsSinceEpoch(1'717'200'000));
    pf::Timer::setManualTime(true);
    // The name and the 999 seconds differ from what the server sends, so a value left over from
    // this record would show.
    auto stale = FlashSaleProduct::fromDictionary(QJsonObject{
        {"id", "9505"}, {"type", 1}, {"name", "旧的"}, {"groupStatus", 1}, {"remainSeconds", 999}, {"stock", 20}});
    ScreenRequest request;
    request.className = kFlash;
    // Here the page starts from a record rather than an id, which open() does not do, so the steps
    // are written out.
    request.initializer = ScreenRequest::Initializer::WithProduct;
    request.record = stale;
    auto made = ViewControllerRegistry::make({request});
    auto *page = qobject_cast<Page *>(made.release());
    ASSERT_TRUE(page);
    stack = new JurvanNavigationController(new pf::ViewController);
    showRoot(stack);
    stack->pushViewController(page, false);
    // The page has a product from the start, so the wait is for a new name and not for a product.
    ASSERT_TRUE(waitUntil([&] { return page->product()->renderName() != QStringLiteral("旧的"); }));
    uitest::settle();
    TimeIntervalCellView *countdown = page->countdownTimerCellView()->timeIntervalCellView();
    EXPECT_EQ(countdown->timeInterval(), 5) << "the server's seconds, not the list's";
    EXPECT_EQ(countdown->textLabel()->text(), QStringLiteral("距抢购开始仅剩"));

    // The server moves on first: the timer's step ends the countdown and sets off a fetch, which
    // must already be answered with the running sale.
    server.clock().advance(5);
    pf::Timer::advance(5000ms);
    ASSERT_TRUE(waitUntil([&] { return countTo("/api/product/info") == 2; }));
    ASSERT_TRUE(waitUntil([&] { return page->timeLimitedProduct()->renderGroupStatus() == 2; }));
    uitest::settle();
    EXPECT_EQ(countdown->textLabel()->text(), QStringLiteral("距抢购结束仅剩"));
    EXPECT_EQ(countdown->timeInterval(), 3600);
    EXPECT_EQ(page->bottomButton()->title(pf::Control::Normal), QStringLiteral("立即购买"));
    EXPECT_FALSE(page->countdownTimerCellView()->priceStatusCellView()->statusIndicator()->isHidden());

    stack->popViewController(false);
    uitest::settle();
    EXPECT_EQ(JurvanCountdownTimer::sharedInstance().runningTaskCount(), 0) << "leaving the page stops its countdown";
    // Both settings are static and outlive the page; the destructor of TimedProductPagesTest does
    // not reset them.
    pf::Timer::setManualTime(false);
    pf::Clock::useSystemTime();
}

// A reload for the record it counts from (the reviews tabs changing the panel's height) leaves
// the countdown where it is; only a fetched record restarts it from the server's seconds.
TEST_F(TimedProductPagesTest, SwitchingTheReviewsTabsKeepsTheCountdownGoing)
{
    pf::Timer::setManualTime(true);
    auto *page = open<Page>(kGroup, QStringLiteral("9513")); // 7200 s to the start
    ASSERT_TRUE(page);
    TimeIntervalCellView *countdown = page->countdownTimerCellView()->timeIntervalCellView();
    const auto shownTime = [&] {
        QStringList boxes;
        for (const JurvanTimeIntervalItem &item : countdown->timeIntervalView()->items())
            boxes.append(item.timeString);
        return boxes.join(QLatin1Char(' '));
    };
    // 7200 s less 10 s is 7190 s, which is 1 h 59 min 50 s.
    pf::Timer::advance(10000ms);
    uitest::settle();
    EXPECT_EQ(shownTime(), QStringLiteral("00 01 59 50"));
    const auto task = countdown->task();

    JurvanSegmentedView *tabs = page->reviewsCommentsCellView()->segmentedView();
    // The tabs' scroll callback is called directly, to one row and back, and neither change may
    // move the time or swap the task.
    for (int row : {1, 0}) {
        tabs->jurvanSimpleScrollViewDidSelectItemAtIndexPath(tabs->scrollView(), pf::IndexPath(0, row));
        uitest::settle();
        EXPECT_EQ(shownTime(), QStringLiteral("00 01 59 50")) << row;
        EXPECT_EQ(countdown->task(), task);
    }
    // A countdown that stood still would have passed the loop above; one more second has to take
    // 50 to 49.
    pf::Timer::advance(1000ms);
    uitest::settle();
    EXPECT_EQ(shownTime(), QStringLiteral("00 01 59 49"));

    page->pullTableViewToRefresh();
    // The request is counted before its reply is in use, so the wait also asks for the refresh to
    // be over.
    ASSERT_TRUE(waitUntil([&] { return countTo("/api/product/info") == 2 && !page->isRefreshing(); }));
    uitest::settle();
    EXPECT_NE(countdown->task(), task) << "a refetch starts from the server's seconds";
    stack->popViewController(false);
    uitest::settle();
    pf::Timer::setManualTime(false);
}

// A flash sale of a street shop comes with its shop: the seller block names the owner and shows
// the sales and the rating of the product's record, and nothing is asked of "order/item".
TEST_F(TimedProductPagesTest, AStreetShopsFlashSaleShowsItsSeller)
{
    auto *page = open<Page>(kFlash, QStringLiteral("9701"));
    ASSERT_TRUE(page);
    // open() waits for the product and the cells but not for the shop.
    ASSERT_TRUE(waitUntil([&] { return page->shop() != nullptr; }));
    uitest::settle();
    const QStringList texts = uitest::visibleTexts<RLBAttributedLabel>(page->sellerInfoCellView());
    ASSERT_EQ(texts.size(), 3) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(texts.at(0), QStringLiteral("商家信息"));
    EXPECT_FALSE(texts.at(1).isEmpty()) << "the owner's name";
    EXPECT_TRUE(texts.at(2).contains(QStringLiteral("12单"))) << texts.at(2).toStdString();
    EXPECT_TRUE(texts.at(2).contains(QStringLiteral("评分 4.5分"))) << texts.at(2).toStdString();
    EXPECT_EQ(countTo("/api/order/item"), 0);
}

TEST_F(TimedProductPagesTest, AnEndedFlashSaleOpensItsRetailProduct)
{
    auto *page = open<Page>(kFlash, QStringLiteral("9503"));
    ASSERT_TRUE(page);
    tap(page->bottomButton());
    auto *retail = qobject_cast<BuyerProductDetailViewController *>(stack->topViewController());
    ASSERT_TRUE(retail);
    // The cast could also accept the flash-sale page itself, so the top page has to be another
    // one.
    EXPECT_NE(retail, page);
    ASSERT_TRUE(retail->product());
    // The retail product has its own id, 8003 rather than 9503, and type 0 where the stale
    // flash-sale record above has type 1.
    EXPECT_EQ(retail->product()->renderProductId(), QStringLiteral("8003"));
    EXPECT_EQ(retail->product()->renderType(), 0);
}

} // namespace
