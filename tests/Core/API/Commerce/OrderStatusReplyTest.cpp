/*
 * Checks that an order's status is read from a reply that is a bare JSON value and not an
 * envelope. Each body goes through JsonReader first and then through statusOf, as text from the
 * network would. A dictionary, a list, null or an accompanying error gives no status.
 */
#include "Core/API/Commerce/OrderStatusReply.h"

#include "Platform/Foundation/JsonReader.h"

#include <gtest/gtest.h>

namespace {

TEST(OrderStatusReply, ABareNumberOrItsTextIsTheStatus)
{
    const struct
    {
        const char *name;
        QByteArray body;
        std::optional<pf::Error> error;
        // Empty means no status could be read, which differs from 0: the body "0" is a valid
        // status.
        std::optional<qint32> status;
    } cases[] = {
        {"Number", "3", std::nullopt, 3},
        {"Text", R"("4")", std::nullopt, 4},
        {"Zero", "0", std::nullopt, 0},
        {"ErrorEnvelope", R"({"code":1,"message":"订单不存在"})", std::nullopt, std::nullopt},
        {"Null", "null", std::nullopt, std::nullopt},
        {"List", "[3]", std::nullopt, std::nullopt},
        {"Error", "3", pf::Error(QStringLiteral("NSURLErrorDomain"), -1001), std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // AnyValue lets a lone number or text stand at the top level of the body.
        const std::optional<QJsonValue> reply = pf::JsonReader::read(c.body, pf::JsonReader::Top::AnyValue);
        // The body "null" passes too, because the optional then holds a JSON null.
        ASSERT_TRUE(reply);
        EXPECT_EQ(OrderStatusReply::statusOf(*reply, c.error), c.status);
    }
}

} // namespace
