// The seller's product list against the sample portal: the requests by sort and direction, paging
// to the cursor, a refresh that overtakes a load-more, failures that keep the rows, one expanded
// row at a time, pin and sale from a row, and the screens it opens by name.
#include "ViewControllers/ProductManagement/ProductManagementTestSupport.h"

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Label.h"
#include "ViewControllers/BaseViewController/FrameNotifications.h"
#include "ViewControllers/Seller/ProductManagement/CreateProductTypeSelectView.h"
#include "UICommon/Segmented/JurvanSegmentedItemView.h"
#include "ViewControllers/Seller/ProductManagement/CustomizedSegementView.h"
#include "ViewControllers/Seller/ProductManagement/ProductActionLabel.h"
#include "sample/Fault.h"
#include "sample/ReplyHold.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace productmanagementtest;
using List = ProductManagementViewController;

// Both ends are included and the direction follows from their order: range(75000, 75017) gives 18
// ids upwards, while range(3, 1) gives 3, 2, 1.
QStringList range(int first, int last)
{
    QStringList ids;
    for (int id = first; first <= last ? id <= last : id >= last; id += first <= last ? 1 : -1)
        ids.append(QString::number(id));
    return ids;
}

TEST_F(ProductManagementTest, AsksBySortAndDirectionAndPagesToTheCursor)
{
    List *list = openList();
    ASSERT_EQ(listRequests().size(), 1);
    // A copy, so it still describes the first request after more have been recorded.
    const sample::RecordedRequest first = listRequests().last();
    EXPECT_EQ(first.param(QStringLiteral("itemId")), QStringLiteral("75000"));
    EXPECT_EQ(first.param(QStringLiteral("deleted")), QStringLiteral("1"));
    EXPECT_EQ(first.param(QStringLiteral("order")), QStringLiteral("1"));
    EXPECT_EQ(first.param(QStringLiteral("asc")), QStringLiteral("1"));
    EXPECT_EQ(first.param(QStringLiteral("size")), QStringLiteral("20"));
    // The first page sends no offset at all, not an offset of 0 or an empty one.
    EXPECT_TRUE(first.param(QStringLiteral("offset")).isNull());
    // Two pinned products and the 18 from 75000 to 75017 fill the page of 20.
    EXPECT_EQ(ids(list), QStringList({QStringLiteral("75998"), QStringLiteral("75999")}) + range(75000, 75017))
        << "pinned first, then oldest first";
    EXPECT_EQ(list->next(), QStringLiteral("20"));
    EXPECT_TRUE(list->noProductView()->isHidden());

    // The footer's callback is called directly, in place of scrolling down to it. The cursor 20
    // then goes back as the offset, and the new rows start at index 20 with 75018.
    list->refreshFooterDidTriggerRefresh(list->tableFooterView());
    ASSERT_TRUE(settled(list));
    EXPECT_EQ(listRequests().last().param(QStringLiteral("offset")), QStringLiteral("20"));
    EXPECT_EQ(ids(list).mid(20), range(75018, 75037));

    // A second tap on the chosen segment reverses it; another segment starts ascending.
    struct Tap {
        unsigned segment;
        const char *order;
        const char *asc;
    };
    // Sales goes ascending and then descending on the second tap; stock and time are each newly
    // chosen and so start at asc 1 whatever the direction before.
    for (const Tap &tap : {Tap{2, "2", "1"}, Tap{2, "2", "0"}, Tap{3, "3", "1"}, Tap{1, "1", "1"}}) {
        list->segmentedView()->tap(tap.segment);
        ASSERT_TRUE(settled(list));
        EXPECT_EQ(listRequests().last().param(QStringLiteral("order")), QString::fromLatin1(tap.order));
        EXPECT_EQ(listRequests().last().param(QStringLiteral("asc")), QString::fromLatin1(tap.asc));
        // Two pages were loaded before the first tap, so 20 rows show that the old ones were
        // replaced and not added to.
        EXPECT_EQ(list->list().products().size(), 20) << "a new sort starts again at the first page";
        if (tap.segment == 3) {
            const auto &products = list->list().products();
            // Rows 0 and 1 are pinned and stand outside the sort, so the first pair compared is
            // rows 2 and 3. Equal stocks are allowed.
            for (int row = 3; row < products.size(); ++row)
                EXPECT_LE(products.at(row - 1)->stock, products.at(row)->stock) << row;
        }
    }
}

