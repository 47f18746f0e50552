#include <gtest/gtest.h>

#include <QTimeZone>

#include "Core/Commerce/CommerceTestSupport.h"
#include "Core/Model/FlashSaleProduct.h"
#include "Core/Model/GroupProduct.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/ProductComment.h"
#include "Core/Model/ProductRecommendInfo.h"
#include "Core/Model/ProductReview.h"
#include "Core/Model/ProductShareInfo.h"
#include "Core/Model/SimpleShop.h"
#include "support/ScopedScreenRegistrations.h"

using coretest::json;
using namespace commercetest;

namespace {

std::shared_ptr<JurvanProduct> product(const QByteArray &text)
{
    return JurvanProduct::productWithDictionary(json(text));
}

// A product dictionary with every archived field and the nested records set.
const QByteArray fullProduct = R"({
    "id": 7, "name": "茶", "desc": "green", "images": [{"imageId": "a"}, {"imageId": 5}],
    "price": "12.5", "regularPrice": 20, "stock": "3", "pin": 1, "type": 0, "distance": 120,
    "itemId": "s1", "stat": {"reviews": 2, "comments": "4", "rate": "4.5", "total": 9, "finishTotal": 8},
    "status": 2, "deliveryArea": "城区", "deliveryTime": "3",
    "reviews": [{"reviewId": "r1", "rating": 5, "createTime": 1500000000123}],
    "comments": [{"id": "c1", "text": "好", "createTime": "1500000000", "hot": "1"}],
    "recommend": {"name": "Li", "time": "1500000000", "words": "buy"},
    "simpleShop": {"itemId": "s1", "lat": 31.2, "pin": "yes", "type": "2"},
    "admin": {"editable": 1, "cliped": "1"},
    "data": {"shareDiscount": 2, "commitment": "a;b", "shareFlowImage": "img;640;480", "shareFlowUrl": "http://x"}
})";

struct FactoryCase {
    const char *dictionary;
    const char *expectedClass; // nullptr: no product
    qint32 renderType;
};

void PrintTo(const FactoryCase &c, std::ostream *os)
{
    printLabel(c.dictionary, os);
}

class ProductFactory : public testing::TestWithParam<FactoryCase>
{
};

TEST_P(ProductFactory, PicksTheRecordClassByType)
{
    const auto built = product(GetParam().dictionary);
    if (!GetParam().expectedClass) {
        EXPECT_EQ(built, nullptr);
        return;
    }
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->codingClassName(), QString::fromLatin1(GetParam().expectedClass));
    EXPECT_EQ(built->renderType(), GetParam().renderType);
}

INSTANTIATE_TEST_SUITE_P(Types, ProductFactory,
                         testing::Values(FactoryCase{R"({"id": "1"})", "JurvanProduct", 0},
                                         FactoryCase{R"({"type": "1"})", "FlashSaleProduct", 1},
                                         FactoryCase{R"({"type": 2})", "GroupProduct", 2},
                                         FactoryCase{R"({"type": "2.9"})", "GroupProduct", 2},
                                         FactoryCase{R"({"type": 3})", nullptr, 0},
                                         FactoryCase{R"({"type": -1})", nullptr, 0},
                                         FactoryCase{R"({"type": 4294967298})", nullptr, 0},
                                         FactoryCase{R"({})", nullptr, 0}, FactoryCase{R"([{"id": 1}])", nullptr, 0},
                                         FactoryCase{R"("product")", nullptr, 0}, FactoryCase{"null", nullptr, 0}));

