/*
 * Drives the retail product page inside a real navigation stack and checks it by the requests the
 * sample portal recorded, the views in the page's flow and the toast on screen. A test opens the
 * page by id, or builds it around a product it already has, and waits for product, shop and bottom
 * button before touching anything. Replies land later than the calls that cause them, so state is
 * polled with waitUntil or read after a settle. Recorded requests add up over a test, which is why
 * a later pull is awaited as a count of two. Buying takes two taps on one button: the first raises
 * the sheet, the second runs the checks.
 */
#include "ViewControllers/Commerce/BuyerProductPageTestSupport.h"

#include "Core/API/Catalog/JurvanSDLibraryProductLists.h"
#include "Core/Model/JurvanOrder.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/RenderableProduct.h"
#include "UICategories/JurvanSeparator.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Label.h"
#include "ViewControllers/Commerce/BuyerProductBuyChecks.h"
#include "ViewControllers/Commerce/BuyerProductCommentsViewController.h"
#include "ViewControllers/Commerce/BuyerProductDetailConfirmView.h"
#include "ViewControllers/Commerce/BuyerProductReviewsViewController.h"
#include "ViewControllers/Commerce/ProductConfirmQuantityView.h"
#include "ViewControllers/Commerce/ProductDetailImagesView.h"
#include "ViewControllers/Commerce/ProductReviewsCommentsCommentBottomCellView.h"
#include "ViewControllers/Commerce/ProductReviewsCommentsListView.h"
#include "ViewControllers/Commerce/ProductReviewsCommentsReviewBottomCellView.h"
#include "ViewControllers/Commerce/ProductReviewsCommentsSegmentedItem.h"
#include "ViewControllers/Commerce/ProductReviewsCommentsSegmentedView.h"
#include "ViewControllers/Commerce/ProductReviewsCommentsView.h"
#include "ViewControllers/Shared/ProductParts/CommercialCellView.h"
#include "UICommon/Input/JurvanReplyTextView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Labels/JurvanActionLabel.h"
#include "UICommon/Segmented/JurvanSegmentedView.h"
#include "Platform/UI/Controls/SimulatedKeyboard.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Controls/NumberSelectView.h"
#include "sample/ReplyHold.h"