TEST_F(ProductManagementTest, ARefreshOvertakesALoadMoreAndAFailedRefreshKeepsTheRows)
{
    List *list = openList();
    {
        // Replies to the list path are held back until this block ends, so the load-more is still
        // unanswered when the new sort asks for its first page.
        sample::ReplyHold holding(server, QStringLiteral("/api/product/list"));
        list->refreshFooterDidTriggerRefresh(list->tableFooterView());
        // The second request must have reached the server before the sort changes, otherwise there
        // would be no load-more to overtake.
        ASSERT_TRUE(waitUntil([this] { return listRequests().size() == 2; }));
        list->segmentedView()->tap(2);
        ASSERT_TRUE(waitUntil([this] { return listRequests().size() == 3; }));
    }
    ASSERT_TRUE(settled(list));
    // Had the late page been taken in, the list would hold 40 rows, the last 20 of them from the
    // earlier sort.
    EXPECT_EQ(list->list().products().size(), 20) << "the old sort's second page never lands";
    EXPECT_EQ(list->orderType(), 2);

    const QStringList shown = ids(list);
    // One fault is an error from the server, the other a reply that cannot be parsed; the screen
    // has to treat them alike.
    for (const sample::Fault &fault :
         {sample::Fault::of(sample::Fault::Kind::ServerError), sample::Fault::of(sample::Fault::Kind::MalformedJson)}) {
        // Each fault covers one request, so it is used up by this round's refresh and does not
        // reach the next.
        server.faults().inject(QStringLiteral("/api/product/list"), fault.limitedTo(1));
        list->pullTableViewToRefresh();
        EXPECT_TRUE(toastShows(List::FailedText));
        ASSERT_TRUE(settled(list));
        EXPECT_EQ(ids(list), shown);
        // The table is checked beside the products, since a row count that differs from the list
        // would break the next update.
        EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), shown.size());
    }
}

TEST_F(ProductManagementTest, AnErrorEnvelopeIsAFailureAndAnEmptyShopSaysSo)
{
    // A failed load ends the refresh as well, so openList returns normally and the failure shows
    // in the toast.
    List *refused = openList(QStringLiteral("75001"));
    EXPECT_TRUE(toastShows(List::FailedText));
    EXPECT_TRUE(refused->list().products().isEmpty());

    List *empty = openList(QStringLiteral("75002"));
    EXPECT_TRUE(empty->list().products().isEmpty());
    // An empty page is a success, so the notice for an empty shop appears here. The segments stay
    // visible, and the list counts as having no more pages.
    EXPECT_FALSE(empty->noProductView()->isHidden());
    EXPECT_FALSE(empty->segmentedView()->isHidden());
    EXPECT_TRUE(empty->isNoMore());
    shoot(QStringLiteral("product_management_empty"));
}

TEST_F(ProductManagementTest, ExpandsOneRowAtATime)
{
    List *list = openList();
    // Row 2 is the first unpinned product, 75000. The expanded row is remembered by product id,
    // not by its index.
    tapRow(list, 2);
    EXPECT_EQ(list->expandedProductId(), QStringLiteral("75000"));
    EXPECT_DOUBLE_EQ(list->tableView()->rectForRowAtIndexPath(pf::IndexPath(0, 2)).height(),
                     ProductManagementTableViewCell::kExpandedHeight);
    EXPECT_TRUE(cellAt(list, 2)->expandActionBar());
    // Tapping another row moves the expansion in one step, so the height and the cell of the old
    // row are both checked for having gone back.
    tapRow(list, 3);
    EXPECT_EQ(list->expandedProductId(), QStringLiteral("75001"));
    EXPECT_DOUBLE_EQ(list->tableView()->rectForRowAtIndexPath(pf::IndexPath(0, 2)).height(),
                     ProductManagementTableViewCell::kHeight);
    EXPECT_FALSE(cellAt(list, 2)->expandActionBar());
    tapRow(list, 3);
    EXPECT_TRUE(list->expandedProductId().isEmpty());
    // Collapsing also clears the table's selection; a row left selected would take the next tap as
    // a deselection.
    EXPECT_TRUE(list->tableView()->indexPathsForSelectedRows().isEmpty());
}

