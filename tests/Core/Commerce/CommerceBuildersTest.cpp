/*
 * Runs one set of checks over the builders of the commerce records. A table pairs each builder
 * with the guard it applies and hides the record type behind a function that tells whether a
 * record came back. Googletest runs both parameterized tests once per table row, one for the guard
 * and one for dictionaries with values of unexpected kinds. JurvanFormType is tested apart from
 * the table.
 */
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

// Standard refuses the empty dictionary and values that are no dictionary, AcceptsEmpty refuses
// just the latter, and Unchecked returns a record even for null, arrays and plain values.
enum class CommerceGuard { Standard, AcceptsEmpty, Unchecked };

// The build function erases the record type, so builders of unrelated classes fit in one vector.
struct CommerceRecordBuilder {
    const char *name;
    CommerceGuard guard;
    std::function<bool(const QJsonValue &)> build; // true when a record came back
};

// Needs a static fromDictionary in Record whose result can be compared with nullptr. The record
// itself is dropped at once; what remains is whether it existed.
template <class Record>
std::function<bool(const QJsonValue &)> buildsCommerceRecord()
{
    return [](const QJsonValue &value) { return Record::fromDictionary(value) != nullptr; };
}

// The table is a function-local static, so it is built on first use and does not depend on the
// initialization order of other globals. A new record needs one row here to get both tests.
const std::vector<CommerceRecordBuilder> &commerceBuilders()
{
    // JurvanProduct is covered twice, because productWithDictionary is a second way to build it
    // and must keep the same guard.
    static const std::vector<CommerceRecordBuilder> all = {
        {"JurvanProduct", CommerceGuard::Standard, buildsCommerceRecord<JurvanProduct>()},
        {"productWithDictionary", CommerceGuard::Standard,
         [](const QJsonValue &value) { return JurvanProduct::productWithDictionary(value) != nullptr; }},
        {"FlashSaleProduct", CommerceGuard::Standard, buildsCommerceRecord<FlashSaleProduct>()},
        {"GroupProduct", CommerceGuard::Standard, buildsCommerceRecord<GroupProduct>()},
        {"SimpleShop", CommerceGuard::Standard, buildsCommerceRecord<SimpleShop>()},
        {"ProductRecommendInfo", CommerceGuard::Standard, buildsCommerceRecord<ProductRecommendInfo>()},
        {"ProductShareInfo", CommerceGuard::Standard, buildsCommerceRecord<ProductShareInfo>()},
        {"JurvanOrder", CommerceGuard::Standard, buildsCommerceRecord<JurvanOrder>()},
        {"ProductInfo", CommerceGuard::Standard, buildsCommerceRecord<ProductInfo>()},
        {"GroupInfo", CommerceGuard::Standard, buildsCommerceRecord<GroupInfo>()},
        {"JurvanShop", CommerceGuard::Standard, buildsCommerceRecord<JurvanShop>()},
        {"JurvanCoupon", CommerceGuard::Standard, buildsCommerceRecord<JurvanCoupon>()},
        {"JurvanFormField", CommerceGuard::Unchecked, buildsCommerceRecord<JurvanFormField>()},
        {"JurvanFormContact", CommerceGuard::Standard, buildsCommerceRecord<JurvanFormContact>()},
        {"JurvanShopMember", CommerceGuard::Unchecked, buildsCommerceRecord<JurvanShopMember>()},
        {"ProductComment", CommerceGuard::Standard, buildsCommerceRecord<ProductComment>()},
        {"ProductReview", CommerceGuard::Unchecked, buildsCommerceRecord<ProductReview>()},
        {"JurvanServiceProvider", CommerceGuard::AcceptsEmpty, buildsCommerceRecord<JurvanServiceProvider>()},
        {"JurvanSPCategory", CommerceGuard::AcceptsEmpty, buildsCommerceRecord<JurvanSPCategory>()},
        {"JurvanGatherAccount", CommerceGuard::AcceptsEmpty, buildsCommerceRecord<JurvanGatherAccount>()},
        {"JurvanBank", CommerceGuard::AcceptsEmpty, buildsCommerceRecord<JurvanBank>()},
        {"WithdrawHistoryItem", CommerceGuard::Unchecked, buildsCommerceRecord<WithdrawHistoryItem>()},
    };
    return all;
}