namespace {

using buyerproducttest::BuyerProductPageTest;
using buyerproducttest::OpenedShopScreen;

// Keeps the order of the chips, so a comparison with a list checks their sequence as well as their
// wording.
QStringList tagTexts(const BuyerProductDetailConfirmView *sheet)
{
    QStringList texts;
    for (const ProductPromptTag &tag : sheet->quantityView()->tags())
        texts.append(tag.text);
    return texts;
}

// Sends the control event straight to the button, so neither its position nor whether something
// covers it plays a part. The settle lets work queued by the action run before the caller looks.
void tap(pf::Button *button)
{
    button->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
}

// Reads the titles afresh at each call, so it can be polled while a count is about to change.
QStringList tabTitles(ProductReviewsCommentsView *panel)
{
    QStringList titles;
    for (const auto &item : panel->segmentedItems())
        titles.append(item->title);
    return titles;
}

// Calls the delegate method a pick in the tab strip would lead to. Row 0 is the reviews tab, row 1
// the messages tab.
void selectTab(ProductReviewsCommentsView *panel, int row)
{
    JurvanSegmentedView *tabs = panel->segmentedView();
    tabs->jurvanSimpleScrollViewDidSelectItemAtIndexPath(tabs->scrollView(), pf::IndexPath(0, row));
    uitest::settle();
}

// Scrolls the page to a view of its flow and taps the view's middle, once the pictures that move
// the flow as they arrive are in.
void tapOnPage(BuyerProductDetailViewController *page, pf::View *view, pf::Window &window)
{
    // A failed ASSERT in a void helper returns from the helper and not from the test, so callers
    // still have to check which screen ended up on top.
    ASSERT_TRUE(uitest::waitForRest(&window));
    // The flow scrolls in its own coordinates, so the view's bounds are converted to them first.
    page->flowView()->scrollRectToVisible(view->convertRectTo(view->bounds(), page->flowView()), false);
    ASSERT_TRUE(uitest::waitForRest(&window));
    // The point is worked out only now, because the scroll above has moved the view. A null target
    // converts to window coordinates, in which the finger taps.
    uitest::Finger(window).tap(view->convertPointTo(view->bounds().center(), nullptr));
    uitest::settle();
}

// Covers the complete page of a product that can be bought: what is asked of the server, the order
// of the cells, and the space left for the bottom button.
TEST_F(BuyerProductPageTest, AnAvailableProductComesWithItsShopAndCommitments)
{
    auto *page = openById(QStringLiteral("8130"));
    ASSERT_TRUE(shown(page));

    const auto info = requestsTo("product/info").first();
    EXPECT_EQ(info.queryValue(QStringLiteral("productId")), QStringLiteral("8130"));
    // With this flag the reply brings the shop along, which is why no separate "order/item"
    // request may follow.
    EXPECT_EQ(info.queryValue(QStringLiteral("shop")), QStringLiteral("1"));
    EXPECT_EQ(info.queryValue(QStringLiteral("type")), QStringLiteral("0"));
    EXPECT_TRUE(requestsTo("order/item").isEmpty()) << "the shop came with the product";
    // shown() waits for product and shop but not for the commitments. They come by a request of
    // their own, so that request is read only after this wait.
    ASSERT_TRUE(waitUntil([&] { return page->commitmentsInfo().has_value(); }));
    EXPECT_EQ(requestsTo("product/getCommitmentInfo").first().queryValue(QStringLiteral("commitment")),
              QStringLiteral("送货上门;不满意可退;七天无理由退换"));
    // The id is dropped once the product has arrived; after an error reply it is kept for another
    // try.
    EXPECT_TRUE(page->productId().isNull());

    EXPECT_EQ(flowClasses(page),
              (QStringList{"ProductDetailImagesView", "ProductSaleInfoView", "ProductDescriptionView",
                           "ProductCommitmentInfoCellView", "ProductSellerInfoCellView", "ProductRecommendedCellView",
                           "ProductReviewsCommentsView", "JurvanCellView"}));
    EXPECT_TRUE(page->bottomButton()->isEnabled());
    // The test screen is 320 by 568, and the flow ends where the bottom button begins.
    EXPECT_EQ(page->flowView()->frame(), QRectF(0, 0, 320, 568 - ProductDetailBaseViewController::BottomButtonHeight));
}

// One product that cannot be bought, with what its page must show. The mask is UTF-8 text and is
// decoded as such, while the id is plain Latin-1.
struct UnavailableCase {
    const char *productId;
    const char *mask;
    QStringList after; // the flow after the images and the sale info
};

// Adds only the parameter to the page fixture, so each case starts with its own portal, stack and
// recorded screens.
class BuyerProductUnavailable : public BuyerProductPageTest, public testing::WithParamInterface<UnavailableCase>
{
};

// Runs once for each unavailable product. The first two views are the same in every case; what
// follows them depends on how many other products there are to offer.
TEST_P(BuyerProductUnavailable, MasksThePicturesAndOffersTheShopsOtherProducts)
{
    auto *page = openById(QString::fromLatin1(GetParam().productId));
    ASSERT_TRUE(shown(page));
    EXPECT_EQ(page->imagesCellView()->maskLabel()->text(), QString::fromUtf8(GetParam().mask));
    const QStringList classes = flowClasses(page);
    EXPECT_EQ(classes.mid(0, 2), (QStringList{"ProductDetailImagesView", "ProductSaleInfoView"}));
    EXPECT_EQ(classes.mid(2), GetParam().after);
    // shown() has already required the button to be visible, so here it is on screen but disabled.
    EXPECT_FALSE(page->bottomButton()->isEnabled());
}

// The cases are sold out with one other product, removed with two, and removed with none, where a
// plain label takes the place of the offers. The product id becomes the test's name, so ids must
// stay unique and free of punctuation.
INSTANTIATE_TEST_SUITE_P(
    Products, BuyerProductUnavailable,
    testing::Values(
        UnavailableCase{"8131", "该商品已售罄", {"JurvanTaglineLabel", "CommercialCellView", "JurvanCellView"}},
        UnavailableCase{"8132", "该商品已被删除/下架",
                        {"JurvanTaglineLabel", "CommercialCellView", "CommercialCellView", "JurvanCellView"}},
        UnavailableCase{"8133", "该商品已被删除/下架", {"JurvanTaglineLabel", "pf::Label", "JurvanCellView"}}),
    [](const testing::TestParamInfo<UnavailableCase> &testInfo) { return std::string(testInfo.param.productId); });

// Checks the look of the offers under an unavailable product, then follows the first one to its
// page.
TEST_F(BuyerProductPageTest, ARelatedProductOpensItsOwnPage)
{
    auto *page = openById(QStringLiteral("8132"));
    ASSERT_TRUE(shown(page));
    // The index counts the refresh header, which flowClasses leaves out: 0 header, 1 images, 2
    // sale info, 3 tagline, then the offers at 4 and 5.
    auto *first = qobject_cast<CommercialCellView *>(page->flowView()->views().at(4));
    ASSERT_NE(first, nullptr);
    // The top line belongs to the first offer alone; the second one hides its own.
    EXPECT_FALSE(first->topSeparator()->isHidden());
    EXPECT_TRUE(qobject_cast<CommercialCellView *>(page->flowView()->views().at(5))->topSeparator()->isHidden());
    EXPECT_TRUE(first->distanceLabel()->isHidden());

    uitest::Finger(window()).tap(first->convertPointTo(first->bounds().center(), nullptr));
    ASSERT_TRUE(waitUntil([&] { return stack->topViewController() != page; }));
    auto *related = qobject_cast<BuyerProductDetailViewController *>(stack->topViewController());
    ASSERT_NE(related, nullptr);
    EXPECT_EQ(related->product()->renderProductId(), QStringLiteral("8003"));
    // Compares the shop objects themselves, not their ids: the new page goes on with the shop the
    // first page already has.
    EXPECT_EQ(related->shop(), page->shop());
}

// Opened with a product (from a list): shown at once, only the shop and the commitments are
// asked for; a shop that cannot be had leaves the page without one.
TEST_F(BuyerProductPageTest, AGivenProductFetchesOnlyItsShopAndCommitments)
{
    // Makes a fresh product for each page, so the two pages share no record and differ only in the
    // shop's id.
    const auto productOfShop = [](const char *shopId) {
        auto product = std::make_shared<JurvanProduct>();
        product->productId = QStringLiteral("8130");
        product->shopId = QString::fromLatin1(shopId);
        product->name = QStringLiteral("厨房深度清洁（三小时）");
        product->online = true;
        product->stock = 30;
        product->commitments = {QStringLiteral("送货上门")};
        return product;
    };
    stack = new JurvanNavigationController(new pf::ViewController);
    showRoot(stack);
    auto *page = new BuyerProductDetailViewController;
    page->initWithProduct(productOfShop("6005"));
    stack->pushViewController(page, false);
    uitest::settle();
    EXPECT_FALSE(page->bottomButton()->isHidden()) << "shown before any reply";
    ASSERT_TRUE(shown(page));
    EXPECT_EQ(page->shop()->formId, QStringLiteral("6005"));
    // The shop is looked up by the id the product carries, sent as "itemId".
    EXPECT_EQ(requestsTo("order/item").first().queryValue(QStringLiteral("itemId")), QStringLiteral("6005"));
    EXPECT_TRUE(waitUntil([&] { return page->commitmentsInfo().has_value(); }));
    EXPECT_TRUE(requestsTo("product/info").isEmpty());

    // The portal has no shop 6999, so this page keeps its product while the lookup fails.
    auto *orphan = new BuyerProductDetailViewController;
    orphan->initWithProduct(productOfShop("6999"));
    stack->pushViewController(orphan, false);
    // The first page's lookup counts too, hence two. The toast is awaited as well, since it
    // appears only after the reply has been handled.
    ASSERT_TRUE(waitUntil([&] { return requestsTo("order/item").size() == 2 && !toastText().isEmpty(); }));
    EXPECT_EQ(toastText(), BuyerProductDetailViewController::FetchFailedText);
    EXPECT_EQ(orphan->shop(), nullptr);
}

// An error envelope is no product: its message shows and the id stays for the next pull.
TEST_F(BuyerProductPageTest, AnErrorReplyKeepsThePageAndItsId)
{
    // shown() would fail here for want of a product. openById also stops waiting once the fetching
    // toast has given way to another text, so the message can be read at once.
    auto *page = openById(QStringLiteral("9999"));
    EXPECT_EQ(toastText(), QStringLiteral("商品不存在"));
    EXPECT_EQ(page->product(), nullptr);
    EXPECT_EQ(page->productId(), QStringLiteral("9999"));
    EXPECT_TRUE(page->bottomButton()->isHidden());

    page->pullTableViewToRefresh();
    ASSERT_TRUE(waitUntil([&] { return requestsTo("product/info").size() == 2; }));
    EXPECT_EQ(requestsTo("product/info").last().queryValue(QStringLiteral("productId")), QStringLiteral("9999"));
    // A failed reply has to end the pull as well, or the header would stay in its loading state.
    ASSERT_TRUE(waitUntil([&] { return !page->isRefreshing(); }));
}

// The panel shows the records its tabs count, and its footers lead to the whole reviews list
// and to the messages screen.
TEST_F(BuyerProductPageTest, ThePanelShowsWhatItCountsAndOpensTheReviewsAndTheMessages)
{
    auto *page = openById(QStringLiteral("8002"));
    ASSERT_TRUE(shown(page));
    ProductReviewsCommentsView *panel = page->reviewsCommentsCellView();
    EXPECT_EQ(tabTitles(panel), (QStringList{"买家评价（1）", "买家留言（3）"}));
    EXPECT_TRUE(panel->nonreviewsLabel()->isHidden());
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(panel, {QStringLiteral("豆浆很香，早上排队也值得。")}));
    // The table's footer changes with the tab, so the cast also proves that the reviews tab is the
    // one selected at first.
    auto *reviewsFooter =
        qobject_cast<ProductReviewsCommentsReviewBottomCellView *>(panel->listView()->tableView()->tableFooterView());
    ASSERT_TRUE(reviewsFooter);
    tapOnPage(page, reviewsFooter, window());
    auto *reviews = qobject_cast<BuyerProductReviewsViewController *>(stack->topViewController());
    ASSERT_TRUE(reviews);
    ASSERT_TRUE(waitUntil([&] { return requestsTo("product/reviews").size() == 1; }));
    EXPECT_EQ(requestsTo("product/reviews").first().queryValue(QStringLiteral("productId")), QStringLiteral("8002"));

