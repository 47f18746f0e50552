/*
 * Checks how a raw reply to an order list request turns into a page. The tests hand fromReply a
 * JSON value and an optional error, then read success, orders, cursor, counts and message from the
 * result. Success needs a dictionary with code 0 and no error beside it. Within such a page a bad
 * cursor, entry or count is dropped or replaced without failing the rest.
 */
#include "Core/API/Commerce/OrderPageReply.h"

#include "Core/Model/JurvanOrder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

TEST(OrderPageReply, TheCursorEndsAtMinusOneAndWhenMissingOrUnreadable)
{
    struct Case
    {
        // Null, an empty text, an object and a bool all fall back to "-1", so a caller compares
        // the cursor with one value only. Text is trimmed: " -1 " gives "-1".
        QJsonValue next;
        QString cursor;
    };
    const QList<Case> cases{
        {QJsonValue(20), "20"},      {QJsonValue("20"), "20"},     {QJsonValue(-1), "-1"},
        {QJsonValue("-1"), "-1"},    {QJsonValue(-1.0), "-1"},     {QJsonValue(" -1 "), "-1"},
        {QJsonValue(), "-1"},        {QJsonValue(""), "-1"},       {QJsonValue(QJsonObject()), "-1"},
        {QJsonValue(true), "-1"},    {QJsonValue(QJsonValue::Undefined), "-1"},
    };
    for (const Case &c : cases) {
        // The number 3 and the text "x" are not dictionaries, so of three entries one order is
        // left.
        QJsonObject reply{{"code", 0}, {"items", QJsonArray{QJsonObject{{"orderId", "7"}}, 3, "x"}}};
        // The undefined case leaves the key out altogether, whereas QJsonValue() is inserted as an
        // explicit null.
        if (!c.next.isUndefined())
            reply.insert("next", c.next);
        const OrderPageReply page = OrderPageReply::fromReply(reply, std::nullopt);
        EXPECT_TRUE(page.succeeded);
        EXPECT_EQ(page.next, c.cursor) << QJsonDocument(QJsonArray{c.next}).toJson().constData();
        // Asserted, since first() below needs a non-empty list.
        ASSERT_EQ(page.orders.size(), 1) << "entries that make no order are skipped";
        EXPECT_EQ(page.orders.first()->orderId, "7");
    }
}

TEST(OrderPageReply, OnlyCodeZeroWithoutAnErrorIsAPage)
{
    const QJsonObject items{{"items", QJsonArray{QJsonObject{{"orderId", "7"}}}}, {"next", -1}};
    QJsonObject expired = items;
    expired.insert("code", 4);
    // Stays without a code, so a usable list alone does not make the reply a success.
    QJsonObject noCode = items;
    const QJsonObject fine{{"code", 0}, {"items", items["items"]}, {"next", -1}};
    EXPECT_FALSE(OrderPageReply::fromReply(expired, std::nullopt).succeeded);
    EXPECT_FALSE(OrderPageReply::fromReply(noCode, std::nullopt).succeeded);
    // The same reply passes two lines further down without the error, so the error alone decides
    // here.
    EXPECT_FALSE(OrderPageReply::fromReply(fine, pf::Error(QStringLiteral("net"), -1)).succeeded);
    EXPECT_FALSE(OrderPageReply::fromReply(QJsonArray{}, std::nullopt).succeeded);
    EXPECT_TRUE(OrderPageReply::fromReply(fine, std::nullopt).succeeded);
}

TEST(OrderPageReply, AFailureBringsTheServersMessageAndAPageItsCounts)
{
    // One count is a number and the other a text; comparing the whole object shows that both come
    // through unconverted.
    const QJsonObject badge{{"1", 3}, {"2", "0"}};
    const struct
    {
        const char *name;
        QJsonValue reply;
        std::optional<pf::Error> error;
        bool succeeded;
        std::optional<QJsonObject> badge;
        QString message; // null when there is none
    } cases[] = {
        {"Accepted", QJsonObject{{"code", 0}, {"badge", badge}}, std::nullopt, true, badge, QString()},
        {"CountsOfAnotherType", QJsonObject{{"code", 0}, {"badge", QJsonArray{3}}}, std::nullopt, true, std::nullopt, QString()},
        {"Refused", QJsonObject{{"code", 1}, {"message", "未登录进行操作"}, {"badge", badge}}, std::nullopt, false, std::nullopt, "未登录进行操作"},
        {"MessageAsANumber", QJsonObject{{"code", 1}, {"message", 7}}, std::nullopt, false, std::nullopt, "7"},
        {"Malformed", QJsonArray{badge}, std::nullopt, false, std::nullopt, QString()},
        {"Error", QJsonObject{{"code", 0}, {"badge", badge}}, pf::Error(QStringLiteral("net"), -1), false, std::nullopt, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const OrderPageReply page = OrderPageReply::fromReply(c.reply, c.error);
        EXPECT_EQ(page.succeeded, c.succeeded);
        EXPECT_EQ(page.badge, c.badge);
        EXPECT_EQ(page.message, c.message);
        // Qt treats a null and an empty QString as equal, so only this check tells "no message"
        // from an empty one.
        EXPECT_EQ(page.message.isNull(), c.message.isNull());
    }
}

} // namespace
