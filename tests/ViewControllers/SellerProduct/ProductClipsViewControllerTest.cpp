/*
 * Drives the screen on which a seller applies for columns for one product or a batch, against the
 * sample server. A test pushes the screen, waits for the list of columns, taps rows and submits,
 * then checks the header, the ticks, the state of the submit button and the recorded requests. The
 * columns are cached in the shared JurvanAppStatus, which outlives a screen and decides whether
 * the next one asks for the full list.
 */
#include "ViewControllers/SellerProduct/SellerProductTestSupport.h"

#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanProduct.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/TableView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/Seller/SellerProduct/ProductClipsViewController.h"
#include "ViewControllers/Shared/Pickers/ColumnPickerViewCell.h"
#include "support/ScopedNow.h"

#include <QTimeZone>

namespace {

using Screen = ProductClipsViewController;

// The sample applications were made at this time (product 72102's was approved a day later).
const QDateTime kApplied = QDateTime::fromMSecsSinceEpoch(1717200000000, QTimeZone::utc());

class ProductClipsViewControllerTest : public sellertest::SellerProductScreenTest
{
protected:
    // The cache is shared by the whole process. Clearing it before and after each test keeps the
    // columns of one test from changing what the next one requests.
    ProductClipsViewControllerTest() { JurvanAppStatus::sharedInstance().productClips.clear(); }
    ~ProductClipsViewControllerTest() override { JurvanAppStatus::sharedInstance().productClips.clear(); }

    Screen *open(const QString &productId)
    {
        auto product = std::make_shared<JurvanProduct>();
        product->productId = productId;
        auto *screen = new Screen;
        screen->setProduct(product);
        return push(screen);
    }
    // Loaded: the reply has been read and the toast of loading has gone.
    bool loaded(Screen *screen)
    {
        // Needs at least one row, so it cannot succeed after a failed load; the tests of failures
        // wait for the toast instead.
        return waitUntil([&] { return screen->tableView()->numberOfRowsInSection(0) > 0 && toastText().isNull(); });
    }
    // Names come in the order of the rows, not in the order of ticking; the latter shows only in
    // the clipId that is sent.
    QStringList tickedRows(Screen *screen)
    {
        QStringList names;
        for (int row = 0; row < screen->tableView()->numberOfRowsInSection(0); ++row) {
            auto *cell = qobject_cast<ColumnPickerViewCell *>(screen->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, row)));
            if (cell && cell->highlight())
                names.append(cell->textLabel()->text());
        }
        return names;
    }
    // Calls the selection callback directly, so the row does not have to be visible.
    void tap(Screen *screen, int row)
    {
        screen->tableViewDidSelectRowAtIndexPath(screen->tableView(), pf::IndexPath(0, row));
    }
    // Two buttons stand in for each other, one active and one disabled. Checking both also catches
    // the case where both are shown or both hidden.
    bool submitIsActive(Screen *screen)
    {
        return !screen->confirmButton()->isHidden() && screen->disabledButton()->isHidden();
    }
    QString header(Screen *screen) { return screen->headerLabel()->text(); }
};

TEST_F(ProductClipsViewControllerTest, AnApprovedProductWaitsThirtyDaysAndALaterScreenUsesTheCachedColumns)
{
    ScopedNow now(kApplied.addDays(10));
    auto *screen = open(QStringLiteral("72102"));
    ASSERT_TRUE(loaded(screen));
    // With an empty cache the screen asks for the full list, which fills the cache for the second
    // screen below.
    EXPECT_EQ(requestsTo("product/listClips").last().param(QStringLiteral("all")), QStringLiteral("1"));
    EXPECT_EQ(header(screen), QStringLiteral("该商品已分类到：县城好物 特色农产"));
    EXPECT_EQ(tickedRows(screen), (QStringList {"县城好物", "特色农产"}));
    // Ten days after the application an approved product may not be submitted again yet.
    EXPECT_FALSE(submitIsActive(screen));
    EXPECT_EQ(screen->tableView()->numberOfRowsInSection(0), 5);
    EXPECT_EQ(screen->navigationBar()->frame().height(), screen->tableView()->frame().top());
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(&window(), {Screen::Title, QStringLiteral("限时团购"),
                                                                   QStringLiteral("提交")}));
    shot(QStringLiteral("product_clips_approved"));

    // A month and a day after the application, and from the cached list this time.
    ScopedNow later(kApplied.addDays(31));
    auto *again = open(QStringLiteral("72102"));
    ASSERT_TRUE(loaded(again));
    // This time the full list is not requested, so the five rows come from the cache.
    EXPECT_EQ(requestsTo("product/listClips").last().param(QStringLiteral("all")), QStringLiteral("0"));
    EXPECT_EQ(again->tableView()->numberOfRowsInSection(0), 5);
    EXPECT_TRUE(submitIsActive(again));
}