    // Popping without animation puts the page back on top at once. The panel pointer is still
    // good, because the page stayed in the stack.
    stack->popToViewController(page, false);
    uitest::settle();
    selectTab(panel, 1);
    EXPECT_EQ(panel->listView()->tableView()->numberOfRowsInSection(0), 3);
    auto *messagesFooter =
        qobject_cast<ProductReviewsCommentsCommentBottomCellView *>(panel->listView()->tableView()->tableFooterView());
    ASSERT_TRUE(messagesFooter);
    // Here the finger goes to the button inside the footer, whereas the reviews footer is tapped
    // as a whole.
    tapOnPage(page, messagesFooter->checkButton(), window());
    auto *messages = qobject_cast<BuyerProductCommentsViewController *>(stack->topViewController());
    ASSERT_TRUE(messages);
    EXPECT_EQ(messages->productId(), QStringLiteral("8002"));
}

// A page opened with a product of the shop's list fetches no product: the panel shows the
// reviews and messages that record carries, under the tabs that count them all.
TEST_F(BuyerProductPageTest, APageOpenedFromTheShopsListShowsTheMessagesItsProductCarries)
{
    std::shared_ptr<JurvanProduct> listed;
    // The reply arrives later and writes to listed by reference, so the wait below must come
    // before anything uses it.
    JurvanSDLibraryProductLists::getProductListOfShop(
        QStringLiteral("6001"), false, QString(), 20, [&](const QJsonValue &reply, const std::optional<pf::Error> &) {
            for (const QJsonValue &item : reply[QStringLiteral("items")].toArray())
                if (item[QStringLiteral("id")].toInt() == 8001)
                    listed = JurvanProduct::productWithDictionary(item);
        });
    ASSERT_TRUE(waitUntil([&] { return listed != nullptr; }));
    stack = new JurvanNavigationController(new pf::ViewController);
    showRoot(stack);
    auto *page = new BuyerProductDetailViewController;
    page->initWithProduct(listed);
    stack->pushViewController(page, false);
    ASSERT_TRUE(shown(page));
    ProductReviewsCommentsView *panel = page->reviewsCommentsCellView();
    // The tab gives the total of 45, while the table further down holds only the 3 messages that
    // came with the record.
    EXPECT_EQ(tabTitles(panel), (QStringList{"买家评价", "买家留言（45）"}));
    selectTab(panel, 1);
    // The panel is filled after the tab change, so each round settles first and then looks whether
    // the notice for an empty list has gone.
    EXPECT_TRUE(waitUntil([&] { uitest::settle(); return panel->noncommentsActionLabel()->isHidden(); }));
    EXPECT_EQ(panel->listView()->tableView()->numberOfRowsInSection(0), 3);
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(panel, {QStringLiteral("请问发顺丰吗？")}));
    EXPECT_TRUE(requestsTo("product/info").isEmpty());
}

