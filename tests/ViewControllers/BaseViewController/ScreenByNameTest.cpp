#include "ViewControllers/BaseViewController/ScreenByName.h"

#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Core/Model/JurvanOrder.h"
#include "Core/Model/JurvanProduct.h"
#include "Platform/UI/ViewController.h"
#include "ViewControllers/BaseViewController/ScreenHandOff.h"
#include "ViewControllers/Payment/FormConfirmViewController.h"
#include "ViewControllers/Payment/OrderOnlinePaymentViewController.h"
#include "ViewControllers/Payment/PlacedOrderDetailViewController.h"
#include "ViewControllers/ScreenHandOffs/OrderDraft.h"
#include "ViewControllers/ScreenHandOffs/OrderOpening.h"

#include "support/LogLines.h"

#include <gtest/gtest.h>

#include <QObject>

#include <memory>
#include <string>

// A name the screen does not declare leaves it alone but is said under "portal.frame", so that a
// mistyped or renamed property shows in the log instead of vanishing.
TEST(ScreenByNameTest, SettingAnUndeclaredPropertyIsSkippedWithAWarning)
{
    QObject screen;
    LogLines log("portal.frame");

    EXPECT_TRUE(ScreenByName::set(&screen, "objectName", QStringLiteral("declared")));
    EXPECT_EQ(screen.objectName(), QStringLiteral("declared"));
    EXPECT_TRUE(log.lines.isEmpty()) << log.lines.join(QLatin1Char('\n')).toStdString();

    EXPECT_FALSE(ScreenByName::set(&screen, "objectNmae", QStringLiteral("mistyped")));
    EXPECT_EQ(screen.objectName(), QStringLiteral("declared"));
    EXPECT_TRUE(screen.dynamicPropertyNames().isEmpty());
    ASSERT_EQ(log.lines.size(), 1);
    EXPECT_TRUE(log.lines.first().contains(QStringLiteral("objectNmae"))) << log.lines.first().toStdString();
    EXPECT_TRUE(log.lines.first().contains(QStringLiteral("QObject"))) << log.lines.first().toStdString();

    EXPECT_FALSE(ScreenByName::set(nullptr, "objectName", QStringLiteral("nobody")));
    EXPECT_EQ(log.lines.size(), 1);
}

namespace {

std::shared_ptr<JurvanOrder> handedOrder(const char *id)
{
    auto order = std::make_shared<JurvanOrder>();
    order->orderId = QString::fromLatin1(id);
    return order;
}

// The order confirmation takes the whole draft in the one call, a null product dropped as the
// screen's own product setter does.
TEST(ScreenHandOffTest, TheOrderConfirmationTakesTheDraft)
{
    auto product = std::make_shared<JurvanProduct>();
    product->productId = QStringLiteral("8130");
    OrderDraft draft;
    draft.shopId = QStringLiteral("6005");
    draft.countInfo = {{QStringLiteral("8130"), 2}};
    draft.products = {product, nullptr};
    draft.groupProductOrder = true;
    draft.toHomeEnabled = true;

    auto screen = ScreenHandOff::open(QStringLiteral("FormConfirmViewController"), draft);
    auto *confirmation = qobject_cast<FormConfirmViewController *>(screen.get());
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(confirmation->formId(), draft.shopId);
    EXPECT_EQ(confirmation->countInfo(), draft.countInfo);
    EXPECT_EQ(confirmation->products(), FormConfirmViewController::Products{product});
    EXPECT_FALSE(confirmation->isCashEnabled());
    EXPECT_TRUE(confirmation->isGroupProductOrder());
    EXPECT_TRUE(confirmation->isToHomeEnabled());
    EXPECT_FALSE(confirmation->isSelfFetchEnabled());
}

TEST(ScreenHandOffTest, TheOrderScreensTakeTheirOrder)
{
    const auto order = handedOrder("9001");

    ScreenRequest request;
    request.className = PlacedOrderDetailViewController::ClassName;
    request.initializer = ScreenRequest::Initializer::WithOrderId;
    request.argument = order->orderId;
    for (const bool justPlaced : {true, false}) {
        auto screen = ScreenHandOff::open(request, OrderOpening{order, justPlaced});
        auto *page = qobject_cast<PlacedOrderDetailViewController *>(screen.get());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->order(), order);
        EXPECT_EQ(page->orderId(), order->orderId);
        EXPECT_EQ(page->maybeShowShareToast(), justPlaced);
    }

