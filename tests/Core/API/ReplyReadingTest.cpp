/*
 * Feeds server replies, written as JSON text, through the functions that turn them into records,
 * pages and texts, and checks which replies give something and which give nothing. Pages and
 * single records have two readings: the accepted one asks for a code of zero, the carried one also
 * takes a reply without a code. An error passed in beside the body outweighs whatever the body
 * holds.
 */
#include "Core/API/FacadeBase/ReplyReading.h"

#include "Core/Model/GroupProduct.h"
#include "Core/Model/JurvanBank.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanProduct.h"
#include "Platform/Foundation/JsonReader.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

const pf::Error readingTimeout(QStringLiteral("NSURLErrorDomain"), -1001);

QJsonValue readingJson(const char *body)
{
    // A body that does not parse, like the cut-off list in the last table, is read as a JSON null.
    return pf::JsonReader::read(body).value_or(QJsonValue());
}

// The product ids of a page, or "none" when there is no page.
QString productIdsOf(const std::optional<RecordPage<JurvanProduct>> &page)
{
    // Keeps a missing page apart from an empty one, which gives an empty string.
    if (!page)
        return QStringLiteral("none");
    QStringList ids;
    for (const auto &product : page->records)
        ids.append(product->productId);
    return ids.join(u',');
}

TEST(ReplyReading, AListReplyGivesTheRecordsThatBuild)
{
    // The 7 makes no record and is skipped without failing the list, so the bank with id 5 moves
    // up to index 1.
    const auto banks = ReplyReading::recordList<JurvanBank>(
        readingJson(R"([{"id":"3","name":"工商银行"},7,{"id":"5","name":"农业银行"}])"), std::nullopt);
    ASSERT_TRUE(banks);
    ASSERT_EQ(banks->size(), 2);
    EXPECT_EQ(banks->at(1)->name, QStringLiteral("农业银行"));
    // An empty list is still an answer, whereas the object on the next line is none.
    EXPECT_TRUE(ReplyReading::recordList<JurvanBank>(readingJson("[]"), std::nullopt)->isEmpty());
    EXPECT_FALSE(ReplyReading::recordList<JurvanBank>(readingJson(R"({"code":1,"message":"x"})"), std::nullopt));
    EXPECT_FALSE(ReplyReading::recordList<JurvanBank>(readingJson(R"([{"id":"3"}])"), readingTimeout));
}

