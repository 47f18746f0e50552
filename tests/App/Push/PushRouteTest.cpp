/*
 * Checks which screen a push payload leads to, given how the push arrived. Rows of JSON text with
 * their expected kind, argument and coupon number run through one parameterized test, which parses
 * the text and hands the object to PushRoute::forPayload. The three suites cover a push opened by
 * the user, one that comes in while the application is in use, and payloads that can't be
 * followed. The same payload may stand in two suites with different results, because the arrival
 * is part of the choice.
 */
#include "App/Bridges/Push/PushRoute.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

namespace {

using Arrival = PushServiceDelegate::Arrival;
using Kind = PushRoute::Kind;

QJsonObject payloadObject(const char *json)
{
    // Text that doesn't parse gives an empty object, so a typo in a row acts like the payload {}.
    return QJsonDocument::fromJson(json).object();
}

struct RouteCase
{
    const char *payload;
    Arrival arrival;
    Kind kind;
    const char *argument;
    // Filled for a coupon card, from qmid: "C-88120" in the foreground row. The list opened from
    // the same payload expects it empty.
    const char *couponNumber;
    // Ignored with a reason to log.
    bool malformed = false;
};

// GoogleTest finds this by the argument's namespace, so it must stay beside RouteCase; a failure
// then shows the payload instead of raw bytes.
void PrintTo(const RouteCase &c, std::ostream *os)
{
    *os << c.payload << " arrival " << int(c.arrival);
}

class PushRouteTable : public ::testing::TestWithParam<RouteCase>
{ };

TEST_P(PushRouteTable, LeadsWhereThePayloadPoints)
{
    const RouteCase &c = GetParam();
    const PushRoute route = PushRoute::forPayload(payloadObject(c.payload), c.arrival);
    EXPECT_EQ(route.kind, c.kind);
    EXPECT_EQ(route.argument, QString::fromUtf8(c.argument));
    EXPECT_EQ(route.couponNumber, QString::fromUtf8(c.couponNumber));
    // Both ways of leading nowhere pass through here: a foreground order push must have no reason,
    // while {"type":7} without an oid must give one. The kind alone couldn't tell them apart.
    EXPECT_EQ(route.reason.isEmpty(), !c.malformed) << route.reason.toStdString();
}

// Each kind of payload, opened by the user, with the keys as texts and as numbers.
INSTANTIATE_TEST_SUITE_P(
    Opened, PushRouteTable,
    ::testing::Values(
        RouteCase{R"({"aid":"","taskid":"77","qmid":"1005"})", Arrival::Opened, Kind::ShowTask, "77", ""},
        RouteCase{R"({"aid":"0","taskid":77,"qmid":1005})", Arrival::Launch, Kind::ShowTask, "77", ""},
        RouteCase{R"({"taskid":"77","qmid":"1013"})", Arrival::Opened, Kind::PublicList, "", ""},
        RouteCase{R"({"taskid":"77"})", Arrival::Opened, Kind::PublicList, "", ""},
        RouteCase{R"({"aid":"0","qmid":"1013"})", Arrival::Opened, Kind::UserHome, "", ""},
        RouteCase{R"({"aid":"3012","taskid":"77","qmid":"1005"})", Arrival::Opened, Kind::Article, "3012", ""},
        RouteCase{R"({"aid":3012})", Arrival::Launch, Kind::Article, "3012", ""},
        RouteCase{R"({"type":7,"oid":"90017"})", Arrival::Opened, Kind::PlacedOrder, "90017", ""},
        RouteCase{R"({"type":"8","oid":90018,"aid":"3012"})", Arrival::Opened, Kind::ReceivedOrder, "90018", ""},
        RouteCase{R"({"type":9,"aid":"3012","qmid":"C-88120"})", Arrival::Launch, Kind::CouponsList, "", ""},
        RouteCase{R"({"type":9})", Arrival::Opened, Kind::CouponsList, "", ""},
        RouteCase{R"({"type":5,"aid":"3012"})", Arrival::Opened, Kind::Article, "3012", ""}));

// While the application is in use only a coupon shows itself; everything else only announces.
INSTANTIATE_TEST_SUITE_P(
    InUse, PushRouteTable,
    ::testing::Values(
        RouteCase{R"({"type":9,"aid":"3012","qmid":"C-88120"})", Arrival::Foreground, Kind::CouponCard, "3012",
                  "C-88120"},
        RouteCase{R"({"aid":"","taskid":"77","qmid":"1005"})", Arrival::Foreground, Kind::Nowhere, "", ""},
        RouteCase{R"({"type":7,"oid":"90017"})", Arrival::Foreground, Kind::Nowhere, "", ""}));

// Missing keys, wrong types and unknown kinds lead nowhere, with a reason to log.
INSTANTIATE_TEST_SUITE_P(
    Malformed, PushRouteTable,
    ::testing::Values(RouteCase{R"({})", Arrival::Opened, Kind::Nowhere, "", "", true},
                      RouteCase{R"({"qmid":"1005"})", Arrival::Opened, Kind::Nowhere, "", "", true},
                      RouteCase{R"({"aid":{"id":"3012"},"taskid":["77"]})", Arrival::Opened, Kind::Nowhere, "", "", true},
                      RouteCase{R"({"type":7})", Arrival::Opened, Kind::Nowhere, "", "", true},
                      RouteCase{R"({"type":8,"oid":{}})", Arrival::Launch, Kind::Nowhere, "", "", true},
                      RouteCase{R"({"type":9,"qmid":"C-88120"})", Arrival::Foreground, Kind::Nowhere, "", "", true},
                      RouteCase{R"({"type":9,"aid":"3012","qmid":""})", Arrival::Foreground, Kind::Nowhere, "", "", true}));

} // namespace