// A message posted on the messages screen counts on the product page on the way back.
TEST_F(BuyerProductPageTest, AMessageJustPostedCountsOnThePage)
{
    signIn(QStringLiteral("xiaoyu"));
    auto *page = openById(QStringLiteral("8002"));
    ASSERT_TRUE(shown(page));
    ProductReviewsCommentsView *panel = page->reviewsCommentsCellView();
    // Goes in through the panel's delegate method, as the tap on the footer is covered by another
    // test.
    page->viewDidClickCheckCommentsButton(panel);
    auto *messages = qobject_cast<BuyerProductCommentsViewController *>(stack->topViewController());
    ASSERT_TRUE(messages);
    // Lets the messages screen finish its own first load, so that the post does not overlap with
    // it.
    ASSERT_TRUE(waitUntil([&] { return !messages->isRefreshing(); }));
    // Taken as a baseline, so the check below counts only the fetch that the post brings about.
    const qsizetype fetches = requestsTo("product/info").size();
    messages->textView()->setText(QStringLiteral("周末有货吗？"));
    messages->textView()->sendButtonTapped();
    ASSERT_TRUE(waitUntil([&] { return requestsTo("product/info").size() == fetches + 1 && !page->isRefreshing(); }));
    // The title may change a little after the refresh has ended, so it is polled separately: three
    // messages before, four now.
    ASSERT_TRUE(waitUntil([&] { return tabTitles(panel).value(1) == QStringLiteral("买家留言（4）"); }));

    stack->popToViewController(page, false);
    selectTab(panel, 1);
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(panel, {QStringLiteral("周末有货吗？")}));
}

