// The reviews of one product against the sample portal: opened by product id, paged by the
// reply's "next" until it ends, failures and error envelopes, and the two taps of a row (the
// album at the tapped picture, the reviewer's home). Drawn offscreen at 320 × 568 to
// build/tests/screenshots/.
#include "ViewControllers/PersonalDetail/MessagesListTestSupport.h"

#include "Core/Model/JurvanUser.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Model/ProductReview.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/TableView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Commerce/BuyerProductReviewsTableViewCell.h"
#include "ViewControllers/Commerce/BuyerProductReviewsViewController.h"
#include "ViewControllers/Commerce/ProductReviewCellView.h"
#include "ViewControllers/ScreenHandOffs/UserHomeOpening.h"
#include "ViewControllers/Shop/ShopAlbumViewController.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "support/ScopedScreenRegistrations.h"

#include <QSet>

namespace {

using ReviewsScreen = BuyerProductReviewsViewController;
using Fault = sample::Fault;

// The recorded requests are looked up and the faults are injected under this one path, so both
// speak of the same calls.
const QString reviewsPath = QStringLiteral("/api/product/reviews");

// The reviewer's home as the list opens it by name: it keeps the id it was handed.
class OpenedHome : public JVBaseViewController
{
    Q_OBJECT

public:
    // Empty until a hand-off arrives, so a home opened without one fails the comparison with the
    // expected id.
    QString userId;

    // Q_INVOKABLE enters the method in the meta-object, so it can be called by name without the
    // caller knowing this class. That needs Q_OBJECT above and the moc include at the end of the
    // file.
    Q_INVOKABLE void takeHandOff(const UserHomeOpening &opening) { userId = opening.userId; }
};

// The paged lists' fixture: the sample portal, a stack to push on, paging by dragging.
class BuyerProductReviewsViewControllerTest : public messageslisttest::MessagesListTest
{
protected:
    BuyerProductReviewsViewControllerTest()
    {
        // The application takes its skin from the portal at start-up; the picture shows that look.
        JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
        // The stub is registered under the name the list asks for, so a tap on an avatar makes an
        // OpenedHome and the test can read what it was handed.
        registrations.registerClass(QStringLiteral("OtherUserHomeViewController"), [this](const ScreenRequest &) {
            auto home = std::make_unique<OpenedHome>();
            // The pointer is noted before ownership passes to the caller. A QPointer turns null
            // when its home is destroyed, so a popped home leaves no dangling entry.
            homes.append(home.get());
            return home;
        });
    }

    // The list as the product page opens it.
    ReviewsScreen *openReviews(const QString &productId)
    {
        ScreenRequest request;
        request.className = ReviewsScreen::ClassName;
        request.initializer = ScreenRequest::Initializer::WithProductId;
        request.argument = productId;
        // The caller of make owns the screen; release gives that up so that the stack can take the
        // screen over in push.
        auto *reviews = push(qobject_cast<ReviewsScreen *>(ScreenByName::make(request).release()));
        // The helper returns a value, and the ASSERT macros of GoogleTest compile in void
        // functions only, hence EXPECT here and in the wait below.
        EXPECT_NE(reviews, nullptr);
        // Waiting here lets the tests read rows, requests and toasts straight after the call. A
        // test that needs the page still on its way has to push the screen itself.
        EXPECT_TRUE(waitUntil([reviews] { return settled(reviews); }));
        uitest::settle();
        return reviews;
    }
    // Holds everything asked of the path since the log was last cleared, so a test that opens
    // several lists clears it first.
    QList<sample::RecordedRequest> reviewRequests() { return server.requests().to(reviewsPath); }
    // Gives null for a cell of another class, so callers check the result before they use it.
    static BuyerProductReviewsTableViewCell *reviewCellAt(ReviewsScreen *reviews, int row)
    {
        return qobject_cast<BuyerProductReviewsTableViewCell *>(cellAt(reviews, row));
    }
    // Finds the row by the review's id, which keeps the tests free of the order in which the
    // portal lists the reviews. The answer is -1 when the id is not among the loaded rows.
    static int rowOfReview(const ReviewsScreen *reviews, const QString &reviewId)
    {
        for (int row = 0; row < reviews->list().count(); ++row)
            if (reviews->list().reviewAt(row)->reviewId == reviewId)
                return row;
        return -1;
    }

