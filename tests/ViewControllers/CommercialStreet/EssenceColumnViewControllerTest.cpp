// The featured page of the commercial street against the sample portal: the cards under the
// headlines and the strip of street columns, the grid of all columns and the column opened in
// its place, a failed refresh that keeps the rows, and the card's countdown across reuse. Drawn
// offscreen at 320 × 568 to build/tests/screenshots/.
#include "ViewControllers/PersonalDetail/MessagesListTestSupport.h"

#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanProduct.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScreenTexts.h"
#include "UICommon/Countdown/TimeIntervalCellView.h"
#include "UICommon/Labels/JurvanActionLabel.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Scrolling/JurvanFocusImageView.h"
#include "ViewControllers/CommercialStreet/EssenceBaseViewTableViewCell.h"
#include "ViewControllers/CommercialStreet/EssenceColumnViewController.h"
#include "ViewControllers/CommercialStreet/EssenceImageCellView.h"
#include "ViewControllers/CommercialStreet/EssenceRecommendedCellView.h"
#include "ViewControllers/CommercialStreet/EssenceTimeIntervalCellView.h"
#include "ViewControllers/CommercialStreet/EssenceTypesView.h"
#include "ViewControllers/CommercialStreet/EssenceUserInfoCellView.h"
#include "ViewControllers/CommercialStreet/StreetColumnsViewController.h"
#include "ViewControllers/ScreenHandOffs/UserHomeOpening.h"

namespace {

using Screen = EssenceColumnViewController;
using Fault = sample::Fault;

const QString streetPath = QStringLiteral("/api/app/street");

// A commerce column as the feed opens it by name: it keeps the column it was given.
class OpenedColumn : public JVBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(bool segmentedBarHidden MEMBER segmentedBarHidden)

public:
    pf::CodingPtr clip;
    bool segmentedBarHidden = false;
};

// A screen a card opens by name: what it was made with, and the user id a home is handed.
class EssenceOpenedScreen : public JVBaseViewController
{
    Q_OBJECT

public:
    QString className;
    ScreenRequest request;
    QString userId;

    Q_INVOKABLE void takeHandOff(const UserHomeOpening &opening) { userId = opening.userId; }
};

class EssenceColumnViewControllerTest : public messageslisttest::MessagesListTest
{
protected:
    EssenceColumnViewControllerTest()
    {
        JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
        for (const QString &name : {QStringLiteral("OtherUserHomeViewController"),
                                    QStringLiteral("BuyerProductDetailViewController"),
                                    QStringLiteral("BuyerProductReviewsViewController"),
                                    QStringLiteral("ShopDetailMapViewController")})
            registrations.registerClass(name, [this, name](const ScreenRequest &request) {
                auto page = std::make_unique<EssenceOpenedScreen>();
                page->className = name;
                page->request = request;
                screens.append(page.get());
                return page;
            });
        registrations.registerClass(QStringLiteral("CommercialColumnViewController"), [this](const ScreenRequest &request) {
            auto column = std::make_unique<OpenedColumn>();
            column->clip = request.record;
            columns.append(column.get());
            return column;
        });
    }

    Screen *openFeed()
    {
        auto *feed = push(new Screen);
        EXPECT_TRUE(waitUntil([feed] { return settled(feed) && feed->list().products().size() > 0; }));
        // A tap on a table still moving (the refresh control closing) only stops it.
        EXPECT_TRUE(uitest::waitForRest(feed->view()));
        return feed;
    }
    static QStringList stripNames(const EssenceTypesView *strip)
    {
        QStringList names;
        for (const auto &column : strip->columns())
            names.append(column->name);
        return names;
    }
    static EssenceBaseViewTableViewCell *cardOf(Screen *feed, const QString &productId)
    {
        for (int row = 0; row < feed->list().products().size(); ++row) {
            if (feed->list().products().at(row)->productId == productId)
                return qobject_cast<EssenceBaseViewTableViewCell *>(cellAt(feed, row));
        }
        return nullptr;
    }

    QList<QPointer<OpenedColumn>> columns;
    QList<QPointer<EssenceOpenedScreen>> screens;
};

