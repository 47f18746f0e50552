#include <gtest/gtest.h>

#include <functional>

#include "Core/Commerce/CommerceTestSupport.h"
#include "Core/Model/FlashSaleProduct.h"
#include "Core/Model/GroupInfo.h"
#include "Core/Model/GroupProduct.h"
#include "Core/Model/JurvanBank.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanFormField.h"
#include "Core/Model/JurvanFormType.h"
#include "Core/Model/JurvanGatherAccount.h"
#include "Core/Model/JurvanOrder.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/JurvanSPCategory.h"
#include "Core/Model/JurvanServiceProvider.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/JurvanShopMember.h"
#include "Core/Model/ProductComment.h"
#include "Core/Model/ProductInfo.h"
#include "Core/Model/ProductRecommendInfo.h"
#include "Core/Model/ProductReview.h"
#include "Core/Model/ProductShareInfo.h"
#include "Core/Model/SimpleShop.h"
#include "Core/Model/WithdrawHistoryItem.h"

using coretest::json;

namespace {

enum class Guard { Standard, AcceptsEmpty, Unchecked };

struct Builder {
    const char *name;
    Guard guard;
    std::function<bool(const QJsonValue &)> build; // true when a record came back
};

template <class Record>
std::function<bool(const QJsonValue &)> builds()
{
    return [](const QJsonValue &value) { return Record::fromDictionary(value) != nullptr; };
}

const std::vector<Builder> &builders()
{
    static const std::vector<Builder> all = {
        {"JurvanProduct", Guard::Standard, builds<JurvanProduct>()},
        {"productWithDictionary", Guard::Standard,
         [](const QJsonValue &value) { return JurvanProduct::productWithDictionary(value) != nullptr; }},
        {"FlashSaleProduct", Guard::Standard, builds<FlashSaleProduct>()},
        {"GroupProduct", Guard::Standard, builds<GroupProduct>()},
        {"SimpleShop", Guard::Standard, builds<SimpleShop>()},
        {"ProductRecommendInfo", Guard::Standard, builds<ProductRecommendInfo>()},
        {"ProductShareInfo", Guard::Standard, builds<ProductShareInfo>()},
        {"JurvanOrder", Guard::Standard, builds<JurvanOrder>()},
        {"ProductInfo", Guard::Standard, builds<ProductInfo>()},
        {"GroupInfo", Guard::Standard, builds<GroupInfo>()},
        {"JurvanShop", Guard::Standard, builds<JurvanShop>()},
        {"JurvanCoupon", Guard::Standard, builds<JurvanCoupon>()},
        {"JurvanFormField", Guard::Unchecked, builds<JurvanFormField>()},
        {"JurvanFormContact", Guard::Standard, builds<JurvanFormContact>()},
        {"JurvanShopMember", Guard::Unchecked, builds<JurvanShopMember>()},
        {"ProductComment", Guard::Standard, builds<ProductComment>()},
        {"ProductReview", Guard::Unchecked, builds<ProductReview>()},
        {"JurvanServiceProvider", Guard::AcceptsEmpty, builds<JurvanServiceProvider>()},
        {"JurvanSPCategory", Guard::AcceptsEmpty, builds<JurvanSPCategory>()},
        {"JurvanGatherAccount", Guard::AcceptsEmpty, builds<JurvanGatherAccount>()},
        {"JurvanBank", Guard::AcceptsEmpty, builds<JurvanBank>()},
        {"WithdrawHistoryItem", Guard::Unchecked, builds<WithdrawHistoryItem>()},
    };
    return all;
}

class CommerceBuilder : public testing::TestWithParam<Builder>
{
};

void PrintTo(const Builder &builder, std::ostream *os)
{
    *os << builder.name;
}

TEST_P(CommerceBuilder, AppliesItsGuard)
{
    const Builder &builder = GetParam();
    for (const char *notADictionary : {"null", "[]", "[{\"id\": 1}]", "\"id\"", "12", "true"})
        EXPECT_EQ(builder.build(json(notADictionary)), builder.guard == Guard::Unchecked) << notADictionary;
    EXPECT_EQ(builder.build(json("{}")), builder.guard != Guard::Standard);
    EXPECT_TRUE(builder.build(json(R"({"id": 1, "name": "n"})")));
}

// Every key the commerce records read, each given every kind it does not expect.
TEST_P(CommerceBuilder, SurvivesWrongKindsUnderEveryKey)
{
    static const char *keys[] = {
        "id", "name", "desc", "images", "image", "price", "regularPrice", "stock", "pin", "type", "distance",
        "itemId", "stat", "status", "reviews", "comments", "recommend", "relatedProducts", "simpleShop", "admin",
        "data", "groupPrice", "groupStartTime", "groupCloseTime", "endSeconds", "time", "createTime", "item",
        "buyer", "products", "pay", "group", "turnover", "discount", "owner", "fields", "imageInfo", "clip",
        "tags", "rev", "pics", "params", "sellStat", "from", "to", "total", "shop", "user", "startTime",
        "options", "fix", "creator", "rating", "startTime", "closeTime", "num", "amount", "applyTime", "lbs"};
    static const char *values[] = {
        "null", "true", "-1", "0", "1e308", "-1e308", "4294967298", "0.5", "\"\"", "\"x;y;z\"", "\"-99999999999999999999\"",
        "[]", "[null, 1, \"a\", {}]", "{}", R"({"type": 2, "id": [], "comments": {}, "rev": null, "num": "1e999"})",
        R"([{"id": {"id": {"id": [[[{}]]]}}}])"};
    for (const char *key : keys) {
        for (const char *value : values) {
            const QByteArray text = QByteArray(R"({"id": 1, ")") + key + "\": " + value + "}";
            const QJsonValue dictionary = json(text);
            ASSERT_TRUE(dictionary.isObject()) << text.constData();
            GetParam().build(dictionary);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Records, CommerceBuilder, testing::ValuesIn(builders()),
                         [](const testing::TestParamInfo<Builder> &testInfo) { return std::string(testInfo.param.name); });

TEST(CommerceBuilders, FormTypeNeedsItsTwoKeys)
{
    EXPECT_EQ(JurvanFormType::fromDictionary(json("{}")), nullptr);
    EXPECT_EQ(JurvanFormType::fromDictionary(json("null")), nullptr);
    EXPECT_NE(JurvanFormType::fromDictionary(json(R"({"id": [], "name": {}})")), nullptr);
}

} // namespace