TEST_F(ProductClipsViewControllerTest, AnApplicationIsSentInTickingOrderAndShowsUnderReviewNextTime)
{
    auto *screen = open(QStringLiteral("72103")); // reviewed and refused: "限时团购" ticked
    ASSERT_TRUE(loaded(screen));
    EXPECT_EQ(header(screen), QStringLiteral("该商品已分类到：暂无分类栏目"));
    EXPECT_EQ(tickedRows(screen), QStringList {"限时团购"});
    // Row 1 is already ticked, so this tap takes the tick off. Rows 4 and 0 are then ticked in
    // that order.
    tap(screen, 1);
    tap(screen, 4);
    tap(screen, 0);
    EXPECT_EQ(tickedRows(screen), (QStringList {"县城好物", "手工小吃"}));
    screen->confirmProductClips();
    EXPECT_FALSE(submitIsActive(screen)) << "off while the application is on its way";
    EXPECT_TRUE(toastSays(Screen::SubmittedText));
    const auto sent = requestsTo("product/applyClip").last();
    EXPECT_EQ(sent.param(QStringLiteral("productId")), QStringLiteral("72103"));
    // Row 4 comes before row 0 here because it was ticked first, although tickedRows() lists them
    // the other way round.
    EXPECT_EQ(sent.param(QStringLiteral("clipId")), QStringLiteral("72052,121"));
    ASSERT_TRUE(waitUntil([&] { return top() != screen; })) << "leaves once the toast has gone";

    // A new screen has to learn of the application from the server, since the first one has been
    // left.
    auto *again = open(QStringLiteral("72103"));
    ASSERT_TRUE(loaded(again));
    EXPECT_EQ(header(again), QStringLiteral("该商品已分类到：正在审核，请耐心等待"));
    EXPECT_EQ(tickedRows(again), (QStringList {"县城好物", "手工小吃"}));
    // A product under review can still be submitted, for instance with other columns.
    EXPECT_TRUE(submitIsActive(again));
    shot(QStringLiteral("product_clips_under_review"));
}

TEST_F(ProductClipsViewControllerTest, NothingTickedAsksForAColumnAndSendsNothing)
{
    auto *screen = open(QStringLiteral("72104"));
    ASSERT_TRUE(loaded(screen));
    EXPECT_EQ(header(screen), QStringLiteral("该商品已分类到：暂无分类栏目"));
    EXPECT_TRUE(tickedRows(screen).isEmpty());
    // The button is active even without a tick; the missing choice is noticed on submitting, which
    // raises the alert before a request is made.
    EXPECT_TRUE(submitIsActive(screen));
    shot(QStringLiteral("product_clips_none"));
    screen->confirmProductClips();
    EXPECT_EQ(alertMessage(), Screen::NothingTickedText);
    EXPECT_TRUE(requestsTo("product/applyClip").isEmpty());
}

TEST_F(ProductClipsViewControllerTest, ARefusedApplicationKeepsTheTicksForARetry)
{
    auto *screen = open(QStringLiteral("72109"));
    ASSERT_TRUE(loaded(screen));
    tap(screen, 2);
    screen->confirmProductClips();
    EXPECT_TRUE(toastSays(Screen::SubmitFailedText));
    // The screen stays open after the refusal. The active button and the kept tick let the seller
    // submit again without choosing anew.
    EXPECT_EQ(top(), screen);
    EXPECT_TRUE(submitIsActive(screen));
    EXPECT_EQ(tickedRows(screen), QStringList {"生活服务"});
}

TEST_F(ProductClipsViewControllerTest, AFailedOrRefusedLoadLeavesNothingToSubmit)
{
    for (const auto kind : {sample::Fault::Kind::ServerError, sample::Fault::Kind::MalformedJson}) {
        // A server error and an unreadable reply must look the same to the seller: a toast, no
        // active button and the header for a product without columns.
        server.faults().inject(QStringLiteral("/api/product/listClips"), sample::Fault::of(kind));
        auto *screen = open(QStringLiteral("72101"));
        EXPECT_TRUE(toastSays(Screen::LoadFailedText));
        EXPECT_FALSE(submitIsActive(screen));
        EXPECT_EQ(header(screen), QStringLiteral("该商品已分类到：暂无分类栏目"));
    }
    // Without the faults, the next failure can come from the refused token alone.
    server.faults().clearAll();
    JurvanSDLibraryAccount::setToken(QStringLiteral("stale")); // refused with an error envelope
    auto *refused = open(QStringLiteral("72101"));
    EXPECT_TRUE(toastSays(Screen::LoadFailedText));
    EXPECT_FALSE(submitIsActive(refused));
    EXPECT_EQ(refused->tableView()->numberOfRowsInSection(0), 0);
}

TEST_F(ProductClipsViewControllerTest, ABatchWithCachedColumnsAsksNothingAndSendsAllItsIds)
{
    ProductClip farm;
    farm.clipId = QStringLiteral("72051");
    farm.clipName = QStringLiteral("特色农产");
    // Put into the cache before the screen is pushed, because the screen decides then whether it
    // has to load.
    JurvanAppStatus::sharedInstance().productClips = {std::make_shared<ProductClip>(farm)};
    auto *screen = new Screen;
    screen->setProductIds(QStringLiteral("72104,72105"));
    push(screen);
    // A batch has no single product whose standing could be loaded, and the columns are already
    // cached, so no request is needed.
    EXPECT_TRUE(requestsTo("product/listClips").isEmpty());
    EXPECT_EQ(header(screen), QStringLiteral("该商品已分类到：暂无分类栏目"));
    EXPECT_TRUE(submitIsActive(screen));
    tap(screen, 0);
    screen->confirmProductClips();
    EXPECT_TRUE(toastSays(Screen::SubmittedText));
    // The ids travel together as one comma-separated parameter, in the form in which they were
    // given to the screen.
    EXPECT_EQ(requestsTo("product/applyClip").last().param(QStringLiteral("productId")), QStringLiteral("72104,72105"));
}

} // namespace