TEST_F(ProductManagementTest, PinsToTheTopAndUnpinsToTheEndThenReloads)
{
    List *list = openList();
    tapRow(list, 4);
    // Row 4 is 75002. The move comes after the reply, so the test waits for the product to appear
    // in front.
    list->cellPinButtonTapped(cellAt(list, 4));
    ASSERT_TRUE(waitUntil([list] { return list->list().products().first()->productId == QStringLiteral("75002"); }));
    EXPECT_EQ(requestsTo(QStringLiteral("product/pin")).last().param(QStringLiteral("pin")), QStringLiteral("1"));
    EXPECT_EQ(listRequests().size(), 1) << "pinning moves the row without asking for the list";
    EXPECT_TRUE(list->expandedProductId().isEmpty());

    // The product just pinned is now row 0. Unpinning asks for the list again, unlike pinning, and
    // the second request brings the server's order with 75002 back among the unpinned ones.
    list->cellPinButtonTapped(cellAt(list, 0));
    ASSERT_TRUE(waitUntil([this] { return listRequests().size() == 2; }));
    ASSERT_TRUE(settled(list));
    EXPECT_EQ(requestsTo(QStringLiteral("product/pin")).last().param(QStringLiteral("pin")), QStringLiteral("0"));
    EXPECT_EQ(ids(list).mid(0, 3), QStringList({QStringLiteral("75998"), QStringLiteral("75999"), QStringLiteral("75000")}));

    server.faults().inject(QStringLiteral("/api/product/pin"), sample::Fault::of(sample::Fault::Kind::ServerError).limitedTo(1));
    // Row 2 is 75000, which is unpinned. As the request fails, its pin must still be 0 afterwards.
    list->cellPinButtonTapped(cellAt(list, 2));
    EXPECT_TRUE(toastShows(QStringLiteral("置顶失败，请稍后重试")));
    EXPECT_EQ(list->list().products().at(2)->pin, 0);
}

TEST_F(ProductManagementTest, TakesOffSaleInPlaceAndKeepsTheRowExpanded)
{
    List *list = openList();
    // 75000 is on sale and editable; 75003 has an activity running.
    tapRow(list, 2);
    ProductManagementTableViewCell *cell = cellAt(list, 2);
    // The title is the action on offer, so a product on sale shows the one for taking it off.
    ASSERT_EQ(cell->onSaleButton()->title(), QStringLiteral("下架"));
    list->cellOnSaleButtonTapped(cell);
    EXPECT_TRUE(toastShows(QStringLiteral("商品已下架")));
    EXPECT_EQ(requestsTo(QStringLiteral("product/offline")).last().param(QStringLiteral("off")), QStringLiteral("1"));
    EXPECT_FALSE(list->list().products().at(2)->online);
    // A sale change leaves the row where it is, so it can stay expanded, whereas pinning collapses
    // it.
    EXPECT_EQ(list->expandedProductId(), QStringLiteral("75000"));
    // The cell is fetched again, because the pointer taken earlier need not be the one now showing
    // this row.
    EXPECT_EQ(cellAt(list, 2)->onSaleButton()->title(), QStringLiteral("上架"));

    list->pullTableViewToRefresh();
    ASSERT_TRUE(settled(list));
    EXPECT_FALSE(list->list().products().at(2)->online) << "the server kept it";

    ProductManagementTableViewCell *locked = cellAt(list, 5);
    ASSERT_EQ(locked->product()->productId, QStringLiteral("75003"));
    // A running activity blocks what would change the product or its sale state. Pinning and
    // recommending do neither and stay enabled.
    EXPECT_FALSE(locked->editButton()->isEnabled());
    EXPECT_FALSE(locked->onSaleButton()->isEnabled());
    EXPECT_TRUE(locked->pinButton()->isEnabled());
    EXPECT_TRUE(locked->recommendButton()->isEnabled());
}

