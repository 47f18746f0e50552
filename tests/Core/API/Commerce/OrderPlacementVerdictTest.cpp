/*
 * Checks how the answer to placing an order is sorted into placed, refused or unknown. The reply
 * and the error are judged together by OrderPlacementVerdict::of. An order id without a refusal or
 * an error means placed, and a non-zero code or result means refused. What proves neither is
 * unknown, so that a lost answer is not taken for a refusal.
 */
#include "Core/API/Commerce/OrderPlacementVerdict.h"

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "Platform/Foundation/Error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

TEST(OrderPlacementVerdict, OnlyAnAcceptedEnvelopeWithAnOrderIdPlacesAnOrderAndOnlyARefusalPlacesNone)
{
    using Kind = OrderPlacementVerdict::Kind;
    const QJsonObject order{{"orderId", "9201"}, {"status", 0}};
    // The two errors differ in domain. With this one the outcome stays unknown even though the
    // reply holds an order, while the JurvanUnsucceedErrorDomain one below counts as a refusal.
    const pf::Error lost = pf::Error::withDescription("WelmURLErrorDomain", -1005, "lost", "");
    const pf::Error local = pf::Error::withDescription(JurvanUnsucceedErrorDomain, 10002, "missing", "");
    // A refusal outweighs an order id: result 2 with orderId "1" is still refused. The bare order
    // record has no code at all and counts as placed through its id.
    struct Case {
        QJsonValue reply;
        std::optional<pf::Error> error;
        Kind kind;
        QString message; // of a refusal
    } cases[] = {
        {QJsonObject{{"code", 0}, {"orderId", "9201"}}, std::nullopt, Kind::Placed, QString()},
        {QJsonObject{{"code", "0"}, {"orderId", "9201"}}, std::nullopt, Kind::Placed, QString()},
        {order, std::nullopt, Kind::Placed, QString()},
        {QJsonObject{{"code", 5}, {"message", "店铺休息中"}}, std::nullopt, Kind::Refused, "店铺休息中"},
        {QJsonObject{{"code", 5}}, std::nullopt, Kind::Refused, OrderPlacementVerdict::FailedText},
        {QJsonObject{{"result", 2}, {"message", "库存不足"}, {"orderId", "1"}}, std::nullopt, Kind::Refused, "库存不足"},
        {QJsonValue(), local, Kind::Refused, OrderPlacementVerdict::FailedText},
        // The server may have made the order: the buyer's orders must tell.
        {QJsonObject{{"code", 0}}, std::nullopt, Kind::Unknown, QString()},
        {QJsonObject{{"code", 0}, {"orderId", ""}}, std::nullopt, Kind::Unknown, QString()},
        {QJsonValue(QJsonArray{}), std::nullopt, Kind::Unknown, QString()},
        {order, lost, Kind::Unknown, QString()},
        {QJsonObject{{"code", 500}, {"message", "服务器内部错误"}}, pf::Error("WelmURLResponseSerializationErrorDomain", -1011), Kind::Unknown, QString()},
    };
    for (const Case &c : cases) {
        // toObject() gives an empty object for a null or an array, so those rows are traced as {}.
        SCOPED_TRACE(QJsonDocument(c.reply.toObject()).toJson().toStdString());
        const OrderPlacementVerdict verdict = OrderPlacementVerdict::of(c.reply, c.error);
        EXPECT_EQ(verdict.kind, c.kind);
        EXPECT_EQ(verdict.order != nullptr, c.kind == Kind::Placed);
        // The message column is compared for refusals alone; its empty value in the other rows is
        // not an expectation.
        if (c.kind == Kind::Refused)
            EXPECT_EQ(verdict.message, c.message);
    }
}