TEST(JurvanProduct, ReadsEveryFieldOfItsTable)
{
    const auto p = product(fullProduct);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->productId, QStringLiteral("7"));
    EXPECT_EQ(p->imageIds, (QStringList{QStringLiteral("a"), QStringLiteral("5")}));
    EXPECT_EQ(p->price, Money::fromCents(1250));
    EXPECT_EQ(p->regularPrice, Money::fromCents(2000));
    EXPECT_EQ(p->stock, 3);
    EXPECT_EQ(p->distance, 120);
    EXPECT_EQ(p->shopId, QStringLiteral("s1"));
    EXPECT_EQ(p->reviewCount, 2);
    EXPECT_EQ(p->commentCount, 4);
    EXPECT_FLOAT_EQ(p->rate, 4.5f);
    EXPECT_EQ(p->total, 9);
    EXPECT_EQ(p->finishTotal, 8);
    EXPECT_TRUE(p->online);
    EXPECT_TRUE(p->auditing);
    EXPECT_EQ(p->deliveryTime, 3);
    ASSERT_EQ(p->reviews.size(), 1);
    EXPECT_EQ(p->reviews.first()->createTime.toSecsSinceEpoch(), 1500000000);
    ASSERT_EQ(p->comments.size(), 1);
    EXPECT_TRUE(p->comments.first()->hot);
    ASSERT_NE(p->recommendInfo, nullptr);
    EXPECT_EQ(p->recommendInfo->time.toSecsSinceEpoch(), 1500000000);
    ASSERT_NE(p->simpleShop, nullptr);
    EXPECT_EQ(p->simpleShop->lat, QStringLiteral("31.2"));
    EXPECT_TRUE(p->simpleShop->pin);
    EXPECT_EQ(p->simpleShop->type, 2);
    EXPECT_TRUE(p->editable);
    EXPECT_TRUE(p->cliped);
    EXPECT_TRUE(p->shareDiscount);
    EXPECT_EQ(p->renderJoinedCommitments(), QStringLiteral("a;b"));
    EXPECT_EQ(p->shareFlowImageId, QStringLiteral("img"));
    EXPECT_EQ(p->shareFlowImageSize, QSizeF(640, 480));
    EXPECT_EQ(p->shareFlowURL, QStringLiteral("http://x"));
}

TEST(JurvanProduct, ReadsBadOrMissingValuesAsAbsent)
{
    const auto p = product(R"({"price": 12.5, "distance": "120", "images": ["a", {"id": "b"}, null],
        "data": {"shareFlowImage": "img;640", "shareFlowUrl": "u"}, "admin": {}, "stat": [],
        "reviews": [], "comments": "x", "recommend": {}, "simpleShop": [1],
        "relatedProducts": [{"id": "r0"}, {"id": "r3", "type": 3}, {"type": 1, "id": "r1"}, "junk"]})");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->price, Money::fromCents(1250));
    EXPECT_EQ(p->distance, 0);
    EXPECT_TRUE(p->imageIds.isEmpty());
    EXPECT_TRUE(p->shareFlowImageId.isNull());
    EXPECT_EQ(p->shareFlowImageSize, QSizeF());
    EXPECT_EQ(p->shareFlowURL, QStringLiteral("u"));
    EXPECT_FALSE(p->editable);
    EXPECT_TRUE(p->reviews.isEmpty());
    EXPECT_TRUE(p->comments.isEmpty());
    EXPECT_EQ(p->recommendInfo, nullptr);
    EXPECT_EQ(p->simpleShop, nullptr);
    EXPECT_TRUE(p->renderJoinedCommitments().isNull());
    ASSERT_EQ(p->relatedProducts.size(), 2);
    EXPECT_EQ(p->relatedProducts.at(1)->renderType(), 1);
}

TEST(JurvanProduct, StatusBitsGiveSaleAndReview)
{
    const struct {
        const char *status;
        bool online;
        bool auditing;
    } cases[] = {{"0", true, false}, {"1", false, false}, {"2", true, true}, {"3", false, true}, {"\"x\"", true, false}};
    for (const auto &c : cases) {
        const auto p = product(QByteArray(R"({"id": 1, "status": )") + c.status + "}");
        EXPECT_EQ(p->online, c.online) << c.status;
        EXPECT_EQ(p->auditing, c.auditing) << c.status;
    }
}

TEST(JurvanProduct, ArchiveKeepsItsKeyTableAndTheArchivedFields)
{
    const auto p = product(fullProduct);
    EXPECT_EQ(archivedKeys(p),
              sorted({"productId", "name", "desc", "imageId", "price", "regularPrice", "itemId", "rate", "stock",
                      "reviewCount", "commentCount", "type", "pin", "status", "reviews", "distance", "comments",
                      "recommend", "simpleShop"}));
    const auto back = roundTrip(p);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(*back, *p);
    EXPECT_EQ(archived(back), archived(p));
    EXPECT_EQ(back->regularPrice, p->regularPrice);
    EXPECT_EQ(back->simpleShop->lat, QStringLiteral("31.2"));
    // Derived and server-only values are not part of the archive.
    EXPECT_FALSE(back->online);
    EXPECT_FALSE(back->editable);
    EXPECT_EQ(back->total, 0);
    EXPECT_TRUE(back->commitments.isEmpty());
}