TEST_F(EssenceColumnViewControllerTest, ShowsTheFeaturedCardsUnderTheHeadlinesAndTheStrip)
{
    Screen *feed = openFeed();
    const auto asked = server.requests().to(streetPath);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first().param("type"), QStringLiteral("1"));
    EXPECT_TRUE(asked.first().hasParam("offset")) << "the first page sends an empty offset";
    EXPECT_EQ(asked.first().param("offset"), QString());
    EXPECT_EQ(asked.first().param("size"), QStringLiteral("20"));

    EXPECT_EQ(feed->title(), QStringLiteral("精选"));
    EXPECT_EQ(feed->list().products().size(), 8);
    EXPECT_TRUE(feed->list().isNoMore());
    EXPECT_EQ(feed->focusImageView()->superview(), feed->tableView()->tableHeaderView());
    EXPECT_EQ(feed->focusImageView()->frame(), QRectF(0, 0, 320, 100));
    EXPECT_TRUE(feed->focusImageView()->isAdvanceTimerRunning()) << "three headlines advance";
    EXPECT_EQ(feed->typesView()->frame(), QRectF(0, 100, 320, 82));
    EXPECT_EQ(stripNames(feed->typesView()),
              (QStringList{"县城好物", "限时团购", "生活服务", "早点小吃", "生鲜果蔬", "家政保洁", "手艺人", "全部"}));
    EXPECT_TRUE(feed->promptLabel()->isHidden());
    EXPECT_EQ(feed->tableView()->tableHeaderView()->frame().height(), 182);

    // The first card, a retail product with a long recommendation cut at two lines.
    auto *card = cardOf(feed, QStringLiteral("8003"));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->delegate(), feed);
    EXPECT_TRUE(card->imageCellView()->tagLabel()->isHidden());
    EXPECT_TRUE(card->imageCellView()->timeIntervalCellView()->isHidden());
    feed->tableView()->setContentOffset(QPointF(0, 0));
    ASSERT_TRUE(uitest::waitForRest(feed->view()));
    writeShot(QStringLiteral("street-featured"));
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(feed->view(), {QStringLiteral("招牌骨汤面")}));
    EXPECT_TRUE(uitest::showsTexts(feed->view(), {QStringLiteral("县城好物"), QStringLiteral("早点小吃")}));
}

// Each kind of card: the flash sale's strip, the "团" tag, the expand arrow of a long text and
// the missing address of a shop without coordinates.
TEST_F(EssenceColumnViewControllerTest, EachKindOfCardShowsItsParts)
{
    Screen *feed = openFeed();
    struct Case
    {
        QString productId;
        bool groupTag;
        bool countdown;
        QString caption;
        bool expandable;
        bool region;
        const char *shot;
    };
    const QList<Case> cases{
        {QStringLiteral("9700"), false, false, QString(), true, true, "street-card-retail"},
        {QStringLiteral("9701"), false, true, QStringLiteral("距抢购开始"), false, true, "street-card-flash-before"},
        {QStringLiteral("9702"), false, true, QStringLiteral("距抢购结束"), false, true, "street-card-flash-running"},
        {QStringLiteral("9703"), false, true, QString(), false, true, "street-card-flash-ended"},
        {QStringLiteral("9704"), true, false, QString(), false, true, "street-card-group"},
        {QStringLiteral("9705"), false, false, QString(), false, false, "street-card-plain"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.productId.toStdString());
        auto *card = cardOf(feed, c.productId);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(!card->imageCellView()->tagLabel()->isHidden(), c.groupTag);
        auto *strip = card->imageCellView()->timeIntervalCellView();
        EXPECT_EQ(!strip->isHidden(), c.countdown);
        if (c.countdown)
            EXPECT_EQ(strip->textLabel()->text(), c.caption);
        EXPECT_EQ(!card->recommendedCellView()->moreContentIndicatorButton()->frame().isEmpty(), c.expandable);
        EXPECT_EQ(EssenceBaseViewTableViewCell::regionOf(*card->product()).isEmpty(), !c.region);
        EXPECT_NEAR(card->frame().height(),
                    EssenceBaseViewTableViewCell::heightWithShowsFullContent(false, card->product(), false), 1e-6);
        feed->tableView()->scrollToRowAtIndexPath(feed->tableView()->indexPathForCell(card),
                                                  pf::TableView::ScrollPosition::Top, false);
        ASSERT_TRUE(uitest::waitForRest(feed->view()));
        writeShot(QString::fromLatin1(c.shot));
    }
}