TEST(ReplyReading, PagesByTheirVerdict)
{
    // The maker is a template argument and decides item by item: it may yield nothing, as for type
    // 9, and the item is then left out.
    constexpr auto accepted = &ReplyReading::acceptedPage<JurvanProduct, &JurvanProduct::productWithDictionary>;
    constexpr auto carried = &ReplyReading::carriedPage<JurvanProduct, &JurvanProduct::productWithDictionary>;
    // WithoutCode separates the two readings: carried gives product 1, accepted gives no page.
    // Items missing or of another type still make a page, just without records, and next comes out
    // as text whether it was sent as 20 or "-1".
    const struct
    {
        const char *name;
        const char *body;
        std::optional<pf::Error> error;
        QString accepted; // the ids, "none" for no page
        QString carried;
        QString next;
    } cases[] = {
        {"Accepted", R"({"code":0,"next":20,"items":[{"id":1,"type":0},{"id":2,"type":2}]})", std::nullopt, "1,2", "1,2", "20"},
        {"SkipsWhatMakesNoRecord", R"({"code":0,"next":"-1","items":[{"id":1,"type":9},3,{"id":4,"type":1}]})", std::nullopt, "4", "4", "-1"},
        {"ItemsOfAnotherType", R"({"code":0,"items":{"id":1,"type":0}})", std::nullopt, "", "", QString()},
        {"WithoutItems", R"({"code":0,"next":"x"})", std::nullopt, "", "", "x"},
        {"WithoutCode", R"({"next":-1,"items":[{"id":1,"type":0}]})", std::nullopt, "none", "1", "-1"},
        {"Refused", R"({"code":3,"message":"店铺已关闭","items":[{"id":1,"type":0}]})", std::nullopt, "none", "none", QString()},
        {"NotADictionary", R"([{"id":1,"type":0}])", std::nullopt, "none", "none", QString()},
        {"Error", R"({"code":0,"items":[{"id":1,"type":0}]})", readingTimeout, "none", "none", QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QJsonValue reply = readingJson(c.body);
        EXPECT_EQ(productIdsOf(accepted(reply, c.error)), c.accepted);
        const auto page = carried(reply, c.error);
        EXPECT_EQ(productIdsOf(page), c.carried);
        // Rows expecting none have no page to read next from.
        if (page)
            EXPECT_EQ(page->next, c.next);
    }
    const auto page = accepted(readingJson(R"({"code":0,"items":[{"id":2,"type":2}]})"), std::nullopt);
    ASSERT_TRUE(page && page->records.size() == 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<GroupProduct>(page->records.first())) << "the maker picks the kind";
}

// A judged verdict's record under its own code rule: the coupon server's code may be text.
TEST(ReplyReading, RecordsOfAJudgedVerdict)
{
    using Rule = ReplyVerdict::CodeRule;
    // Under the number rule a code of "0" counts as a refusal, so even the carried reading gives
    // nothing; under the text rule it means zero. A null code under the text rule counts as no
    // code at all: 9001 is carried but not accepted.
    const struct
    {
        const char *name;
        const char *body;
        std::optional<pf::Error> error;
        Rule rule;
        QString accepted; // the coupon's id, "none" for no record
        QString carried;
    } cases[] = {
        {"AcceptedNumber", R"({"code":0,"id":"9001","title":"满减"})", std::nullopt, Rule::Number, "9001", "9001"},
        {"TextCodeUnderTheTextRule", R"({"code":"0","id":"9001"})", std::nullopt, Rule::Text, "9001", "9001"},
        {"TextCodeUnderTheNumberRule", R"({"code":"0","id":"9001"})", std::nullopt, Rule::Number, "none", "none"},
        {"RecordWithoutCode", R"({"id":"9001"})", std::nullopt, Rule::Text, "none", "9001"},
        {"NullCodeUnderTheTextRule", R"({"code":null,"id":"9001"})", std::nullopt, Rule::Text, "none", "9001"},
        {"Refused", R"({"code":"7","message":"已领完","id":"9001"})", std::nullopt, Rule::Text, "none", "none"},
        {"NotADictionary", R"(["9001"])", std::nullopt, Rule::Text, "none", "none"},
        {"Error", R"({"code":0,"id":"9001"})", readingTimeout, Rule::Number, "none", "none"},
    };
    const auto idOf = [](const std::shared_ptr<JurvanCoupon> &coupon) {
        return coupon ? coupon->couponId : QStringLiteral("none");
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ReplyVerdict verdict(readingJson(c.body), c.error, c.rule);
        EXPECT_EQ(idOf(ReplyReading::acceptedRecordOf<JurvanCoupon>(verdict)), c.accepted);
        EXPECT_EQ(idOf(ReplyReading::carriedRecordOf<JurvanCoupon>(verdict)), c.carried);
    }
}

TEST(ReplyReading, TextsOfAListReply)
{
    // Entries that are not text are dropped and the rest kept as sent, a lone space included: the
    // second row goes from five entries to one. An empty list gives an empty result, while a reply
    // that is no list gives none.
    const struct
    {
        const char *name;
        const char *body;
        std::optional<pf::Error> error;
        std::optional<QStringList> texts;
    } cases[] = {
        {"Texts", R"(["不想买了"," ","其它"])", std::nullopt, QStringList{"不想买了", " ", "其它"}},
        {"EntriesOfOtherTypes", R"([4,null,"卖家缺货",{"a":"b"},["c"]])", std::nullopt, QStringList{"卖家缺货"}},
        {"Empty", "[]", std::nullopt, QStringList()},
        {"Refusal", R"({"code":500,"message":"订单不存在"})", std::nullopt, std::nullopt},
        {"Text", R"("其它")", std::nullopt, std::nullopt},
        {"Malformed", R"(["其它",)", std::nullopt, std::nullopt},
        {"Error", R"(["其它"])", readingTimeout, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReplyReading::textsOf(ReplyVerdict(readingJson(c.body), c.error)), c.texts);
    }
}

} // namespace