// With both reasons to refuse present, ownership has to be the one reported, and no sheet may
// open.
TEST_F(BuyerProductPageTest, TheOwnerIsToldBeforeTheStock)
{
    signIn(QStringLiteral("aming")); // owns the tea shop, whose spring tea is sold out
    auto *page = openById(QStringLiteral("8131"));
    ASSERT_TRUE(shown(page));
    // A sold-out product's button is disabled, so the handler is called directly instead of
    // through a tap.
    page->bottomButtonTapped(page->bottomButton());
    EXPECT_EQ(toastText(), BuyerProductBuyChecks::OwnShopText);
    EXPECT_EQ(page->presentingConfirmView(), nullptr);
}

// The sheet on the first tap; on the second the delivery check, then the confirmation; after
// the order the stack ends with the order's detail right above the page.
TEST_F(BuyerProductPageTest, BuysThroughTheSheetAndLandsOnTheOrder)
{
    signIn(QStringLiteral("xiaoyu"));
    auto *page = openById(QStringLiteral("8130")); // 16.67 from a shop that only delivers, from 50.00
    ASSERT_TRUE(shown(page));
    pf::Button *buy = page->bottomButton();

    tap(buy);
    BuyerProductDetailConfirmView *sheet = page->presentingConfirmView();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->superview(), page->view());
    // The selected state goes with the open sheet: it is set here and cleared again once the
    // confirmation opens.
    EXPECT_TRUE(buy->isSelected());
    EXPECT_EQ(buy->currentTitle(), BuyerProductDetailViewController::ConfirmTitle);
    EXPECT_EQ(sheet->quantityView()->quantity(), 1);
    // One piece costs 16.67, and 50.00 - 16.67 leaves 33.33 to go.
    EXPECT_EQ(tagTexts(sheet), (QStringList{"不可自提", "还差33.33元起送"}));

    sheet->quantityView()->numberSelectView()->plusButtonTapped();
    EXPECT_EQ(page->selectedCount(), 2);
    // Two pieces make 33.34, still 16.66 short, so the tap that follows is refused and the sheet
    // stays open.
    EXPECT_EQ(tagTexts(sheet), (QStringList{"不可自提", "还差16.66元起送"}));
    tap(buy);
    EXPECT_EQ(toastText(), BuyerProductBuyChecks::BelowMinimumText);
    EXPECT_EQ(page->presentingConfirmView(), sheet);

    sheet->quantityView()->numberSelectView()->plusButtonTapped();
    // Three pieces make 50.01, which passes the minimum.
    EXPECT_EQ(tagTexts(sheet), (QStringList{"不可自提", "可配送"}));
    tap(buy);
    OpenedShopScreen *confirm = lastOpened();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->className, QStringLiteral("FormConfirmViewController"));
    EXPECT_EQ(confirm->formId, QStringLiteral("6005"));
    // Maps each product id to the quantity chosen for it.
    EXPECT_EQ(confirm->countInfo, (QVariantMap{{QStringLiteral("8130"), 3}}));
    EXPECT_EQ(confirm->products.size(), 1);
    EXPECT_TRUE(confirm->isToHomeEnabled);
    EXPECT_FALSE(confirm->isSelfFetchEnabled);
    EXPECT_FALSE(confirm->isCashEnabled); // the shop takes no cash
    EXPECT_FALSE(confirm->isGroupProductOrder);
    EXPECT_FALSE(buy->isSelected());
    EXPECT_EQ(page->presentingConfirmView(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return !sheet || !sheet->superview(); }));

    // The screen standing in for the confirmation places no order, so the test posts the
    // notification itself, with the order as its value.
    auto order = std::make_shared<JurvanOrder>();
    order->orderId = QStringLiteral("8801");
    pf::NotificationCenter::defaultCenter().post(QStringLiteral("FormConfirmViewControllerDidPlaceOrderNotification"),
                                                 QVariant::fromValue(order));
    uitest::settle();
    const QList<pf::ViewController *> controllers = stack->viewControllers();
    // First screen, page, order detail: the confirmation must have left the stack, so that going
    // back leads to the product.
    ASSERT_EQ(controllers.size(), 3);
    EXPECT_EQ(controllers.at(1), page);
    auto *detail = qobject_cast<OpenedShopScreen *>(controllers.at(2));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->className, QStringLiteral("PlacedOrderDetailViewController"));
    // The detail is asked for by order id and is then handed the order object itself, which the
    // check on order below compares.
    EXPECT_EQ(detail->request.initializer, ScreenRequest::Initializer::WithOrderId);
    EXPECT_EQ(detail->request.argument, QStringLiteral("8801"));
    EXPECT_EQ(detail->order, order);
    EXPECT_TRUE(detail->maybeShowShareToast);
    // The quantity starts over once the order has been placed.
    EXPECT_EQ(page->selectedCount(), 0);
}

