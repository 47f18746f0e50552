// The group product selection against the sample server: shop 76100 offers twenty-one group buys
// for re-use (two pages), 76101 none, and 76102 answers an error envelope.
#include "ViewControllers/ProductManagement/SellerProductScreenTest.h"

#include "Platform/UI/TableView.h"
#include "ViewControllers/Seller/ProductManagement/GroupProductSelectViewController.h"
#include "ViewControllers/Seller/ProductManagement/ProductManagementTableViewCell.h"

namespace {

// Opens the selection screen for a shop by its id and follows it through the list requests the
// server recorded and the editors that were opened.
class GroupProductSelectViewControllerTest : public productstarttest::SellerProductScreenTest
{
protected:
    // The shop is set before the push, so that it is known when the screen asks for its first
    // page.
    GroupProductSelectViewController *open(const QString &shopId)
    {
        auto *screen = new GroupProductSelectViewController;
        screen->setShop(shop(shopId));
        screen->setTitle(GroupProductSelectViewController::EditorTitle);
        return push(screen);
    }
    // Settles inside the poll, so layout and replies can progress between two looks at the table.
    // It returns an AssertionResult so that a failure prints the row count actually reached.
    static ::testing::AssertionResult rowsShown(GroupProductSelectViewController *screen, int rows)
    {
        if (waitUntil([&] {
                uitest::settle();
                return screen->tableView()->numberOfRowsInSection(0) == rows;
            }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "rows: " << screen->tableView()->numberOfRowsInSection(0);
    }
    // The recorded list requests in order: first() is the opening page and last() the most recent
    // one.
    QList<sample::RecordedRequest> pages() { return requestsTo(QStringLiteral("product/list")); }
    // A null record or one of another type gives an empty id, so a wrong editor shows up as a
    // failed comparison and not as a crash.
    static QString productIdOf(const pf::CodingPtr &record)
    {
        auto product = std::dynamic_pointer_cast<JurvanProduct>(record);
        return product ? product->productId : QString();
    }
};

TEST_F(GroupProductSelectViewControllerTest, ListsTheShopsGroupBuysPageByPageAndARowOpensItsEditor)
{
    GroupProductSelectViewController *screen = open(QStringLiteral("76100"));
    ASSERT_TRUE(rowsShown(screen, 20));
    const sample::RecordedRequest first = pages().first();
    EXPECT_EQ(first.param(QStringLiteral("itemId")), QStringLiteral("76100"));
    EXPECT_EQ(first.param(QStringLiteral("deleted")), QStringLiteral("1"));
    EXPECT_EQ(first.param(QStringLiteral("type")), QStringLiteral("2"));
    EXPECT_EQ(first.param(QStringLiteral("status")), QStringLiteral("3"));
    EXPECT_EQ(first.param(QStringLiteral("size")), QStringLiteral("20"));
    // The opening request leaves the offset out altogether and does not send a zero.
    EXPECT_FALSE(first.hasParam(QStringLiteral("offset")));

    screen->fetchMoreData();
    ASSERT_TRUE(rowsShown(screen, 21));
    // The second page starts after the 20 rows already listed and brings the remaining one, which
    // makes 21.
    EXPECT_EQ(pages().last().param(QStringLiteral("offset")), QStringLiteral("20"));
    EXPECT_TRUE(screen->isNoMore()) << "the server's -1 ends paging";

    auto *cell = qobject_cast<ProductManagementTableViewCell *>(
        screen->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, 0)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->expandImageView(), nullptr) << "no expand bar in the selection";
    EXPECT_EQ(cell->pinIconView(), nullptr) << "no status icons in the selection";

    screen->tableViewDidSelectRowAtIndexPath(screen->tableView(), pf::IndexPath(0, 0));
    uitest::settle();
    ASSERT_EQ(editors.size(), 1);
    productstarttest::OpenedEditor *editor = editors.last();
    EXPECT_EQ(top(), editor);
    // The editor must receive the product of the tapped row, along with the shop the list was
    // opened for.
    EXPECT_EQ(productIdOf(editor->product), screen->products().first()->productId);
    EXPECT_EQ(std::dynamic_pointer_cast<JurvanShop>(editor->shop)->formId, QStringLiteral("76100"));
    EXPECT_EQ(editor->title(), QStringLiteral("创建团购"));
    EXPECT_TRUE(editor->hidesBottomBarWhenPushed());
    // Popped without animation, so the list is back on top after one settle.
    stack->popViewController(false);
    uitest::settle();
    EXPECT_EQ(top(), screen) << "back from the editor returns to the list";
}

TEST_F(GroupProductSelectViewControllerTest, TheBottomBarPushesAnEmptyEditorOverTheList)
{
    GroupProductSelectViewController *screen = open(QStringLiteral("76100"));
    ASSERT_TRUE(rowsShown(screen, 20));
    // The bar takes the lowest 45 points of the window, from 523 to 568, and the table reaches
    // down to 568 behind it.
    const QRectF bar = screen->bottomBar()->frame();
    EXPECT_EQ(bar, QRectF(0, 568 - 45, 320, 45));
    EXPECT_EQ(screen->tableView()->frame().bottom(), 568) << "the bar lies over the table";
    // The frame is relative to the parent, but the tap needs a point inside the bar: subtracting
    // the top left corner turns (160, 545.5) into (160, 22.5).
    tapAt(screen->bottomBar(), bar.center() - bar.topLeft());
    uitest::settle();
    ASSERT_EQ(editors.size(), 1);
    // A null product is what tells a new group buy from one that re-uses a listed product.
    EXPECT_EQ(editors.last()->product, nullptr);
    // The three are the first screen, the selection and the editor, so the list is still there to
    // go back to.
    EXPECT_EQ(stack->viewControllers().size(), 3) << "pushed on top of the list";
}

TEST_F(GroupProductSelectViewControllerTest, AShopWithoutReusableGroupBuysGivesWayToAnEmptyEditor)
{
    // A stack of its own gives the test a pointer to the screen underneath, which the exact
    // comparison of the whole stack below needs.
    pf::ViewController *below = new pf::ViewController;
    stack = new JurvanNavigationController(below);
    showRoot(stack);
    auto *screen = new GroupProductSelectViewController;
    screen->setShop(shop(QStringLiteral("76101")));
    // Pushed with animation, so the empty first page and the end of the appearance may come in
    // either order. The move to the editor needs both.
    stack->pushViewController(screen, true);
    ASSERT_TRUE(waitUntil([&] {
        uitest::settle();
        return !editors.isEmpty() && top() == editors.last();
    }));
    EXPECT_EQ(stack->viewControllers(), (QList<pf::ViewController *>{below, editors.last()}))
        << "the editor replaced the selection, so going back lands on the screen before";
    EXPECT_EQ(editors.last()->product, nullptr);
    // The move must happen once, even though two separate events lead to it.
    EXPECT_EQ(editors.size(), 1);
}

// A failed request also leaves the table without rows, but it must not be taken for a shop that
// has no group buys: the toast appears, emptyTable stays false and no editor opens.
TEST_F(GroupProductSelectViewControllerTest, AFailedFirstPageKeepsTheScreenAndNeverMovesOn)
{
    const struct
    {
        const char *name;
        const char *shopId;
        bool serverError;
    } cases[] = {{"error envelope", "76102", false}, {"server error", "76100", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The fault must be in place before open, because opening the screen sends the request.
        // Shop 76102 needs none, as its normal answer is already an error.
        if (c.serverError)
            server.faults().inject("/api/product/list", sample::Fault::of(sample::Fault::Kind::ServerError));
        GroupProductSelectViewController *screen = open(QString::fromLatin1(c.shopId));
        EXPECT_TRUE(toastShows(GroupProductSelectViewController::FailedText));
        uitest::settle();
        EXPECT_EQ(top(), screen);
        EXPECT_EQ(screen->tableView()->numberOfRowsInSection(0), 0);
        EXPECT_FALSE(screen->rules().emptyTable());
        EXPECT_TRUE(editors.isEmpty());
        // Lifts the fault so that it does not reach into a later case.
        server.faults().clearAll();
    }
}

TEST_F(GroupProductSelectViewControllerTest, Screenshots)
{
    GroupProductSelectViewController *screen = open(QStringLiteral("76100"));
    ASSERT_TRUE(rowsShown(screen, 20));
    shoot(QStringLiteral("group-product-select"));
    // The name of the first product is taken from the loaded list, so the check follows the sample
    // data.
    EXPECT_TRUE(uitest::showsTexts(screen->view(), {QStringLiteral("创建团购"), QStringLiteral("创建新团购"),
                                                    screen->products().first()->name}));
    EXPECT_EQ(screen->tableView()->rectForRowAtIndexPath(pf::IndexPath(0, 0)).height(), 80);
    EXPECT_EQ(screen->bottomBar()->backgroundColor(), QColor(0xF9, 0x87, 0x00));

    // This second screen is pushed over the first one, which stays on the stack.
    GroupProductSelectViewController *failed = open(QStringLiteral("76102"));
    EXPECT_TRUE(toastShows(GroupProductSelectViewController::FailedText));
    shoot(QStringLiteral("group-product-select-failed"));
    // Even after a failed load the bottom bar stays visible, so a new group buy can still be
    // started.
    EXPECT_TRUE(uitest::showsTexts(failed->view(), {QStringLiteral("创建新团购")}));
}

} // namespace
