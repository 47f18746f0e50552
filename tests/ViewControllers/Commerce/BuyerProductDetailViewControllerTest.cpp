#include "ViewControllers/Commerce/BuyerProductPageTestSupport.h"

#include "Core/Model/JurvanOrder.h"
#include "Core/Model/RenderableProduct.h"
#include "UICategories/JurvanSeparator.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Label.h"
#include "ViewControllers/Commerce/BuyerProductBuyChecks.h"
#include "ViewControllers/Commerce/BuyerProductDetailConfirmView.h"
#include "ViewControllers/Commerce/CommercialCellView.h"
#include "ViewControllers/Commerce/ProductConfirmQuantityView.h"
#include "ViewControllers/Commerce/ProductDetailImagesView.h"
#include "UICommon/Controls/NumberSelectView.h"

namespace {

using buyerproducttest::BuyerProductPageTest;
using buyerproducttest::OpenedShopScreen;

QStringList tagTexts(const BuyerProductDetailConfirmView *sheet)
{
    QStringList texts;
    for (const ProductPromptTag &tag : sheet->quantityView()->tags())
        texts.append(tag.text);
    return texts;
}

void tap(pf::Button *button)
{
    button->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
}

TEST_F(BuyerProductPageTest, AnAvailableProductComesWithItsShopAndCommitments)
{
    auto *page = openById(QStringLiteral("8130"));
    ASSERT_TRUE(shown(page));

    const auto info = requestsTo("product/info").first();
    EXPECT_EQ(info.queryValue(QStringLiteral("productId")), QStringLiteral("8130"));
    EXPECT_EQ(info.queryValue(QStringLiteral("shop")), QStringLiteral("1"));
    EXPECT_EQ(info.queryValue(QStringLiteral("type")), QStringLiteral("0"));
    EXPECT_TRUE(requestsTo("order/item").isEmpty()) << "the shop came with the product";
    ASSERT_TRUE(waitUntil([&] { return page->commitmentsInfo().has_value(); }));
    EXPECT_EQ(requestsTo("product/getCommitmentInfo").first().queryValue(QStringLiteral("commitment")),
              QStringLiteral("送货上门;不满意可退;七天无理由退换"));
    EXPECT_TRUE(page->productId().isNull());

    EXPECT_EQ(flowClasses(page),
              (QStringList{"ProductDetailImagesView", "ProductSaleInfoView", "ProductDescriptionView",
                           "ProductCommitmentInfoCellView", "ProductSellerInfoCellView", "ProductRecommendedCellView",
                           "ProductReviewsCommentsView", "JurvanCellView"}));
    EXPECT_TRUE(page->bottomButton()->isEnabled());
    EXPECT_EQ(page->flowView()->frame(), QRectF(0, 0, 320, 568 - ProductDetailBaseViewController::BottomButtonHeight));
}

struct UnavailableCase {
    const char *productId;
    const char *mask;
    QStringList after; // the flow after the images and the sale info
};

class BuyerProductUnavailable : public BuyerProductPageTest, public testing::WithParamInterface<UnavailableCase>
{
};

TEST_P(BuyerProductUnavailable, MasksThePicturesAndOffersTheShopsOtherProducts)
{
    auto *page = openById(QString::fromLatin1(GetParam().productId));
    ASSERT_TRUE(shown(page));
    EXPECT_EQ(page->imagesCellView()->maskLabel()->text(), QString::fromUtf8(GetParam().mask));
    const QStringList classes = flowClasses(page);
    EXPECT_EQ(classes.mid(0, 2), (QStringList{"ProductDetailImagesView", "ProductSaleInfoView"}));
    EXPECT_EQ(classes.mid(2), GetParam().after);
    EXPECT_FALSE(page->bottomButton()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Products, BuyerProductUnavailable,
    testing::Values(
        UnavailableCase{"8131", "该商品已售罄", {"JurvanTaglineLabel", "CommercialCellView", "JurvanCellView"}},
        UnavailableCase{"8132", "该商品已被删除/下架",
                        {"JurvanTaglineLabel", "CommercialCellView", "CommercialCellView", "JurvanCellView"}},
        UnavailableCase{"8133", "该商品已被删除/下架", {"JurvanTaglineLabel", "pf::Label", "JurvanCellView"}}),
    [](const testing::TestParamInfo<UnavailableCase> &testInfo) { return std::string(testInfo.param.productId); });

TEST_F(BuyerProductPageTest, ARelatedProductOpensItsOwnPage)
{
    auto *page = openById(QStringLiteral("8132"));
    ASSERT_TRUE(shown(page));
    auto *first = qobject_cast<CommercialCellView *>(page->flowView()->views().at(4));
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->topSeparator()->isHidden());
    EXPECT_TRUE(qobject_cast<CommercialCellView *>(page->flowView()->views().at(5))->topSeparator()->isHidden());
    EXPECT_TRUE(first->distanceLabel()->isHidden());

    uitest::Finger(window()).tap(first->convertPointTo(first->bounds().center(), nullptr));
    ASSERT_TRUE(waitUntil([&] { return stack->topViewController() != page; }));
    auto *related = qobject_cast<BuyerProductDetailViewController *>(stack->topViewController());
    ASSERT_NE(related, nullptr);
    EXPECT_EQ(related->product()->renderProductId(), QStringLiteral("8003"));
    EXPECT_EQ(related->shop(), page->shop());
}

// An error envelope is no product: its message shows and the id stays for the next pull.
TEST_F(BuyerProductPageTest, AnErrorReplyKeepsThePageAndItsId)
{
    auto *page = openById(QStringLiteral("9999"));
    EXPECT_EQ(toastText(), QStringLiteral("商品不存在"));
    EXPECT_EQ(page->product(), nullptr);
    EXPECT_EQ(page->productId(), QStringLiteral("9999"));
    EXPECT_TRUE(page->bottomButton()->isHidden());

    page->pullTableViewToRefresh();
    ASSERT_TRUE(waitUntil([&] { return requestsTo("product/info").size() == 2; }));
    EXPECT_EQ(requestsTo("product/info").last().queryValue(QStringLiteral("productId")), QStringLiteral("9999"));
    ASSERT_TRUE(waitUntil([&] { return !page->isRefreshing(); }));
}

TEST_F(BuyerProductPageTest, TheOwnerIsToldBeforeTheStock)
{
    signIn(QStringLiteral("aming")); // owns the fruit shop, whose oranges are sold out
    auto *page = openById(QStringLiteral("8131"));
    ASSERT_TRUE(shown(page));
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
    EXPECT_TRUE(buy->isSelected());
    EXPECT_EQ(buy->currentTitle(), BuyerProductDetailViewController::ConfirmTitle);
    EXPECT_EQ(sheet->quantityView()->quantity(), 1);
    EXPECT_EQ(tagTexts(sheet), (QStringList{"不可自提", "还差33.33元起送"}));

    sheet->quantityView()->numberSelectView()->plusButtonTapped();
    EXPECT_EQ(page->selectedCount(), 2);
    EXPECT_EQ(tagTexts(sheet), (QStringList{"不可自提", "还差16.66元起送"}));
    tap(buy);
    EXPECT_EQ(toastText(), BuyerProductBuyChecks::BelowMinimumText);
    EXPECT_EQ(page->presentingConfirmView(), sheet);

    sheet->quantityView()->numberSelectView()->plusButtonTapped();
    EXPECT_EQ(tagTexts(sheet), (QStringList{"不可自提", "可配送"}));
    tap(buy);
    OpenedShopScreen *confirm = lastOpened();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->className, QStringLiteral("FormConfirmViewController"));
    EXPECT_EQ(confirm->formId, QStringLiteral("6005"));
    EXPECT_EQ(confirm->countInfo, (QVariantMap{{QStringLiteral("8130"), 3}}));
    EXPECT_EQ(confirm->products.size(), 1);
    EXPECT_TRUE(confirm->isToHomeEnabled);
    EXPECT_FALSE(confirm->isSelfFetchEnabled);
    EXPECT_FALSE(confirm->isCashEnabled); // the shop takes no cash
    EXPECT_FALSE(confirm->isGroupProductOrder);
    EXPECT_FALSE(buy->isSelected());
    EXPECT_EQ(page->presentingConfirmView(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return !sheet || !sheet->superview(); }));

    auto order = std::make_shared<JurvanOrder>();
    order->orderId = QStringLiteral("8801");
    pf::NotificationCenter::defaultCenter().post(QStringLiteral("FormConfirmViewControllerDidPlaceOrderNotification"),
                                                 QVariant::fromValue(order));
    uitest::settle();
    const QList<pf::ViewController *> controllers = stack->viewControllers();
    ASSERT_EQ(controllers.size(), 3);
    EXPECT_EQ(controllers.at(1), page);
    auto *detail = qobject_cast<OpenedShopScreen *>(controllers.at(2));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->className, QStringLiteral("PlacedOrderDetailViewController"));
    EXPECT_EQ(detail->request.initializer, ScreenRequest::Initializer::WithOrderId);
    EXPECT_EQ(detail->request.argument, QStringLiteral("8801"));
    EXPECT_EQ(detail->order, order);
    EXPECT_TRUE(detail->maybeShowShareToast);
    EXPECT_EQ(page->selectedCount(), 0);
}

TEST_F(BuyerProductPageTest, WithoutTheConfirmationScreenNothingOpens)
{
    registrations.unregisterClass(QStringLiteral("FormConfirmViewController"));
    signIn(QStringLiteral("xiaoyu"));
    auto *page = openById(QStringLiteral("8130"));
    ASSERT_TRUE(shown(page));
    page->setSelectedCount(3);
    tap(page->bottomButton());
    tap(page->bottomButton());
    EXPECT_EQ(stack->topViewController(), page);
    EXPECT_FALSE(page->bottomButton()->isSelected());
}

} // namespace