    // The homes in the order they were made. Entries stay after a pop, so a test clears the list
    // before it counts again.
    QList<QPointer<OpenedHome>> homes;
};

TEST_F(BuyerProductReviewsViewControllerTest, OpensByProductIdOnItsFirstPage)
{
    EXPECT_EQ(ScreenByName::make(ReviewsScreen::ClassName), nullptr) << "only the product id initialiser makes the list";
    ReviewsScreen *reviews = openReviews(QStringLiteral("8005"));
    const auto asked = reviewRequests();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first().param("productId"), QStringLiteral("8005"));
    // A missing and an empty parameter can both read as an empty string, so hasParam is what
    // proves that the first page sends its offset, though empty.
    EXPECT_TRUE(asked.first().hasParam("offset"));
    EXPECT_EQ(asked.first().param("offset"), QString());
    EXPECT_EQ(asked.first().param("size"), QStringLiteral("20"));

    EXPECT_EQ(reviews->productId(), QStringLiteral("8005"));
    EXPECT_EQ(reviews->navigationBar()->title(), ReviewsScreen::Title);
    EXPECT_TRUE(reviews->hidesBottomBarWhenPushed());
    EXPECT_EQ(reviews->tableView()->separatorStyle(), pf::TableView::SeparatorStyle::None);
    EXPECT_EQ(toastText(), QString()) << "the busy toast went with the reply";
    ASSERT_EQ(reviews->list().count(), 5);
    EXPECT_EQ(reviews->tableView()->numberOfRowsInSection(0), 5);
    // Visible cells are matched to records by their index path and not by their place in this
    // list, so the order in which the table returns them does not matter.
    for (pf::TableViewCell *shown : reviews->tableView()->visibleCells()) {
        auto *cell = qobject_cast<BuyerProductReviewsTableViewCell *>(shown);
        ASSERT_NE(cell, nullptr);
        const int row = reviews->tableView()->indexPathForCell(cell).row();
        EXPECT_EQ(cell->productReview(), reviews->list().reviewAt(row));
        EXPECT_EQ(cell->delegate(), reviews);
        // The row on screen must have the height that the static measurement gives for the same
        // record; the small tolerance allows for floating point in the table's positions.
        EXPECT_NEAR(cell->frame().height(), BuyerProductReviewsTableViewCell::heightOfProductReview(cell->productReview()),
                    1e-6);
        EXPECT_EQ(cell->cellView()->frame().size(), cell->contentView()->bounds().size());
    }
    // The picture is taken once nothing moves any more, or it could catch a transition halfway.
    ASSERT_TRUE(uitest::waitForRest(reviews->view()));
    writeShot(QStringLiteral("product-reviews"));
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(reviews->view(), {ReviewsScreen::Title, QStringLiteral("老街茶客"), QStringLiteral("绿萝妈妈"),
                                                     QStringLiteral("蜜桔很甜，有两个碰伤了。"), QStringLiteral("评分 ")}));
}

// Pages of 20 follow "next" until the server's -1; nothing is asked past the end, and no
// review comes twice.
TEST_F(BuyerProductReviewsViewControllerTest, PagesUntilTheServerEndsTheList)
{
    struct Case
    {
        QString productId;
        // Counts the first page too, so it equals the number of requests the list makes.
        int pages;
        int rows;
    };
    // With 20 reviews to a page, 46 rows come as 20, 20 and 6, which makes three requests. Five
    // rows fit in one, and a product without reviews still costs one request to find that out.
    const QList<Case> cases{{QStringLiteral("8003"), 3, 46}, {QStringLiteral("8005"), 1, 5}, {QStringLiteral("8001"), 1, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.productId.toStdString());
        // Without this the requests of the case before would be counted in this one.
        server.requests().clear();
        ReviewsScreen *reviews = openReviews(c.productId);
        int pages = 1;
        // The bound stops a list that never reports its end: it fails the page count below instead
        // of looping for ever.
        while (pages < 10) {
            dragPastTheEnd(reviews);
            // A drag that starts no fetch means that the list knows its end. A drag that does
            // start one is counted before its reply is awaited.
            if (!reviews->isFetchingMore())
                break;
            ++pages;
            ASSERT_TRUE(waitUntil([reviews] { return settled(reviews); }));
            uitest::settle();
        }
        EXPECT_EQ(pages, c.pages);
        EXPECT_EQ(reviews->list().count(), c.rows);
        EXPECT_EQ(reviews->tableView()->numberOfRowsInSection(0), c.rows);
        EXPECT_TRUE(reviews->isNoMore());
        ASSERT_EQ(reviewRequests().size(), pages) << "nothing is asked past the end";
        // The first request is skipped because its offset is empty by design. For a list of one
        // page there is nothing left to loop over.
        for (const auto &request : reviewRequests().mid(1)) {
            EXPECT_FALSE(request.param("offset").isEmpty()) << "a further page always names its offset";
            EXPECT_EQ(request.param("size"), QStringLiteral("20"));
        }
        // The set drops repeated ids: if one of 46 rows came twice it would hold 45, and the
        // comparison with the row count would fail.
        QSet<QString> ids;
        for (const auto &review : reviews->list().reviews())
            ids.insert(review->reviewId);
        EXPECT_EQ(ids.size(), c.rows) << "no review twice";
        EXPECT_NE(reviews->tableView()->tableFooterView(), reviews->tableFooterView()) << "no footer after the end";
        // The list is popped without animation, so the next case starts from the same stack.
        stack()->popViewController(false);
        uitest::settle();
    }
}

