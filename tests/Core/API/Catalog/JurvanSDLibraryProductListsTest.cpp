/*
 * Checks the calls that fetch lists of products, both the requests they send and the records made
 * from the replies. The table-driven part compares method, path and parameters for shop, user,
 * column and street lists. The other tests read sample data: a helper sends a call and turns the
 * reply's array into product objects, whose kinds, prices and order are then checked. Paging is
 * covered by a list short enough to end on its first page.
 */
#include "Core/API/Catalog/CatalogTestSupport.h"
#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/CoreTestSupport.h"
#include "Core/Model/FlashSaleProduct.h"
#include "Core/Model/GroupProduct.h"

#include <QJsonArray>

using catalogtest::CatalogApiTest;
using catalogtest::CatalogRequestCase;
using catalogtest::noText;
using Library = JurvanSDLibrary;

namespace {

class ProductListRequestTest : public CatalogApiTest, public ::testing::WithParamInterface<CatalogRequestCase>
{
};

// An empty offset is sent as offset=, while noText omits it, and a size of 0 omits size.
// getProductListOfShop has two overloads: one takes a flag for deleted products, the other an
// order number and a descending flag, and expects deleted=1 without being told. The descending
// flag is inverted on the wire, so true becomes asc=0 and false becomes asc=1.
const CatalogRequestCase listRequests[] = {
    {"shopPage",
     [](auto block) { return Library::getProductListOfShop(QStringLiteral("6001"), false, QStringLiteral(""), 20, block); },
     "GET", "/api/product/list", "deleted=0&itemId=6001&offset=&size=20"},
    {"shopPageWithDeletedAndNoSize",
     [](auto block) { return Library::getProductListOfShop(QStringLiteral("6003"), true, noText, 0, block); }, "GET",
     "/api/product/list", "deleted=1&itemId=6003"},
    {"managementDescending",
     [](auto block) { return Library::getProductListOfShop(QStringLiteral("6002"), 0, true, noText, 20, block); },
     "GET", "/api/product/list", "asc=0&deleted=1&itemId=6002&order=0&size=20"},
    {"managementAscending",
     [](auto block) { return Library::getProductListOfShop(QStringLiteral("6002"), 2, false, QStringLiteral("20"), 20, block); },
     "GET", "/api/product/list", "asc=1&deleted=1&itemId=6002&offset=20&order=2&size=20"},
    {"editableGroupBuys",
     [](auto block) { return Library::getEditableGroupProductListOfShop(QStringLiteral("6003"), noText, 20, block); },
     "GET", "/api/product/list", "deleted=1&itemId=6003&size=20&status=3&type=2"},
    {"groupBuysOfAUser",
     [](auto block) { return Library::getGroupProductListOfUser(QStringLiteral("2001"), noText, 20, block); }, "GET",
     "/api/product/list", "itemId=0&size=20&status=0&type=2&userId=2001"},
    {"columnProducts",
     [](auto block) {
         // The order number comes before the location here, and type=1 is expected although the
         // caller passes no type.
         return Library::getProductListWithClipId(QStringLiteral("121"), QStringLiteral(""), 20, 0,
                                                  QStringLiteral("119.659000,27.838000"), block);
     },
     "GET", "/api/product/clip", "clipId=121&lbs=119.659000,27.838000&offset=&order=0&size=20&type=1"},
    {"columnGroupBuysWithoutLocationOrSize",
     [](auto block) {
         // The two empty strings both stay in the request, as offset= and nextStatus=, whereas the
         // size of 0 and the noText location vanish. The 3 is the order.
         return Library::getGroupProductListWithClipId(QStringLiteral("122"), QStringLiteral(""), QStringLiteral(""), 0,
                                                        3, noText, block);
     },
     "GET", "/api/product/clip", "clipId=122&nextStatus=&offset=&order=3&type=2"},
    {"streetFeatured", [](auto block) { return Library::getProductRecommendationWithOffet(QStringLiteral(""), 20, block); },
     "GET", "/api/app/street", "offset=&size=20&type=1"},
    {"streetGroupBuys", [](auto block) { return Library::getProductCouponsWithWithOffet(noText, 20, block); }, "GET",
     "/api/app/street", "size=20&type=2"},
};

TEST_P(ProductListRequestTest, SendsItsExactRequest)
{
    // Runs without signing in, so the expected requests are those of a signed-out user.
    expectRequest(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Table, ProductListRequestTest, ::testing::ValuesIn(listRequests),
                         [](const auto &testInfo) { return std::string(testInfo.param.name); });

class JurvanSDLibraryProductListsTest : public CatalogApiTest
{
protected:
    // The key names the array inside the reply, since not every list uses "items". A missing key
    // or a failed request gives an empty list and no failure of its own, so callers must check the
    // size before relying on the contents.
    QList<std::shared_ptr<JurvanProduct>> products(const catalogtest::Call &call, const char *key = "items")
    {
        apitest::Completion completion;
        sentRequest(call, completion);
        QList<std::shared_ptr<JurvanProduct>> list;
        for (const QJsonValue &item : completion.reply[QString::fromLatin1(key)].toArray())
            list.append(JurvanProduct::productWithDictionary(item));
        return list;
    }
};

TEST_F(JurvanSDLibraryProductListsTest, SampleListsBecomeProductsOfTheirKinds)
{
    const auto shop = products([](auto block) { return Library::getProductListOfShop(QStringLiteral("6002"), false, QString(), 20, block); });
    // The exact size also protects the at(0) and at(1) accesses below.
    ASSERT_EQ(shop.size(), 7) << "the three products off sale are left out";
    for (const auto &product : shop)
        EXPECT_EQ(product->status, 0) << product->name.toStdString();
    EXPECT_EQ(shop.at(0)->price, Money::fromCents(1800));
    // The list holds base pointers, so the cast shows that the factory chose the flash sale class.
    // It is asserted because the next line dereferences the same cast.
    ASSERT_TRUE(std::dynamic_pointer_cast<FlashSaleProduct>(shop.at(1)));
    EXPECT_EQ(std::dynamic_pointer_cast<FlashSaleProduct>(shop.at(1))->groupPrice, Money::fromCents(2990));

    const auto groupBuys = products(
        [](auto block) { return Library::getGroupProductListWithClipId(QStringLiteral("122"), QString(), QString(), 20, 0, QString(), block); });
    // Without this check, an empty list would let the loop below pass without testing anything.
    ASSERT_EQ(groupBuys.size(), 2);
    for (const auto &product : groupBuys)
        EXPECT_TRUE(std::dynamic_pointer_cast<GroupProduct>(product));

    // The street reply keeps its products under "products", so the default key would find nothing.
    const auto street = products([](auto block) { return Library::getProductRecommendationWithOffet(QString(), 20, block); }, "products");
    ASSERT_FALSE(street.isEmpty());
    EXPECT_EQ(street.at(0)->name, QStringLiteral("招牌骨汤面"));
}

// Asks for 20 and gets 8, so the first page is also the last and its cursor has to say so.
TEST_F(JurvanSDLibraryProductListsTest, PagesEndWithTheLastCursor)
{
    apitest::Completion deleted;
    sentRequest([](auto block) { return Library::getProductListOfShop(QStringLiteral("6003"), true, QString(), 20, block); },
                deleted);
    EXPECT_EQ(deleted.reply[QStringLiteral("items")].toArray().size(), 8) << "deleted products included";
    // The value -1 marks the end of the list. A missing "next" would read as 0 and fail here, so
    // it cannot pass for the end.
    EXPECT_EQ(deleted.reply[QStringLiteral("next")].toInt(), -1);
}

} // namespace