// While the number is typed the sheet rides on the keyboard and the chips follow the digits; a
// typed quantity over the stock stays and the second tap refuses it, leaving the sheet open.
TEST_F(BuyerProductPageTest, TypingRidesTheKeyboardAndAQuantityOverTheStockIsRefused)
{
    signIn(QStringLiteral("xiaoyu"));
    auto *page = openById(QStringLiteral("8130")); // stock 30
    ASSERT_TRUE(shown(page));
    tap(page->bottomButton());
    BuyerProductDetailConfirmView *sheet = page->presentingConfirmView();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(uitest::waitForRest(&window()));
    // Remembered so that the sheet can be checked to return to the same place when the keyboard
    // goes.
    const qreal restingBottom = sheet->frame().bottom();

    pf::TextField *field = sheet->quantityView()->numberSelectView()->textField();
    ASSERT_TRUE(field->becomeFirstResponder());
    ASSERT_TRUE(uitest::waitForRest(&window()));
    // The gesture that ends typing is on only while the field is being edited.
    EXPECT_TRUE(sheet->resignTagGesture()->isEnabled());
    EXPECT_EQ(sheet->frame().bottom(), 568 - pf::SimulatedKeyboard::kHeight);

    field->setText(QStringLiteral("3"));
    auto *keys = static_cast<pf::TextFieldDelegate *>(field->delegate());
    // Asks the delegate about inserting "1" at position 1 and replacing nothing, which turns "3"
    // into "31". The call leaves the field as it was, so the chips must follow the text to come;
    // setText then completes the edit.
    EXPECT_TRUE(keys->textFieldShouldChangeCharacters(field, {1, 0, "1"}));
    EXPECT_EQ(tagTexts(sheet), (QStringList{"不可自提", "可配送"})) << "31 x 16.67 reaches 50.00";
    field->setText(QStringLiteral("31"));
    field->resignFirstResponder();
    ASSERT_TRUE(uitest::waitForRest(&window()));
    EXPECT_FALSE(sheet->resignTagGesture()->isEnabled());
    EXPECT_EQ(sheet->frame().bottom(), restingBottom);
    EXPECT_EQ(sheet->quantityView()->quantity(), 31);

    // The first tap raised the sheet, so this is the confirming one: 31 pieces against a stock of
    // 30.
    tap(page->bottomButton());
    EXPECT_EQ(toastText(), BuyerProductDetailViewController::BeyondStockText);
    EXPECT_EQ(page->presentingConfirmView(), sheet);
    EXPECT_TRUE(page->bottomButton()->isSelected());
}