TEST(JurvanProduct, EqualityComparesIdNameDescriptionImagesAndPrice)
{
    const auto a = product(R"({"id": 1, "name": "n", "price": "2.5", "stock": 1})");
    const auto samePrice = product(R"({"id": "1", "name": "n", "price": 2.5, "stock": 9})");
    const auto otherPrice = product(R"({"id": 1, "name": "n", "price": "2.51"})");
    const auto group = product(R"({"id": 1, "name": "n", "price": "2.5", "type": 2})");
    EXPECT_EQ(*a, *samePrice);
    EXPECT_FALSE(*a == *otherPrice);
    EXPECT_EQ(*a, *group);
}

TEST(JurvanProduct, ProductPagesFollowTheRecordClass)
{
    EXPECT_EQ(JurvanProduct::productControllerClassOfType(2), QStringLiteral("BuyerGroupProductDetailViewController"));
    EXPECT_TRUE(JurvanProduct::productControllerClassOfType(5).isNull());
    EXPECT_TRUE(JurvanProduct::productControllerClassOfType(-1).isNull());

    QList<ScreenRequest> requests;
    const QStringList pages = {QStringLiteral("BuyerProductDetailViewController"),
                               QStringLiteral("BuyerGroupProductDetailViewController")};
    ScopedScreenRegistrations registrations;
    for (const QString &page : pages) {
        registrations.registerClass(page, [&requests](const ScreenRequest &request) {
            requests.append(request);
            return std::make_unique<QObject>();
        });
    }
    const auto shop = std::make_shared<JurvanShop>();
    const auto group = std::make_shared<GroupProduct>();
    auto retailTypedAsGroup = std::make_shared<JurvanProduct>();
    retailTypedAsGroup->type = 2;
    EXPECT_NE(JurvanProduct::controllerWithProductId(QStringLiteral("p9"), 2, shop), nullptr);
    EXPECT_EQ(JurvanProduct::controllerWithProductId(QStringLiteral("p9"), 7, shop), nullptr);
    // Registered nowhere: no page, no crash.
    EXPECT_EQ(JurvanProduct::controllerWithProductId(QStringLiteral("p9"), 1, shop), nullptr);
    EXPECT_EQ(JurvanProduct::controllerWithProduct(std::make_shared<FlashSaleProduct>(), shop), nullptr);
    EXPECT_NE(group->controllerWithShop(shop), nullptr);
    EXPECT_NE(JurvanProduct::controllerWithProduct(retailTypedAsGroup, nullptr), nullptr);
    EXPECT_EQ(JurvanProduct::controllerWithProduct(nullptr, shop), nullptr);
    EXPECT_EQ(JurvanProduct().controllerWithShop(shop), nullptr) << "no shared pointer to hand the page";

    using Init = ScreenRequest::Initializer;
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests.at(0).className, pages.at(1));
    EXPECT_EQ(requests.at(0).initializer, Init::WithProductId);
    EXPECT_EQ(requests.at(0).argument, QStringLiteral("p9"));
    EXPECT_EQ(requests.at(0).shop, shop);
    EXPECT_EQ(requests.at(0).record, nullptr);
    EXPECT_EQ(requests.at(1).className, pages.at(1));
    EXPECT_EQ(requests.at(1).initializer, Init::WithProduct);
    EXPECT_EQ(requests.at(1).record, group);
    EXPECT_EQ(requests.at(1).shop, shop);
    EXPECT_EQ(requests.at(2).className, pages.at(0)) << "the page follows the record class, not its type field";
    EXPECT_EQ(requests.at(2).record, retailTypedAsGroup);
}

TEST(ProductShareInfo, ReadsItsTextsAndLink)
{
    const auto info = ProductShareInfo::fromDictionary(json(R"({"shareCode": 12, "shareUrl": "http://s"})"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->shareCode, QStringLiteral("12"));
    EXPECT_EQ(info->shareURL, QStringLiteral("http://s"));
    EXPECT_EQ(ProductShareInfo::fromDictionary(json("{}")), nullptr);
}

} // namespace
