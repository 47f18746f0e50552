#include "ViewControllers/Shared/ProductParts/BuyerProductReviewsRules.h"

#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/ProductReview.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

namespace {

using Rules = BuyerProductReviewsRules;

// A "product/reviews" page of n reviews numbered from firstId; "next" left out when undefined.
QJsonObject page(int n, int firstId = 1, const QJsonValue &next = QJsonValue::Undefined)
{
    QJsonArray items;
    for (int i = 0; i < n; ++i)
        items.append(QJsonObject{{QStringLiteral("reviewId"), firstId + i}, {QStringLiteral("review"), QStringLiteral("好")}});
    QJsonObject reply{{QStringLiteral("code"), 0}, {QStringLiteral("items"), items}};
    if (!next.isUndefined())
        reply.insert(QStringLiteral("next"), next);
    return reply;
}

// The page the screen is handed for a reply, as the request failed or not.
std::optional<ProductReviewsReply::Page> productReviewsRead(const QJsonValue &reply, bool failed)
{
    return ProductReviewsReply::pageOf(reply, failed ? std::optional(pf::Error("NSURLErrorDomain", -1005)) : std::nullopt);
}

QStringList ids(const Rules &rules)
{
    QStringList all;
    for (const auto &review : rules.reviews())
        all.append(review->reviewId);
    return all;
}

// A number is the cursor's text, so -1 ends the list either way; a page without a usable cursor
// ends it too, since a page asked without an offset would be the first page again.
TEST(BuyerProductReviewsRules, TheReplysNextDecidesWhetherAndWhereTheListGoesOn)
{
    struct Case
    {
        const char *name;
        QJsonValue next;
        QString offset; // null: the list has ended
    };
    const QList<Case> cases{
        {"text cursor", QStringLiteral("20"), QStringLiteral("20")},
        {"numeric cursor", 20, QStringLiteral("20")},
        {"text end", QStringLiteral("-1"), QString()},
        {"numeric end", -1, QString()},
        {"missing", QJsonValue::Undefined, QString()},
        {"null", QJsonValue::Null, QString()},
        {"empty text", QStringLiteral(""), QString()},
        {"true", true, QString()},
        {"object", QJsonObject{{QStringLiteral("offset"), 20}}, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Rules first;
        ASSERT_TRUE(first.firstPageAnswered(productReviewsRead(page(Rules::kPageSize, 1, c.next), false)));
        EXPECT_EQ(first.count(), Rules::kPageSize);
        EXPECT_EQ(first.nextOffset(), c.offset);
        EXPECT_EQ(first.paging().isNoMore(), c.offset.isNull());

        Rules further;
        further.firstPageAnswered(productReviewsRead(page(20, 1, 20), false));
        ASSERT_TRUE(further.nextPageAnswered(productReviewsRead(page(5, 21, c.next), false)));
        EXPECT_EQ(further.count(), 25) << "a further page is appended";
        EXPECT_EQ(further.nextOffset(), c.offset);
    }
}

// Only "code" the number 0 makes a page: an error envelope, a failed request or another shape
// keeps the rows and where paging stood, and the screen shows the envelope's own message.
TEST(BuyerProductReviewsRules, OnlyASuccessfulReplyChangesTheList)
{
    Rules rules;
    ASSERT_TRUE(rules.firstPageAnswered(productReviewsRead(page(3, 1, 3), false)));
    QJsonObject withoutCode = page(1);
    withoutCode.remove(QStringLiteral("code"));
    QJsonObject textCode = page(1);
    textCode.insert(QStringLiteral("code"), QStringLiteral("0"));
    struct Case
    {
        const char *name;
        QJsonValue reply;
        bool failed;
        QString message;
    };
    const QList<Case> cases{
        {"error envelope", QJsonObject{{"code", 1}, {"message", "登录已过期"}}, false, QStringLiteral("登录已过期")},
        {"envelope with empty message", QJsonObject{{"code", 2}, {"message", ""}}, false, Rules::FailedText},
        {"no code", withoutCode, false, Rules::FailedText},
        {"code as text", textCode, false, Rules::FailedText},
        {"a list", QJsonArray{page(1)}, false, Rules::FailedText},
        {"a text", QStringLiteral("items"), false, Rules::FailedText},
        {"null", QJsonValue::Null, false, Rules::FailedText},
        {"request failed", page(1, 9, -1), true, Rules::FailedText},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(rules.firstPageAnswered(productReviewsRead(c.reply, c.failed)));
        EXPECT_FALSE(rules.nextPageAnswered(productReviewsRead(c.reply, c.failed)));
        EXPECT_EQ(ids(rules), QStringList({"1", "2", "3"}));
        EXPECT_EQ(rules.nextOffset(), QStringLiteral("3"));
        EXPECT_EQ(ReplyVerdict(c.reply, std::nullopt).failureText(Rules::FailedText), c.message);
    }
    ASSERT_TRUE(rules.nextPageAnswered(productReviewsRead(page(2, 4, -1), false)));
    EXPECT_TRUE(rules.paging().isNoMore());
    ASSERT_TRUE(rules.firstPageAnswered(productReviewsRead(page(0, 1, 7), false)));
    EXPECT_EQ(rules.count(), 0) << "an empty first page empties the list";
    EXPECT_EQ(rules.nextOffset(), QStringLiteral("7")) << "a first page reopens paging";
}

// Elements that are no dictionaries are left out, the others keep the server's order; a
// successful reply without an "items" list is a page without reviews.
TEST(BuyerProductReviewsRules, ItemsThatAreNoReviewsAreLeftOut)
{
    QJsonObject reply = page(2, 10, -1);
    QJsonArray items = reply.value(QStringLiteral("items")).toArray();
    items.insert(1, QStringLiteral("评价"));
    items.append(7);
    items.append(QJsonValue::Null);
    items.append(QJsonObject{{QStringLiteral("reviewId"), 30}, {QStringLiteral("rating"), 4}, {QStringLiteral("status"), -1}});
    reply.insert(QStringLiteral("items"), items);
    Rules rules;
    ASSERT_TRUE(rules.firstPageAnswered(productReviewsRead(reply, false)));
    EXPECT_EQ(ids(rules), QStringList({"10", "11", "30"}));
    EXPECT_EQ(rules.reviewAt(2)->rate, 4);
    EXPECT_EQ(rules.reviewAt(3), nullptr);
    EXPECT_EQ(rules.reviewAt(-1), nullptr);

    for (const QJsonValue &noList : {QJsonValue(QJsonValue::Undefined), QJsonValue(QStringLiteral("[]")), QJsonValue(QJsonObject{})}) {
        QJsonObject empty{{QStringLiteral("code"), 0}, {QStringLiteral("next"), -1}};
        if (!noList.isUndefined())
            empty.insert(QStringLiteral("items"), noList);
        ASSERT_TRUE(rules.firstPageAnswered(productReviewsRead(empty, false)));
        EXPECT_EQ(rules.count(), 0);
    }
}

// Ids are compared as whole texts, never as patterns: "1.3" is not "1x3".
TEST(BuyerProductReviewsRules, OnlyAnotherUsersIdOpensAHome)
{
    JurvanUser reader;
    reader.userId = QStringLiteral("1.3");
    struct Case
    {
        QString userId;
        const JurvanUser *reader;
        bool opens;
    };
    const QList<Case> cases{{QStringLiteral("2001"), &reader, true},  {QStringLiteral("1x3"), &reader, true},
                            {QStringLiteral("1.3"), &reader, false},  {QStringLiteral(""), &reader, false},
                            {QString(), nullptr, false},              {QStringLiteral("2001"), nullptr, true},
                            {QStringLiteral("1.3 "), &reader, true}};
    for (const Case &c : cases)
        EXPECT_EQ(Rules::opensReviewerHome(c.userId, c.reader), c.opens) << c.userId.toStdString();
}

} // namespace