// The confirmation is opened by its registered name. Without that name the second tap must leave
// the page on top and its button back in the unselected state.
TEST_F(BuyerProductPageTest, WithoutTheConfirmationScreenNothingOpens)
{
    registrations.unregisterClass(QStringLiteral("FormConfirmViewController"));
    signIn(QStringLiteral("xiaoyu"));
    auto *page = openById(QStringLiteral("8130"));
    ASSERT_TRUE(shown(page));
    // Three pieces reach 50.01, over the 50.00 minimum, so the delivery check cannot be what stops
    // the purchase.
    page->setSelectedCount(3);
    tap(page->bottomButton());
    tap(page->bottomButton());
    EXPECT_EQ(stack->topViewController(), page);
    EXPECT_FALSE(page->bottomButton()->isSelected());
}

} // namespace

// The reviews footer "查看全部46条评论" sits under the last review, while a pull is loading and
// once the reply has filled the panel again.
TEST_F(BuyerProductPageTest, TheReviewsFooterStaysUnderTheReviewsThroughAPull)
{
    auto *page = openById(QStringLiteral("8003"));
    ASSERT_TRUE(shown(page));
    ProductReviewsCommentsView *panel = page->reviewsCommentsCellView();
    pf::TableView *table = panel->listView()->tableView();
    // Returns an assertion result instead of a bool, so a failure prints the footer's text or the
    // positions that did not fit.
    const auto footerUnderTheRows = [&]() -> ::testing::AssertionResult {
        auto *footer = qobject_cast<ProductReviewsCommentsReviewBottomCellView *>(table->tableFooterView());
        if (!footer)
            return ::testing::AssertionFailure() << "no reviews footer";
        if (footer->textLabel()->text() != QStringLiteral("查看全部46条评论"))
            return ::testing::AssertionFailure() << footer->textLabel()->text().toStdString();
        const int rows = table->numberOfRowsInSection(0);
        const qreal lastBottom = table->rectForRowAtIndexPath(pf::IndexPath(0, rows - 1)).bottom();
        // The footer may touch the last row's bottom edge but not start above it. The three rows
        // are those the panel shows out of the 46 counted.
        if (rows != 3 || footer->frame().top() < lastBottom)
            return ::testing::AssertionFailure() << rows << " rows end at " << lastBottom << ", the footer starts at "
                                                 << footer->frame().top();
        return ::testing::AssertionSuccess();
    };
    // Run again after the refill, because new content can move the panel within the flow.
    const auto showPanel = [&] {
        page->flowView()->scrollRectToVisible(panel->convertRectTo(panel->bounds(), page->flowView()), false);
        return uitest::waitForRest(&window());
    };
    ASSERT_TRUE(showPanel());
    EXPECT_TRUE(footerUnderTheRows());

    // Has to exist before the pull: it holds the reply back, so the loading state lasts long
    // enough to be looked at.
    sample::ReplyHold info(server, QStringLiteral("/api/product/info"));
    page->pullTableViewToRefresh();
    // One request from opening the page and one from the pull. The portal records it although its
    // reply is still held.
    ASSERT_TRUE(waitUntil([&] { return requestsTo("product/info").size() == 2; }));
    EXPECT_TRUE(footerUnderTheRows()) << "while loading";
    info.release();
    ASSERT_TRUE(waitUntil([&] { return !page->isRefreshing(); }));
    // The end of the refresh comes before the panel is filled, which happens in posted tasks, so
    // both waits are needed in this order.
    ASSERT_TRUE(waitForPostedTasks()) << "the page has been filled again";
    ASSERT_TRUE(showPanel());
    writeShot(QStringLiteral("product-panel-after-pull"));
    EXPECT_TRUE(footerUnderTheRows()) << "filled again";
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(panel, {QStringLiteral("汤头浓，面稍微软了一点。")}));
}