TEST_F(ProductManagementTest, OpensTheEditorsAndTakesTheSavedProductBack)
{
    List *list = openList();
    // Keeps the object itself, both to check that the editor receives that same one and to name it
    // in the notification below.
    const auto edited = list->list().products().at(2);
    list->cellEditButtonTapped(cellAt(list, 2));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.last()->className, QStringLiteral("ProductEditViewController"));
    EXPECT_EQ(opened.last()->title(), QStringLiteral("编辑商品"));
    EXPECT_EQ(opened.last()->product, edited);

    // The rename is made on a copy; changing the shared object would alter the list's row at once
    // and prove nothing about the notification.
    auto saved = edited->copy();
    saved->name = QStringLiteral("改过的名字");
    // The notification's object is the product as it was before editing and picks the row to
    // replace; the user info carries the saved one.
    pf::NotificationCenter::defaultCenter().post(ProductEditControllerDidConfirmProductNotification,
                                                 QVariant::fromValue(pf::CodingPtr(edited)),
                                                 {{QStringLiteral("product"), QVariant::fromValue(pf::CodingPtr(saved))}});
    // Confirming also brings the list back to the top, so the editor needs no separate pop.
    ASSERT_TRUE(waitUntil([this, list] { return top() == list; }));
    EXPECT_EQ(list->list().products().at(2)->name, QStringLiteral("改过的名字"));

    list->cellEditButtonTapped(cellAt(list, 3));
    EXPECT_EQ(opened.last()->className, QStringLiteral("GroupProductEditViewController")) << "75001 is a group buy";
    // No notification is sent for this editor, so the test has to go back to the list itself.
    list->navigationController()->popToViewController(list, false);

    // "添加" opens the pop-up and closes it again; a retail product opens the editor.
    list->navigationRightButtonTapped();
    ASSERT_TRUE(list->productTypeSelectView());
    EXPECT_EQ(list->productTypeSelectView()->superview(), list->view());
    shoot(QStringLiteral("product_management_popup"));
    list->navigationRightButtonTapped();
    // Closing takes the pop-up out of its superview but leaves the object in place, so it can
    // still be asked for its superview here.
    EXPECT_EQ(list->productTypeSelectView()->superview(), nullptr);
    list->navigationRightButtonTapped();
    list->createProductTypeSelectView(list->productTypeSelectView(), CreateProductTypeSelectView::RetailProductIndex);
    EXPECT_EQ(list->productTypeSelectView()->superview(), nullptr);
    EXPECT_EQ(opened.last()->className, QStringLiteral("ProductEditViewController"));
    EXPECT_EQ(opened.last()->title(), QStringLiteral("添加商品"));
    EXPECT_EQ(opened.last()->shop, list->shop());

    // A new product goes after the two pinned ones; not yet in a column, it goes on to apply.
    auto added = JurvanProduct::productWithDictionary(QJsonDocument::fromJson(
        R"({"id":75900,"type":0,"name":"新品","price":"9.90","admin":{"editable":1,"cliped":0}})").object());
    // An empty object means there is no earlier product to replace, so the saved one is taken as
    // an addition.
    pf::NotificationCenter::defaultCenter().post(ProductEditControllerDidConfirmProductNotification, QVariant(),
                                                 {{QStringLiteral("product"), QVariant::fromValue(pf::CodingPtr(added))}});
    // The pointer is tested first, since the last opened screen may have been destroyed while the
    // list moves on to the next one.
    ASSERT_TRUE(waitUntil([this] { return opened.last() && opened.last()->className == QStringLiteral("ProductClipsViewController"); }));
    // Index 2 comes right after the pinned 75998 and 75999 and before 75000.
    EXPECT_EQ(ids(list).at(2), QStringLiteral("75900"));
    EXPECT_EQ(opened.last()->product, added);
}