// Expanding shows the whole recommendation: the row grows and the arrow goes; the last row has
// no band below it.
TEST_F(EssenceColumnViewControllerTest, ExpandingARecommendationGrowsItsRowUntilTheNextRefresh)
{
    Screen *feed = openFeed();
    auto *card = cardOf(feed, QStringLiteral("9700"));
    ASSERT_NE(card, nullptr);
    const qreal collapsed = card->frame().height();
    card->recommendedCellView()->moreContentIndicatorButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
    card = cardOf(feed, QStringLiteral("9700"));
    EXPECT_GT(card->frame().height(), collapsed);
    EXPECT_TRUE(card->recommendedCellView()->moreContentIndicatorButton()->frame().isEmpty());

    const auto &last = feed->list().products().last();
    EXPECT_NEAR(EssenceBaseViewTableViewCell::heightWithShowsFullContent(false, last, false) -
                    EssenceBaseViewTableViewCell::heightWithShowsFullContent(false, last, true),
                10, 1e-6);

    feed->pullTableViewToRefresh();
    ASSERT_TRUE(waitUntil([feed] { return settled(feed); }));
    uitest::settle();
    EXPECT_NEAR(cardOf(feed, QStringLiteral("9700"))->frame().height(), collapsed, 1e-6);
}

// "全部" opens the grid of every column; the column chosen there takes the grid's place.
TEST_F(EssenceColumnViewControllerTest, AllOpensTheGridWhoseColumnReplacesIt)
{
    Screen *feed = openFeed();
    const int stackDepth = int(stack()->viewControllers().size());
    feed->typesViewDidSelectColumn(feed->typesView(), feed->typesView()->columns().last(), 7);
    uitest::settle();
    auto *grid = qobject_cast<StreetColumnsViewController *>(stack()->topViewController());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->data().size(), 9) << "every column, no placeholder";
    ASSERT_TRUE(uitest::waitForRest(grid->view()));
    writeShot(QStringLiteral("street-column-grid"));
    EXPECT_TRUE(uitest::showsTexts(grid->view(), {QStringLiteral("全部分类"), QStringLiteral("县城好物"),
                                                  QStringLiteral("宠物用品")}));
    for (const auto &column : grid->data())
        EXPECT_NE(column->streetColumnType, 1) << "no placeholder in the grid";
    const QRectF first = grid->collectionView()->frameForItemAtIndexPath(pf::IndexPath(0, 0));
    const QRectF fifth = grid->collectionView()->frameForItemAtIndexPath(pf::IndexPath(0, 4));
    EXPECT_EQ(first.size(), QSizeF(45, 62));
    EXPECT_EQ(fifth.left(), first.left()) << "four icons a row";

    grid->collectionViewDidSelectItemAtIndexPath(grid->collectionView(), pf::IndexPath(0, 8));
    uitest::settle();
    ASSERT_EQ(columns.size(), 1);
    EXPECT_EQ(stack()->topViewController(), columns.first().data());
    EXPECT_EQ(int(stack()->viewControllers().size()), stackDepth + 1) << "going back skips the grid";
    EXPECT_EQ(std::dynamic_pointer_cast<JurvanClip>(columns.first()->clip)->name, QStringLiteral("宠物用品"));
    EXPECT_TRUE(columns.first()->segmentedBarHidden) << "sub-type 5";
}