// A failed page keeps the rows; an error envelope says its own message.
TEST_F(BuyerProductReviewsViewControllerTest, AFailedPageKeepsTheListAndSaysWhy)
{
    ReviewsScreen *reviews = openReviews(QStringLiteral("8005"));
    ASSERT_EQ(reviews->list().count(), 5);
    // One fault breaks the connection and the other delivers a reply that cannot be parsed; both
    // must end in the same message and leave the rows alone.
    for (Fault::Kind fault : {Fault::Kind::DropConnection, Fault::Kind::MalformedJson}) {
        // The toast of the round before has the same text, so it has to go first, or the check
        // below could read the old one.
        JVSDUtilitiesToast::removeToastFromParentView();
        // The fault must be in place before the refresh sends its request.
        server.faults().inject(reviewsPath, Fault::of(fault));
        reviews->pullTableViewToRefresh();
        ASSERT_TRUE(waitUntil([reviews] { return settled(reviews); }));
        uitest::settle();
        EXPECT_EQ(reviews->list().count(), 5);
        EXPECT_EQ(reviews->tableView()->numberOfRowsInSection(0), 5);
        EXPECT_EQ(toastText(), BuyerProductReviewsRules::FailedText);
        // The fault is lifted so that the next round and the unknown product further down get the
        // portal's own answers.
        server.faults().clearAll();
    }

    JVSDUtilitiesToast::removeToastFromParentView();
    // This request itself succeeds, but its reply is an error envelope. The screen must then show
    // the message from the envelope and not its general failure text.
    ReviewsScreen *missing = openReviews(QStringLiteral("8999"));
    EXPECT_EQ(missing->list().count(), 0);
    EXPECT_EQ(toastText(), QStringLiteral("商品不存在")) << "the envelope's own message";
}

TEST_F(BuyerProductReviewsViewControllerTest, AnEmptyProductIdAsksNothing)
{
    // The helper waits for the list to settle, so this also shows that a list which asks nothing
    // does not stay busy.
    ReviewsScreen *reviews = openReviews(QString());
    EXPECT_TRUE(reviewRequests().isEmpty());
    EXPECT_EQ(reviews->tableView()->numberOfRowsInSection(0), 0);
    EXPECT_EQ(toastText(), QString());
}

// The thumbnail's tap goes from the strip through the row to the list, which opens the
// review's pictures at the tapped one.
TEST_F(BuyerProductReviewsViewControllerTest, AThumbnailOpensTheReviewsPicturesAtIt)
{
    ReviewsScreen *reviews = openReviews(QStringLiteral("8005"));
    const int row = rowOfReview(reviews, QStringLiteral("9106"));
    ASSERT_GE(row, 0);
    BuyerProductReviewsTableViewCell *cell = reviewCellAt(reviews, row);
    ASSERT_NE(cell, nullptr);
    ProductReviewCellView *cellView = cell->cellView();
    // The tap is played by calling the strip's callback on the row's view. The index counts from
    // 0, so 2 is the last of the three pictures, and the default image source shows that the index
    // alone picks the page.
    cellView->cellViewDidSelectImage(cellView->contentInfoCellView(), JurvanImageSource(), 2);
    uitest::settle();
    auto *album = qobject_cast<ShopAlbumViewController *>(stack()->topViewController());
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(album->pictures().size(), 3);
    EXPECT_EQ(album->currentPageIndex(), 2);
}

