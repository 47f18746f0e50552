// The countdown strip of time-limited products: what each sale status shows on either side.
#include "UICommon/FormsTestSupport.h"

#include "Core/Model/FlashSaleProduct.h"
#include "Core/Model/GroupProduct.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Countdown/JurvanCountdownTimer.h"
#include "UICommon/Countdown/JurvanTimeIntervalView.h"
#include "UICommon/Countdown/TimeIntervalCellView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/Commerce/ProductDetailTimeIntervalCellView.h"
#include "ViewControllers/Commerce/ProductPriceStatusCellView.h"
#include "ViewControllers/Commerce/ProductStatusIndicatorsCellView.h"

#include <QJsonObject>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using Strip = ProductDetailTimeIntervalCellView;

// Expected on the price side only while the sale runs and the reload's second argument is true.
// The same product reloaded with false goes back to white.
const QColor kBuyColor(249, 135, 0);

// Goes through fromDictionary, so the strip gets a product parsed from JSON fields. Both second
// counts are 3, so a countdown on this product shows 3 and a single 3000 ms advance brings it to
// its end.
std::shared_ptr<GroupProduct> groupProduct(qint32 status, qint32 sold, qint32 unpaid, qint32 groupAmount)
{
    return GroupProduct::fromDictionary(QJsonObject{{"id", "9501"},
                                                    {"type", 2},
                                                    {"name", "杨梅团购"},
                                                    {"groupPrice", "68.00"},
                                                    {"regularPrice", "98.00"},
                                                    {"groupStatus", status},
                                                    {"groupSellAmount", sold},
                                                    {"groupUnpayAmount", unpaid},
                                                    {"groupMinAmount", groupAmount},
                                                    {"endSeconds", 3},
                                                    {"remainSeconds", 3}});
}

// The sold amount is fixed at 8, which the first chip must show. The two second counts differ, 600
// and 7200, so the countdown's value tells which of them the strip took: a waiting sale must show
// 600.
std::shared_ptr<FlashSaleProduct> flashProduct(qint32 status, qint32 want, qint32 stock)
{
    return FlashSaleProduct::fromDictionary(QJsonObject{{"id", "9510"},
                                                        {"type", 1},
                                                        {"name", "双人面套餐"},
                                                        {"groupPrice", "29.90"},
                                                        {"regularPrice", "42.00"},
                                                        {"groupStatus", status},
                                                        {"groupWantAmount", want},
                                                        {"groupSellAmount", 8},
                                                        {"stock", stock},
                                                        {"remainSeconds", 600},
                                                        {"endSeconds", 7200}});
}

// Joins each chip's two parts with a bar so that one list comparison checks the texts, their
// split, their number and their order. A chip with no detail keeps its bar, as in "已成团|".
QStringList chipTexts(const QList<ProductStatusIndicator> &chips)
{
    QStringList texts;
    for (const ProductStatusIndicator &chip : chips)
        texts << chip.text + QLatin1Char('|') + chip.detailText;
    return texts;
}

// Stands in for the page as the strip's delegate and counts the reported ends, so a test can tell
// one report from two.
class StopCounter : public CountdownTimerCellViewDelegate
{
public:
    void countdownTimerCellViewDidStop(ProductDetailTimeIntervalCellView *) override { ++stops; }
    int stops = 0;
};

// Each test gets a fresh strip, but the countdown timer, the manual time switch and the clock are
// shared by the whole program, which is why the fixture puts them back itself.
class ProductDetailTimeIntervalCellViewTest : public FormsTest
{
protected:
    // Runs after a failed assertion too, so fixed time or a running task doesn't leak into the
    // next test. The body runs before the strip member is destroyed, so the tasks are removed
    // while the strip still exists.
    ~ProductDetailTimeIntervalCellViewTest() override
    {
        JurvanCountdownTimer::sharedInstance().removeAllTasks();
        pf::Timer::setManualTime(false);
        pf::Clock::useSystemTime();
    }

    // Starts at a 60 point height; the layout test replaces this frame with the fitted size before
    // it compares positions.
    Strip strip{QRectF(0, 0, 320, 60)};
};