// The owner row answers the avatar inside its circle, the address only while it shows, and the
// review counter; each opens its screen by name. A tap the row does not take selects the card,
// which opens the product's page.
TEST_F(EssenceColumnViewControllerTest, TheOwnerRowOpensHomeMapAndReviews)
{
    Screen *feed = openFeed();
    // In the tab the pager owns horizontal swipes; here a tap by the left edge would start a swipe-back.
    feed->disablePopGestureRecognizer();
    const auto tapIn = [this, feed](const QString &productId, const std::function<QPointF(EssenceUserInfoCellView *)> &where) {
        auto *card = cardOf(feed, productId);
        EXPECT_NE(card, nullptr);
        if (!card)
            return;
        feed->tableView()->scrollToRowAtIndexPath(feed->tableView()->indexPathForCell(card),
                                                  pf::TableView::ScrollPosition::Top, false);
        uitest::settle();
        EssenceUserInfoCellView *row = card->recommendedCellView()->userInfoCellView();
        uitest::Finger(window()).tap(where(row));
        uitest::settle();
    };
    const auto topClass = [this] {
        auto *page = qobject_cast<EssenceOpenedScreen *>(stack()->topViewController());
        return page ? page->className : QString();
    };
    const auto opens = [&topClass, this](const QString &name) -> ::testing::AssertionResult {
        if (waitUntil([&] { return topClass() == name; }))
            return ::testing::AssertionSuccess();
        QStringList shown;
        for (pf::ViewController *screen : stack()->viewControllers())
            shown.append(QString::fromUtf8(screen->metaObject()->className()));
        return ::testing::AssertionFailure() << "stack: " << shown.join(QStringLiteral(", ")).toStdString() << " top "
                                             << topClass().toStdString();
    };
    const auto back = [this] {
        // The opened screen slides in first: a pop asked for meanwhile waits for the slide, and
        // a tap in that time lands on the sliding screen.
        EXPECT_TRUE(uitest::waitForRest(&window()));
        stack()->popViewController(false);
        uitest::settle();
    };

    // Points in the window: the middle of a part, or near a corner of its frame.
    const auto at = [](pf::View *part, QPointF inPart) { return part->convertPointTo(inPart, nullptr); };
    const auto middle = [at](pf::View *part) { return at(part, part->bounds().center()); };
    tapIn(QStringLiteral("8003"), [at](EssenceUserInfoCellView *row) { return at(row->imageView(), QPointF(1, 1)); });
    ASSERT_TRUE(opens(QStringLiteral("BuyerProductDetailViewController"))) << "the square corner lies outside the circle";
    back();
    tapIn(QStringLiteral("8003"), [middle](EssenceUserInfoCellView *row) { return middle(row->imageView()); });
    ASSERT_TRUE(opens(QStringLiteral("OtherUserHomeViewController")));
    EXPECT_EQ(screens.last()->userId, QStringLiteral("2002"));
    back();
    tapIn(QStringLiteral("8003"), [middle](EssenceUserInfoCellView *row) { return middle(row->textLabel()); });
    ASSERT_TRUE(opens(QStringLiteral("ShopDetailMapViewController")));
    back();
    cardOf(feed, QStringLiteral("8003"))
        ->recommendedCellView()
        ->userInfoCellView()
        ->accessoryButton()
        ->sendActionsForControlEvents(pf::Control::TouchUpInside);
    ASSERT_TRUE(opens(QStringLiteral("BuyerProductReviewsViewController")));
    EXPECT_EQ(screens.last()->request.argument, QStringLiteral("8003"));
    EXPECT_EQ(screens.last()->request.initializer, ScreenRequest::Initializer::WithProductId);

}

TEST_F(EssenceColumnViewControllerTest, AFailedRefreshKeepsTheRowsAndSaysSo)
{
    Screen *feed = openFeed();
    for (Fault::Kind fault : {Fault::Kind::ServerError, Fault::Kind::MalformedJson}) {
        server.faults().inject(streetPath, Fault::of(fault));
        feed->pullTableViewToRefresh();
        EXPECT_TRUE(waitUntil([this] { return toastText() == EssenceFeedList::FailureText; }));
        EXPECT_TRUE(waitUntil([feed] { return settled(feed); }));
        EXPECT_EQ(feed->list().products().size(), 8);
        EXPECT_EQ(feed->tableView()->numberOfRowsInSection(0), 8);
        EXPECT_EQ(feed->typesView()->columns().size(), 8);
        server.faults().clear(streetPath);
    }
}

// A flash sale's countdown counts from the moment the reply was shown: a card filled again
// after the product was off screen shows the time really left.
TEST_F(EssenceColumnViewControllerTest, AFlashSaleCountdownSurvivesCellReuse)
{
    const QDateTime start = QDateTime::currentDateTimeUtc();
    pf::Clock::setFixedTime(start);
    Screen *feed = openFeed();
    auto *card = cardOf(feed, QStringLiteral("9702"));
    ASSERT_NE(card, nullptr);
    const double shown = card->imageCellView()->timeIntervalCellView()->timeInterval();
    EXPECT_GT(shown, 5000);
    pf::Clock::setFixedTime(start.addSecs(100));
    EssenceBaseViewTableViewCell reused;
    reused.setProduct(card->product(), false, false);
    EXPECT_NEAR(reused.imageCellView()->timeIntervalCellView()->timeInterval(), shown - 100, 1);
    reused.setProduct(card->product(), true, false);
    EXPECT_NEAR(reused.imageCellView()->timeIntervalCellView()->timeInterval(), shown - 100, 1)
        << "the same product and flag change nothing";
    pf::Clock::useSystemTime();
}

} // namespace

#include "EssenceColumnViewControllerTest.moc"