// The fixture holds nothing of its own; it gives the tests their table row through GetParam().
class CommerceBuilder : public testing::TestWithParam<CommerceRecordBuilder>
{
};

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// CommerceRecordBuilder. It makes failures show the record's name instead of a dump of the row.
void PrintTo(const CommerceRecordBuilder &builder, std::ostream *os)
{
    *os << builder.name;
}

TEST_P(CommerceBuilder, AppliesItsGuard)
{
    const CommerceRecordBuilder &builder = GetParam();
    // Both sides are booleans: an Unchecked builder must return a record for each of these values,
    // and the other two kinds must return none. The array around a dictionary makes sure that its
    // element is not taken as the input.
    for (const char *notADictionary : {"null", "[]", "[{\"id\": 1}]", "\"id\"", "12", "true"})
        EXPECT_EQ(builder.build(json(notADictionary)), builder.guard == CommerceGuard::Unchecked) << notADictionary;
    // The empty dictionary is what separates Standard from AcceptsEmpty.
    EXPECT_EQ(builder.build(json("{}")), builder.guard != CommerceGuard::Standard);
    EXPECT_TRUE(builder.build(json(R"({"id": 1, "name": "n"})")));
}

// Every key the commerce records read, each given every kind it does not expect.
TEST_P(CommerceBuilder, SurvivesWrongKindsUnderEveryKey)
{
    // The keys of the records are pooled, so a builder also meets keys it does not read. A key
    // newly read by a record has to be added here to be covered.
    static const char *keys[] = {
        "id", "name", "desc", "images", "image", "price", "regularPrice", "stock", "pin", "type", "distance",
        "itemId", "stat", "status", "reviews", "comments", "recommend", "relatedProducts", "simpleShop", "admin",
        "data", "groupPrice", "groupStartTime", "groupCloseTime", "endSeconds", "time", "createTime", "item",
        "buyer", "products", "pay", "group", "turnover", "discount", "owner", "fields", "imageInfo", "clip",
        "tags", "rev", "pics", "params", "sellStat", "from", "to", "total", "shop", "user", "startTime",
        "options", "fix", "creator", "rating", "startTime", "closeTime", "num", "amount", "applyTime", "lbs"};
    // Besides other kinds, the list holds numbers out of range: 4294967298 is 2^32 + 2 and would
    // become 2 if cut to 32 bits, and the text "1e999" exceeds a double. The last value nests ids
    // several levels deep.
    static const char *values[] = {
        "null", "true", "-1", "0", "1e308", "-1e308", "4294967298", "0.5", "\"\"", "\"x;y;z\"", "\"-99999999999999999999\"",
        "[]", "[null, 1, \"a\", {}]", "{}", R"({"type": 2, "id": [], "comments": {}, "rev": null, "num": "1e999"})",
        R"([{"id": {"id": {"id": [[[{}]]]}}}])"};
    for (const char *key : keys) {
        for (const char *value : values) {
            // Key price with value [] gives {"id": 1, "price": []}. The leading id keeps the
            // dictionary from being empty, so a Standard guard lets it through to the field
            // readers.
            const QByteArray text = QByteArray(R"({"id": 1, ")") + key + "\": " + value + "}";
            const QJsonValue dictionary = json(text);
            // A typo in the tables could yield text that does not parse, and the builders would
            // then be tested on nothing useful, so the test stops here.
            ASSERT_TRUE(dictionary.isObject()) << text.constData();
            // The result is ignored; the check is that the builder returns at all.
            GetParam().build(dictionary);
        }
    }
}

// The names become the test suffix, as in Records/CommerceBuilder.AppliesItsGuard/JurvanBank, so
// they must be unique and consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Records, CommerceBuilder, testing::ValuesIn(commerceBuilders()),
                         [](const testing::TestParamInfo<CommerceRecordBuilder> &testInfo) { return std::string(testInfo.param.name); });

// The empty dictionary is refused, but once the keys are present their kinds do not matter: an
// array as id and a dictionary as name still give a form type.
TEST(CommerceBuilders, FormTypeNeedsItsTwoKeys)
{
    EXPECT_EQ(JurvanFormType::fromDictionary(json("{}")), nullptr);
    EXPECT_EQ(JurvanFormType::fromDictionary(json("null")), nullptr);
    EXPECT_NE(JurvanFormType::fromDictionary(json(R"({"id": [], "name": {}})")), nullptr);
}

} // namespace