// Another reviewer's avatar opens that reviewer's home; one's own, or a reviewer without an
// id, opens nothing.
TEST_F(BuyerProductReviewsViewControllerTest, AnAvatarOpensAnotherReviewersHome)
{
    signIn(QStringLiteral("aming")); // 2001 wrote none of these reviews
    ReviewsScreen *reviews = openReviews(QStringLiteral("8005"));
    struct Case
    {
        QString reviewId;
        QString opened; // null: nothing opens
    };
    const QList<Case> cases{{QStringLiteral("9105"), QStringLiteral("2005")}, {QStringLiteral("9106"), QStringLiteral("2003")}};
    for (const Case &c : cases) {
        // Cleared for each tap, so that the count of one below belongs to this reviewer.
        homes.clear();
        BuyerProductReviewsTableViewCell *cell = reviewCellAt(reviews, rowOfReview(reviews, c.reviewId));
        ASSERT_NE(cell, nullptr);
        cell->cellView()->cellViewDidClickAvatar(cell->cellView()->userInfoCellView());
        uitest::settle();
        ASSERT_EQ(homes.size(), 1);
        EXPECT_EQ(homes.first()->userId, c.opened);
        EXPECT_EQ(stack()->topViewController(), homes.first().data());
        // The list must be on top again before the next avatar is tapped.
        stack()->popViewController(false);
        uitest::settle();
    }

    homes.clear();
    // Both taps use a copy of the record, so the one held by the list stays as it came.
    auto own = std::make_shared<ProductReview>(*reviews->list().reviewAt(0));
    // Copying the review copies just the pointer to its creator. Without a creator of its own, the
    // new id would be written into the list's record as well.
    own->creator = std::make_shared<JurvanUser>(*own->creator);
    own->creator->userId = JurvanSDLibraryAccount::getCurrentUser()->userId;
    auto nameless = std::make_shared<ProductReview>(*own);
    // This clears the pointer in the second copy only; the first keeps its creator with the
    // signed-in user's id.
    nameless->creator = nullptr;
    BuyerProductReviewsTableViewCell *cell = reviewCellAt(reviews, 0);
    for (const auto &review : {own, nameless}) {
        // The visible cell already has the list as its delegate, so swapping its record is enough
        // to send the tap down the real path.
        cell->setProductReview(review);
        cell->cellView()->cellViewDidClickAvatar(cell->cellView()->userInfoCellView());
        uitest::settle();
    }
    EXPECT_TRUE(homes.isEmpty());
    EXPECT_EQ(stack()->topViewController(), reviews);
}

// Back cancels the page on its way: its busy toast goes, and its answer lands nowhere.
TEST_F(BuyerProductReviewsViewControllerTest, BackCancelsThePageOnItsWay)
{
    // The delay keeps the first page on its way long enough for the back button to come before the
    // answer.
    server.faults().inject(reviewsPath, Fault::delayed(std::chrono::milliseconds(600)));
    ScreenRequest request;
    request.className = ReviewsScreen::ClassName;
    request.initializer = ScreenRequest::Initializer::WithProductId;
    request.argument = QStringLiteral("8005");
    // The screen is made by hand because openReviews would wait for the reply. The QPointer
    // matters since leaving may destroy the screen while the test still refers to it.
    QPointer<ReviewsScreen> reviews = push(qobject_cast<ReviewsScreen *>(ScreenByName::make(request).release()));
    ASSERT_TRUE(reviews->isRefreshing());
    EXPECT_EQ(toastText(), ReviewsScreen::BusyText);
    reviews->navigationLeftButtonTapped();
    EXPECT_EQ(toastText(), QString());
    // If the screen is already destroyed, data() gives null, which differs from the controller now
    // on top, so the wait still ends.
    ASSERT_TRUE(waitUntil([&] { return stack()->topViewController() != reviews.data(); }));
    ASSERT_TRUE(uitest::waitForRest(&window()));
    EXPECT_EQ(toastText(), QString()) << "the cancelled page says nothing";
    // The delay is lifted so that the second opening is answered at once.
    server.faults().clearAll();
    ReviewsScreen *again = openReviews(QStringLiteral("8005"));
    EXPECT_EQ(again->list().count(), 5);
    EXPECT_EQ(toastText(), QString()) << "no late failure toast of the cancelled page";
}

} // namespace

#include "BuyerProductReviewsViewControllerTest.moc"
