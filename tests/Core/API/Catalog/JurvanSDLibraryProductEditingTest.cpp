/*
 * Checks the calls that create, update, remove, pin and recommend products, from the arguments
 * passed in to what reaches the server and the completion block. A table pairs a library call with
 * the request it has to produce, and one parameterised test runs each row after signing in. The
 * remaining tests look at results: a created group buy is read back through its shop's list, calls
 * without a product id must fail locally, and refusals and server errors must arrive at the block
 * in their different forms. Each test keeps its outcomes in its own Completion objects and
 * inspects them only once the block has run.
 */
#include "Core/API/Catalog/CatalogTestSupport.h"
#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/CoreTestSupport.h"
#include "Core/Model/GroupProduct.h"
#include "Core/Model/Money.h"
#include "support/WaitUntil.h"

#include <QJsonArray>

using catalogtest::CatalogApiTest;
using catalogtest::CatalogRequestCase;
using catalogtest::noText;
using Library = JurvanSDLibrary;

namespace {

// Builds the amount from decimal text, so cents never pass through a floating-point literal here.
// One decimal or none is enough: "12.5" is expected on the wire as 12.50 and "3" as 3.00.
Money yuan(const char *text)
{
    return Money::fromText(QString::fromLatin1(text));
}

class ProductEditingRequestTest : public CatalogApiTest, public ::testing::WithParamInterface<CatalogRequestCase>
{
};

// A row holds the test name, the call, the HTTP method, the path and the expected parameters. The
// parameters are written unescaped and in alphabetical order of their keys, so a new row has to
// follow that order too. The name becomes part of the test's name and must be unique, made of
// letters and digits.
const CatalogRequestCase editingRequests[] = {
    {"retailCreation",
     [](auto block) {
         // A stock of -1 means the stock is not stated, so no stock parameter is expected at all.
         return Library::createProductWithName(QStringLiteral("葱油饼"), QStringLiteral("现烙现卖"),
                                               QStringLiteral("product.400.400.0.21"), yuan("12.5"), -1,
                                               QStringLiteral("6001"), block);
     },
     "POST", "/api/order/createProduct",
     "desc=现烙现卖&imageId=product.400.400.0.21&itemId=6001&name=葱油饼&price=12.50&type=0"},
    {"retailCreationWithNoneInStock",
     [](auto block) {
         // Zero is a real stock value and is sent as stock=0, unlike -1. The two noText arguments
         // drop desc and imageId from the request.
         return Library::createProductWithName(QStringLiteral("葱油饼"), noText, noText, yuan("3"), 0,
                                               QStringLiteral("6001"), block);
     },
     "POST", "/api/order/createProduct", "itemId=6001&name=葱油饼&price=3.00&stock=0&type=0"},
    {"retailUpdate",
     [](auto block) {
         // An update shares the creation path and is told apart by carrying productId in place of
         // itemId. The description is an empty string and is sent as desc=, which differs from
         // noText: the image passed that way is left out altogether.
         return Library::updateProductId(QStringLiteral("8001"), QStringLiteral("鲜肉包（六个）"), QStringLiteral(""),
                                         noText, yuan("8.8"), 150, block);
     },
     "POST", "/api/order/createProduct", "desc=&name=鲜肉包（六个）&price=8.80&productId=8001&stock=150&type=0"},
    {"priceBeyondFloatPrecisionKeepsItsCents",
     [](auto block) {
         // The amount needs nine significant digits. Near this size a 32-bit float moves in steps
         // of 0.125, so it would hold 1234567.875 and the last cent would be lost.
         return Library::createProductWithName(QStringLiteral("老宅一套"), noText, noText, yuan("1234567.89"), 1,
                                               QStringLiteral("6007"), block);
     },
     "POST", "/api/order/createProduct", "itemId=6007&name=老宅一套&price=1234567.89&stock=1&type=0"},
    {"flashSaleCreation",
     [](auto block) {
         // The shop id stands between the ordinary price and stock and the sale's own price and
         // limit. In the request, 42 becomes price=42.00 and 29.9 becomes groupPrice=29.90.
         return Library::createFlashSaleProductWithName(
             QStringLiteral("午市限时面"), QStringLiteral("两碗面"), QStringLiteral("product.400.400.0.22"), yuan("42"),
             20, QStringLiteral("6002"), yuan("29.9"), 2, QStringLiteral("2024-06-08 10:00:00"),
             QStringLiteral("2024-06-09 21:00:00"), 20, block);
     },
     "POST", "/api/order/createProduct",
     "desc=两碗面&groupCloseTime=2024-06-09 21:00:00&groupLimit=2&groupMaxAmount=20&groupPrice=29.90&"
     "groupStartTime=2024-06-08 10:00:00&imageId=product.400.400.0.22&itemId=6002&name=午市限时面&price=42.00&"
     "stock=20&type=1"},
    {"flashSaleUpdateWithoutLimits",
     [](auto block) {
         // Stock and limits use different values for "not given": -1 leaves out stock, while 0
         // leaves out groupLimit and groupMaxAmount.
         return Library::updateFlashSaleProduct(QStringLiteral("8004"), QStringLiteral("双人面套餐"), noText, noText,
                                                yuan("42"), -1, yuan("27"), 0, QStringLiteral("2024-06-15 10:00:00"),
                                                QStringLiteral("2024-06-16 21:00:00"), 0, block);
     },
     "POST", "/api/order/createProduct",
     "groupCloseTime=2024-06-16 21:00:00&groupPrice=27.00&groupStartTime=2024-06-15 10:00:00&name=双人面套餐&"
     "price=42.00&productId=8004&type=1"},
    {"groupBuyCreationWithNothingOptional",
     [](auto block) {
         // A default Money leaves out regularPrice, and the zero amounts, limit and delivery time
         // disappear as well. The false flag is still sent, as overrideShop=0.
         return Library::createGroupProductWithName(QStringLiteral("枇杷团购"), noText, noText, Money(), -1,
                                                    QStringLiteral("6003"), yuan("39"), 0, 0,
                                                    QStringLiteral("2024-06-01"), QStringLiteral("2024-06-10"), noText,
                                                    0, 0, noText, false, block);
     },
     "POST", "/api/order/createProduct",
     "groupCloseTime=2024-06-10&groupPrice=39.00&groupStartTime=2024-06-01&itemId=6003&name=枇杷团购&"
     "overrideShop=0&type=2"},
    {"groupBuyCreation",
     [](auto block) {
         // With everything filled in, the neighbouring numbers can be told apart: 10 is
         // groupMinAmount, 3 is groupLimit and the later 2 is deliveryTime. A group buy's ordinary
         // price travels as regularPrice, not as price.
         return Library::createGroupProductWithName(
             QStringLiteral("枇杷团购"), QStringLiteral("五斤装"), QStringLiteral("product.400.400.0.23"), yuan("99.9"), 40,
             QStringLiteral("6003"), yuan("59.5"), 10, 3, QStringLiteral("2024-06-01"), QStringLiteral("2024-06-10"),
             QStringLiteral("成团次日配送"), 40, 2, QStringLiteral("云溪城区"), true, block);
     },
     "POST", "/api/order/createProduct",
     "deliveryArea=云溪城区&deliveryTime=2&desc=五斤装&groupCloseTime=2024-06-10&groupLimit=3&groupMaxAmount=40&"
     "groupMinAmount=10&groupNotice=成团次日配送&groupPrice=59.50&groupStartTime=2024-06-01&"
     "imageId=product.400.400.0.23&itemId=6003&name=枇杷团购&overrideShop=1&regularPrice=99.90&stock=40&type=2"},
    {"groupBuyUpdate",
     [](auto block) {
         // Two zeros behave differently in this one call: the stock is sent as stock=0, while the
         // zero groupLimit is omitted.
         return Library::updateGroupProduct(QStringLiteral("8006"), QStringLiteral("杨梅团购"), noText, noText,
                                            yuan("98"), 0, yuan("68"), 20, 0, QStringLiteral("2024-06-01"),
                                            QStringLiteral("2024-06-15"), noText, 50, 1, noText, false, block);
     },
     "POST", "/api/order/createProduct",
     "deliveryTime=1&groupCloseTime=2024-06-15&groupMaxAmount=50&groupMinAmount=20&groupPrice=68.00&"
     "groupStartTime=2024-06-01&name=杨梅团购&overrideShop=0&productId=8006&regularPrice=98.00&stock=0&type=2"},
    {"remove", [](auto block) { return Library::removeProduct(QStringLiteral("8011,8012"), block); }, "GET",
     "/api/product/remove", "productId=8011,8012"},
    {"pin", [](auto block) { return Library::pinProduct(QStringLiteral("8001"), block); }, "GET", "/api/product/pin",
     "pin=1&productId=8001"},
    {"unpin", [](auto block) { return Library::unpinProduct(QStringLiteral("8003"), block); }, "GET",
     "/api/product/pin", "pin=0&productId=8003"},
    {"backOnSale", [](auto block) { return Library::setProductOnline(QStringLiteral("8011"), block); }, "GET",
     "/api/product/offline", "off=0&productId=8011"},
    {"offSale", [](auto block) { return Library::setProductOffline(QStringLiteral("8001"), block); }, "GET",
     "/api/product/offline", "off=1&productId=8001"},
    {"columnsOfAProductWithAllColumns",
     [](auto block) { return Library::listClipsOfProduct(QStringLiteral("8003"), true, block); }, "GET",
     "/api/product/listClips", "all=1&productId=8003"},
    {"columnsOfABatch", [](auto block) { return Library::listClipsOfProduct(noText, false, block); }, "GET",
     "/api/product/listClips", "all=0"},
    {"productColumns", [](auto block) { return Library::getProductClipsWithCompletionBlock(block); }, "GET",
     "/api/product/clips", ""},
    {"applyForColumns",
     [](auto block) { return Library::setClipsOfProducts(QStringLiteral("8001,8002"), QStringLiteral("121,123"), block); },
     "GET", "/api/product/applyClip", "clipId=121,123&productId=8001,8002"},
    {"recommend",
     [](auto block) { return Library::recomendProduct(QStringLiteral("8002"), QStringLiteral("早上必点"), block); },
     "POST", "/api/product/recommend", "productId=8002&words=早上必点"},
};

TEST_P(ProductEditingRequestTest, SendsItsExactRequest)
{
    // Signing in comes first, and the assertion ends the test if it fails, so a login problem is
    // not reported as a wrong request.
    ASSERT_TRUE(signIn(QStringLiteral("xiaobian")));
    expectRequest(GetParam());
}

// Names each instance after its row, for example
// Table/ProductEditingRequestTest.SendsItsExactRequest/unpin, so a failure points to the row
// without counting indexes.
INSTANTIATE_TEST_SUITE_P(Table, ProductEditingRequestTest, ::testing::ValuesIn(editingRequests),
                         [](const auto &testInfo) { return std::string(testInfo.param.name); });

class JurvanSDLibraryProductEditingTest : public CatalogApiTest
{
};

// Follows prices through a full round trip: text to Money, request, stored product, list reply and
// back to Money.
TEST_F(JurvanSDLibraryProductEditingTest, ACreatedGroupBuyIsListedWithItsExactPrices)
{
    ASSERT_TRUE(signIn());
    apitest::Completion created;
    sentRequest(
        [](auto block) {
            return Library::createGroupProductWithName(QStringLiteral("枇杷团购"), QStringLiteral("五斤装"), noText,
                                                       yuan("99.9"), 40, QStringLiteral("6003"), yuan("59.95"), 10, 0,
                                                       QStringLiteral("2024-06-01"), QStringLiteral("2024-06-10"), noText,
                                                       0, 0, noText, false, block);
        },
        created);
    // The id below is only meaningful when the server accepted the creation, so a non-zero code
    // stops the test here.
    ASSERT_EQ(created.reply[QStringLiteral("code")].toInt(), 0);
    // Going through QVariant gives the same text whether the id is a JSON number or a string;
    // QJsonValue::toString() alone would return an empty string for a number.
    const QString productId = created.reply[QStringLiteral("productId")].toVariant().toString();

    apitest::Completion listed;
    sentRequest([](auto block) { return Library::getEditableGroupProductListOfShop(QStringLiteral("6003"), QString(), 20, block); },
                listed);
    // Stays null when no item has the new id, and also when the matching item is not built as a
    // GroupProduct. The assertion after the loop catches both.
    std::shared_ptr<GroupProduct> product;
    for (const QJsonValue &item : listed.reply[QStringLiteral("items")].toArray()) {
        if (item[QStringLiteral("id")].toVariant().toString() == productId)
            product = std::dynamic_pointer_cast<GroupProduct>(JurvanProduct::productWithDictionary(item));
    }
    ASSERT_TRUE(product) << "the new group buy is in its shop's group list";
    // 59.95 has to come back as exactly 5995 cents, and 99.9 as 9990.
    EXPECT_EQ(product->groupPrice, Money::fromCents(5995));
    EXPECT_EQ(product->regularPrice, Money::fromCents(9990));
    EXPECT_EQ(product->stock, 40);
}

// A missing product id is refused before anything is sent: the call returns nullptr, yet the block
// still runs once with error 10002.
TEST_F(JurvanSDLibraryProductEditingTest, ProductActionsNeedAProduct)
{
    apitest::Completion remove, pin, unpin, online, offline;
    EXPECT_EQ(Library::removeProduct(noText, remove.block()), nullptr);
    EXPECT_EQ(Library::pinProduct(noText, pin.block()), nullptr);
    EXPECT_EQ(Library::unpinProduct(noText, unpin.block()), nullptr);
    EXPECT_EQ(Library::setProductOnline(noText, online.block()), nullptr);
    EXPECT_EQ(Library::setProductOffline(noText, offline.block()), nullptr);
    // The callbacks may come after the calls return, so this waits until each counter has left
    // zero.
    ASSERT_TRUE(waitUntil([&] { return remove.calls && pin.calls && unpin.calls && online.calls && offline.calls; }));
    // Gives a mistaken second callback time to arrive; without it the exact count of 1 below could
    // pass too early.
    waitForPostedTasks();

    for (const auto *completion : {&remove, &pin, &unpin, &online, &offline}) {
        EXPECT_EQ(completion->calls, 1);
        // Must be an assertion, because the next line dereferences the error.
        ASSERT_TRUE(completion->error);
        EXPECT_EQ(completion->error->code(), 10002);
    }
    EXPECT_TRUE(server.requests().all().isEmpty());
}

// Separates two outcomes a caller has to handle differently: a refusal is a normal reply with a
// message and no error, while a failing server produces an error.
TEST_F(JurvanSDLibraryProductEditingTest, RefusalsAndFailuresReachTheBlock)
{
    apitest::Completion signedOut;
    // No sign-in precedes this call, which is what makes the server refuse it.
    sentRequest([](auto block) { return Library::pinProduct(QStringLiteral("8001"), block); }, signedOut);
    EXPECT_FALSE(signedOut.error);
    EXPECT_EQ(signedOut.reply[QStringLiteral("message")].toString(), QStringLiteral("未登录进行操作"));

    // The fault is tied to the creation path, so the following call has to use that path to meet
    // it.
    server.faults().inject(QStringLiteral("/api/order/createProduct"), sample::Fault::of(sample::Fault::Kind::ServerError));
    apitest::Completion failed;
    sentRequest([](auto block) { return Library::createProductWithName(noText, noText, noText, yuan("1"), 1, QStringLiteral("6001"), block); },
                failed);
    ASSERT_TRUE(failed.error);
    EXPECT_TRUE(failed.onMainThread);
}

} // namespace