TEST_F(ProductManagementTest, AGroupBuyNeedsOnlinePayment)
{
    // The shop is opened with online payment off, which blocks the group buy but still lets the
    // type pop-up appear.
    List *list = openList(QStringLiteral("75000"), false);
    list->navigationRightButtonTapped();
    list->createProductTypeSelectView(list->productTypeSelectView(), CreateProductTypeSelectView::GroupProductIndex);
    pf::AlertView *alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), List::OnlinePaymentOnlyText);
    EXPECT_EQ(list->productTypeSelectView()->superview(), nullptr);
    // Button 0 of this alert leads on to the payment settings; it is not a cancel button as in the
    // delete question.
    tapAlertButton(0);
    ASSERT_TRUE(waitUntil([this] { return !opened.isEmpty(); }));
    EXPECT_EQ(opened.last()->className, QStringLiteral("PaymentSettingViewController"));
    EXPECT_EQ(opened.size(), 1) << "no group-buy screen";

    List *paying = openList();
    paying->navigationRightButtonTapped();
    paying->createProductTypeSelectView(paying->productTypeSelectView(), CreateProductTypeSelectView::GroupProductIndex);
    // The payment settings screen from the first half is still counted, so the group-buy screen is
    // the second opening.
    ASSERT_TRUE(waitUntil([this] { return opened.size() == 2; }));
    EXPECT_EQ(opened.last()->className, QStringLiteral("GroupProductSelectViewController"));
    EXPECT_EQ(opened.last()->title(), QStringLiteral("创建团购"));
}

// Real taps reach the rows, the row actions and the segments; a greyed action ignores them.
TEST_F(ProductManagementTest, FingerTapsReachRowsActionsAndSegments)
{
    List *list = openList();
    // Turns a point inside the view into window coordinates, since the finger touches the window
    // and hit testing finds the receiver. The other tests call the delegate methods and skip this
    // path.
    const auto tapOn = [this](pf::View *view, QPointF at) {
        uitest::Finger(window()).tap(view->convertPointTo(at, nullptr));
        uitest::settle();
    };
    ProductManagementTableViewCell *locked = cellAt(list, 5);
    ASSERT_EQ(locked->product()->productId, QStringLiteral("75003"));
    // Row 5 is locked, but that concerns its actions; a tap in the middle of the row must still
    // expand it.
    tapOn(locked, QPointF(160, 40));
    ASSERT_EQ(list->expandedProductId(), QStringLiteral("75003"));
    // The cell is looked up again after the expansion, and the window must come to rest first, or
    // the buttons could still be moving when their centres are worked out.
    locked = cellAt(list, 5);
    ASSERT_TRUE(uitest::waitForRest(&window()));
    tapOn(locked->editButton(), locked->editButton()->bounds().center());
    EXPECT_TRUE(opened.isEmpty()) << "a greyed action ignores the tap";
    // A neighbouring enabled button opens its screen, which shows that the ignored tap before it
    // failed because of the disabled state and not for want of reaching the row.
    tapOn(locked->recommendButton(), locked->recommendButton()->bounds().center());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.last()->className, QStringLiteral("ProductRecommendViewController"));
    EXPECT_EQ(opened.last()->product, locked->product());
    // The pop waits for the push still under way; taps go to the list once it is back in place.
    list->navigationController()->popToViewController(list, false);
    ASSERT_TRUE(uitest::waitForRest(&window()));

    // While batch mode is off, a tap on the check icon is a tap on "编辑".
    auto *first = list->segmentedView()->itemViewAtIndex(0);
    // The same point is tapped twice below with different results, so the batch mode state alone
    // decides what the icon does.
    tapOn(first, QPointF(18, 20));
    EXPECT_TRUE(list->isBatchMode());
    // Now the icon alone takes it: every row is chosen and batch mode stays.
    tapOn(first, QPointF(18, 20));
    EXPECT_TRUE(list->isBatchMode());
    // The 20 loaded rows are chosen, not the shop's whole range of products.
    EXPECT_EQ(list->tableView()->indexPathsForSelectedRows().size(), 20);
    EXPECT_TRUE(list->actionBar()->isEnabled());
    // With batch mode on, another segment still sorts: the request carries order 2 and the mode is
    // kept through the reload.
    tapOn(list->segmentedView()->itemViewAtIndex(2), QPointF(40, 20));
    ASSERT_TRUE(settled(list));
    EXPECT_EQ(listRequests().last().param(QStringLiteral("order")), QStringLiteral("2"));
    EXPECT_TRUE(list->isBatchMode()) << "sorting keeps batch mode";
}

} // namespace