// Calls the static lookups alone, without a product or the strip. Each row pairs a status with a
// type, but only the caption takes the type; the four colours come from the status.
TEST_F(ProductDetailTimeIntervalCellViewTest, CaptionAndColoursFollowTheStatus)
{
    const QColor white(Qt::white);
    // Statuses 0 and 1 share the colours of a sale yet to start, 2 has those of a running one, and
    // 3 and -1 both get the ended look without a caption. Types 1 and 2 have their own wording; 0
    // and 7 stand for other types and get the general caption that ends in a colon.
    const struct
    {
        qint32 status;
        qint32 type;
        QString caption;
        QColor captionColor, background, digits, units;
    } cases[] = {
        {0, 1, "距抢购开始仅剩", white, formstest::skin("f"), formstest::skin("a"), white},
        {1, 2, "距拼团开始仅剩", white, formstest::skin("f"), formstest::skin("a"), white},
        {1, 0, "距离开始仅剩：", white, formstest::skin("f"), formstest::skin("a"), white},
        {2, 1, "距抢购结束仅剩", QColor(207, 113, 2), QColor(251, 237, 110), white, QColor(116, 69, 32)},
        {2, 7, "距离结束仅剩：", QColor(207, 113, 2), QColor(251, 237, 110), white, QColor(116, 69, 32)},
        {3, 2, QString(), white, formstest::skin("b"), formstest::skin("a"), white},
        {-1, 2, QString(), white, formstest::skin("b"), formstest::skin("a"), white},
    };
    for (const auto &c : cases) {
        // An empty QString equals a null one, so the last two rows accept either as no caption.
        EXPECT_EQ(Strip::timeIntervalViewTitleOfStatus(c.status, c.type), c.caption) << c.status << "/" << c.type;
        EXPECT_EQ(Strip::timeIntervalViewTitleColorOfStatus(c.status), c.captionColor) << c.status;
        EXPECT_EQ(Strip::timeIntervalViewBackgroundColorOfStatus(c.status), c.background) << c.status;
        EXPECT_EQ(Strip::timeColorOfStatus(c.status), c.digits) << c.status;
        EXPECT_EQ(Strip::unitColorOfStatus(c.status), c.units) << c.status;
    }
    // Before the start the number is of people who want to buy, from status 2 on it is of items
    // sold. Status 9 is outside the known ones and falls back to the bare count, 12人.
    const std::pair<qint32, QString> amounts[] = {
        {0, "想买人数12人"}, {1, "想买人数12人"}, {2, "12件已售"}, {3, "12件已售"}, {9, "12人"}};
    for (const auto &[status, text] : amounts)
        EXPECT_EQ(Strip::textOfStatus(status, 12), text) << status;
}

// Reserved but unpaid places count as joined: 3 paid and 2 unpaid make 5, which leaves 20 - 5 = 15
// to go.
TEST_F(ProductDetailTimeIntervalCellViewTest, ChipsCountPaidAndUnpaidBuyersAndTheGroupFormsAtItsSize)
{
    EXPECT_EQ(chipTexts(Strip::priceStatusIndicatorsOfProduct(*groupProduct(2, 3, 2, 20))),
              (QStringList{"已参团:|5", "还差:|15成团"}));
    // 15 + 5 is exactly the group size of 20, the first count at which the group is formed. The
    // chip for the missing buyers then gives way to the one for a formed group, which has no
    // number.
    const QList<ProductStatusIndicator> formed = Strip::priceStatusIndicatorsOfProduct(*groupProduct(2, 15, 5, 20));
    EXPECT_EQ(chipTexts(formed), (QStringList{"已参团:|20", "已成团|"}));
    // Must be an ASSERT: std::get throws when the variant holds something else, so the test has to
    // stop here first.
    ASSERT_TRUE(std::holds_alternative<pf::Image>(formed.last().image));
    EXPECT_FALSE(std::get<pf::Image>(formed.last().image).isNull()) << "the formed group's icon ships";
    // A flash sale has no group size; its chips are the 8 sold and the stock of 12 that is left.
    EXPECT_EQ(chipTexts(Strip::priceStatusIndicatorsOfProduct(*flashProduct(2, 0, 12))),
              (QStringList{"已抢|8", "仅剩|12"}));
}