    auto screen = ScreenHandOff::open(QStringLiteral("OrderOnlinePaymentViewController"), order);
    auto *payment = qobject_cast<OrderOnlinePaymentViewController *>(screen.get());
    ASSERT_NE(payment, nullptr);
    EXPECT_EQ(payment->order(), order);
}

// A screen that does not take the record opens nowhere, said under "portal.frame", rather than
// half told; a class nobody registered makes nothing either.
TEST(ScreenHandOffTest, ARecordTheScreenDoesNotTakeOpensNothing)
{
    LogLines log("portal.frame");

    EXPECT_EQ(ScreenHandOff::open(QStringLiteral("FormConfirmViewController"), OrderOpening{handedOrder("9001"), true}),
              nullptr);
    ASSERT_EQ(log.lines.size(), 1);
    EXPECT_TRUE(log.lines.first().contains(QStringLiteral("FormConfirmViewController"))) << log.lines.first().toStdString();
    EXPECT_TRUE(log.lines.first().contains(QStringLiteral("OrderOpening"))) << log.lines.first().toStdString();

    EXPECT_EQ(ScreenHandOff::open(QStringLiteral("NoSuchViewController"), OrderDraft{}), nullptr);
}

} // namespace

namespace {

using Init = ScreenRequest::Initializer;

// What a registration makes of each initialiser, through each kind of maker the macros name: the
// initialisers it takes (any other makes nothing), and whether the screen hides the bottom bar
// when the request does not ask it to (its own choice kept, or the request's followed).
struct Registered
{
    const char *className;
    QList<Init> takes;
    bool hidesUnasked;
};

TEST(ScreenRegistrationTest, EachMakerTakesItsInitialisersAndNoOther)
{
    const QList<Init> every = {Init::Plain,      Init::WithArticle,    Init::WithProductId, Init::WithProduct,
                               Init::WithCouponId, Init::WithCoupon,    Init::WithFormId,    Init::WithClip,
                               Init::WithSPCategory, Init::WithOrderId, Init::WithCouponNum, Init::WithForm};
    const QList<Registered> table = {
        {"PlacedOrderDetailViewController", {Init::Plain, Init::WithOrderId}, false},
        {"CommentListViewController", {Init::Plain}, true},
        {"BaseDetailViewController", {Init::Plain, Init::WithArticle}, false},
        {"ShopListViewController", {Init::Plain, Init::WithClip}, false},
        {"BuyerProductDetailViewController", {Init::WithProductId, Init::WithProduct}, true},
        {"AtlasArticleViewController", {Init::Plain, Init::WithArticle}, true},
        {"CouponNumberCheckShopViewController", {Init::WithCoupon}, false},
        {"ShareActionView", {Init::Plain}, false},
    };
    for (const Registered &row : table) {
        for (const Init initializer : every) {
            SCOPED_TRACE(std::string(row.className) + " initialiser " + std::to_string(int(initializer)));
            ScreenRequest request;
            request.className = QString::fromLatin1(row.className);
            request.initializer = initializer;
            request.argument = QStringLiteral("1");
            const std::unique_ptr<QObject> made = ViewControllerRegistry::make({request});
            ASSERT_EQ(made != nullptr, row.takes.contains(initializer));
            if (auto *screen = qobject_cast<pf::ViewController *>(made.get()))
                EXPECT_EQ(screen->hidesBottomBarWhenPushed(), row.hidesUnasked);
        }
    }
}

TEST(ScreenRegistrationTest, AnOrderScreenMadeForAnOrderIdIsGivenIt)
{
    ScreenRequest request;
    request.className = PlacedOrderDetailViewController::ClassName;
    request.initializer = Init::WithOrderId;
    request.argument = QStringLiteral("9001");
    const auto made = ViewControllerRegistry::make({request});
    auto *page = qobject_cast<PlacedOrderDetailViewController *>(made.get());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->orderId(), QStringLiteral("9001"));
}

} // namespace