// Takes one strip through waiting, running and ended, so each reload must also undo what the state
// before it showed or hid. The two sides are loaded by separate calls, and both are needed for a
// full change of state.
TEST_F(ProductDetailTimeIntervalCellViewTest, EachStateFillsBothSides)
{
    const auto waiting = flashProduct(1, 12, 20);
    strip.reloadPriceStatusWithProduct(*waiting, true);
    strip.reloadTimeIntervalWithProduct(*waiting, true);
    ProductPriceStatusCellView *price = strip.priceStatusCellView();
    EXPECT_EQ(price->backgroundColor(), QColor(Qt::white));
    EXPECT_EQ(price->detailTextLabel()->text(), QStringLiteral("想买人数12人"));
    EXPECT_TRUE(price->statusIndicator()->isHidden());
    EXPECT_FALSE(strip.timeIntervalCellView()->isHidden());
    EXPECT_TRUE(strip.endIndicatorLabel()->isHidden());
    EXPECT_EQ(strip.timeIntervalCellView()->textLabel()->text(), QStringLiteral("距抢购开始仅剩"));
    // Reads the label anew on each call, so the same lambda serves after later reloads. It looks
    // at the first run only and needs a caption that isn't empty, because first() requires an
    // element.
    const auto captionColour = [this] {
        return strip.timeIntervalCellView()->textLabel()->attributedText().runs().first().attributes.value(
            AttributedText::ForegroundColorAttribute).value<QColor>();
    };
    EXPECT_EQ(captionColour(), QColor(Qt::white)) << "the caption is drawn in its status colour";
    EXPECT_EQ(strip.timeIntervalCellView()->timeInterval(), 600) << "to the start";

    // With 3 sold, none unpaid and a group of 20, the second chip must say 17. The chips now take
    // the place of the plain amount text.
    const auto running = groupProduct(2, 3, 0, 20);
    strip.reloadPriceStatusWithProduct(*running, true);
    strip.reloadTimeIntervalWithProduct(*running, true);
    EXPECT_EQ(price->backgroundColor(), kBuyColor);
    EXPECT_TRUE(price->detailTextLabel()->isHidden());
    EXPECT_FALSE(price->statusIndicator()->isHidden());
    EXPECT_EQ(chipTexts(price->statusIndicator()->indicators()), (QStringList{"已参团:|3", "还差:|17成团"}));
    EXPECT_EQ(strip.timeIntervalCellView()->timeInterval(), 3) << "to the end";
    EXPECT_EQ(captionColour(), QColor(207, 113, 2));
    EXPECT_EQ(strip.timeIntervalCellView()->timeBackgroundColor(), QColor(116, 69, 32)) << "boxes take the unit colour";

    // The product still has status 2; only the flag changes. False outweighs the status: the price
    // side turns white with a plain count, and the end label replaces the countdown.
    strip.reloadPriceStatusWithProduct(*running, false);
    strip.reloadTimeIntervalWithProduct(*running, false);
    EXPECT_EQ(price->backgroundColor(), QColor(Qt::white));
    EXPECT_EQ(price->detailTextLabel()->text(), QStringLiteral("已参团3人"));
    EXPECT_TRUE(strip.timeIntervalCellView()->isHidden());
    EXPECT_FALSE(strip.endIndicatorLabel()->isHidden());
    EXPECT_EQ(strip.endIndicatorLabel()->text(), QStringLiteral("已结束"));
    EXPECT_EQ(strip.endIndicatorLabel()->backgroundColor(), formstest::skin("b"));
}

// The countdown gets the width it asks for and the price side gets the rest. The end label has the
// same frame as the countdown, so swapping one for the other moves nothing.
TEST_F(ProductDetailTimeIntervalCellViewTest, TheCountdownTakesARightSliceTheEndLabelShares)
{
    const auto running = groupProduct(2, 3, 0, 20);
    strip.reloadPriceStatusWithProduct(*running, true);
    strip.reloadTimeIntervalWithProduct(*running, true);
    const QSizeF countdown = strip.timeIntervalCellView()->sizeThatFits(QSizeF(0, 0));
    const QSizeF fit = strip.sizeThatFits(QSizeF(0, 0));
    EXPECT_EQ(fit.width(), 320) << "the screen's width for 0";
    // The price side is measured at the width left beside the countdown, not at the full 320,
    // since its height can depend on that width. The taller side sets the height of the strip.
    EXPECT_EQ(fit.height(), std::max(countdown.height(),
                                     strip.priceStatusCellView()->sizeThatFits(QSizeF(320 - countdown.width(), 0)).height()));
    // The fitted size has to be set and laid out before the frames below are read; they would
    // otherwise still belong to the 320 × 60 start.
    strip.setFrame(QRectF(QPointF(), fit));
    strip.layoutIfNeeded();
    EXPECT_EQ(strip.timeIntervalCellView()->frame(), QRectF(320 - countdown.width(), 0, countdown.width(), fit.height()));
    EXPECT_EQ(strip.endIndicatorLabel()->frame(), strip.timeIntervalCellView()->frame());
    EXPECT_EQ(strip.priceStatusCellView()->frame(), QRectF(0, 0, 320 - countdown.width(), fit.height()));
}

// Fixed clock and manual timers are set before the countdown is loaded and started, so the end
// comes from advance() alone and not from how fast the test runs.
TEST_F(ProductDetailTimeIntervalCellViewTest, TheEndOfTheCountdownReachesThePageOnce)
{
    pf::Clock::setFixedTime(QDateTime::fromSecsSinceEpoch(1'717'200'000));
    pf::Timer::setManualTime(true);
    StopCounter page;
    strip.setDelegate(&page);
    const auto running = groupProduct(2, 3, 0, 20);
    strip.reloadTimeIntervalWithProduct(*running, true);
    strip.startCounting();
    // Started a second time on purpose: the strip must keep a single task in the shared timer.
    strip.startCounting();
    EXPECT_EQ(JurvanCountdownTimer::sharedInstance().runningTaskCount(), 1);
    pf::Timer::advance(3000ms);
    EXPECT_EQ(page.stops, 1);
    // Another full 3 seconds pass after the end, and the count must stay at 1: the end is reported
    // once, not on every later tick.
    pf::Timer::advance(3000ms);
    EXPECT_EQ(page.stops, 1);

    // The strip is a fixture member and outlives the local page, so it must not keep a pointer to
    // it. The restart then runs through an end with nobody to tell.
    strip.setDelegate(nullptr);
    strip.startCounting();
    pf::Timer::advance(3000ms);
    EXPECT_EQ(page.stops, 1) << "without a delegate the end is ignored";
}

} // namespace
