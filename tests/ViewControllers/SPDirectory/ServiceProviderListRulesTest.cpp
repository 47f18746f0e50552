/*
 * Checks the rules of a service provider list against short JSON replies and hand-made records:
 * where paging stops, which elements of a reply become providers, how a call raises a provider's
 * count, and how entries are put in front or taken out. The helpers turn literals into a reply
 * value, a provider record and a list of ids that can be compared in order. The rules objects are
 * local to the tests, so no state passes from one test to the next.
 */
#include "ViewControllers/ServiceProvider/SPDirectory/ServiceProviderListRules.h"

#include "Core/Model/JurvanServiceProvider.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using ProviderListRules = ServiceProviderListRules;

// Text that does not hold a JSON object comes out as an empty object, so a reply that is an array
// has to be built directly as a QJsonValue.
QJsonValue reply(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

std::shared_ptr<JurvanServiceProvider> provider(const char *id, const char *times = "")
{
    auto made = std::make_shared<JurvanServiceProvider>();
    made->spId = QString::fromLatin1(id);
    made->spTimes = QString::fromLatin1(times);
    return made;
}

QStringList ids(const ProviderListRules &rules)
{
    QStringList all;
    for (const auto &entry : rules.providers())
        all << entry->spId;
    return all;
}

} // namespace

// A server that leaves "next" out must not be asked for the first page again and again.
TEST(ServiceProviderListRulesTest, TheCursorEndsAtMinusOneAnyNegativeOrAMissingNext)
{
    const struct {
        const char *reply;
        bool noMore;
        QString next;
    } cases[] = {
        {R"({"next": "20"})", false, QStringLiteral("20")},
        {R"({"next": 40})", false, QStringLiteral("40")},
        {R"({"next": "-1"})", true, QStringLiteral("-1")},
        {R"({"next": -1})", true, QStringLiteral("-1")},
        {R"({"next": "-3"})", true, QStringLiteral("-3")},
        {R"({})", true, QString()},
        {R"({"next": null})", true, QString()},
    };
    for (const auto &testCase : cases) {
        ProviderListRules rules;
        rules.takeNext(reply(testCase.reply));
        EXPECT_EQ(rules.isNoMore(), testCase.noMore) << testCase.reply;
        EXPECT_EQ(rules.next(), testCase.next) << testCase.reply;
    }
}

TEST(ServiceProviderListRulesTest, ItemsBecomeProvidersAndAReplyWithoutThemIsNoList)
{
    // Of the five elements 7 and "x" go, while the empty object still makes a provider; the
    // numeric id 902 therefore lands at index 2 and reads as text.
    const auto providers = ProviderListRules::providersOfReply(reply(R"({"items": [{"id": "901"}, 7, "x", {}, {"id": 902}]})"));
    ASSERT_TRUE(providers);
    ASSERT_EQ(providers->size(), 3) << "elements that are no dictionary are dropped";
    EXPECT_EQ(providers->at(2)->spId, QStringLiteral("902"));
    EXPECT_FALSE(ProviderListRules::providersOfReply(reply(R"({"items": {"id": "901"}})")));
    EXPECT_FALSE(ProviderListRules::providersOfReply(reply(R"({"code": 1})")));
    EXPECT_FALSE(ProviderListRules::providersOfReply(QJsonValue(QJsonArray{1})));
}

// Other screens hold the same records: the raised count goes on a copy.
TEST(ServiceProviderListRulesTest, ACallRaisesTheFirstMatchingProviderOnACopy)
{
    ProviderListRules rules;
    const auto called = provider("901", "9999");
    rules.replace({provider("900", "3"), called, provider("901", "1")});
    EXPECT_TRUE(rules.raiseCallCount(QStringLiteral("901")));
    EXPECT_EQ(rules.providerAt(1)->spTimes, QStringLiteral("10000"));
    EXPECT_NE(rules.providerAt(1), called);
    EXPECT_EQ(called->spTimes, QStringLiteral("9999"));
    EXPECT_EQ(rules.providerAt(2)->spTimes, QStringLiteral("1")) << "only the first";
    EXPECT_FALSE(rules.raiseCallCount(QStringLiteral("999")));
    EXPECT_FALSE(rules.raiseCallCount(QString()));

    // Text that is no number counts as zero, so "abc" is raised to 1.
    const struct {
        const char *times;
        const char *raised;
    } counts[] = {{"", "1"}, {"abc", "1"}, {"0", "1"}, {"12", "13"}, {"9999", "10000"}};
    for (const auto &count : counts)
        EXPECT_EQ(ProviderListRules::raisedCallCount(QString::fromLatin1(count.times)), QString::fromLatin1(count.raised));
}

TEST(ServiceProviderListRulesTest, MarkedProvidersComeFirstAndUnmarkedOnesGoEverywhere)
{
    ProviderListRules rules;
    rules.replace({provider("901"), provider("904"), provider("901")});
    rules.insertFirst(provider("907"));
    EXPECT_EQ(ids(rules), (QStringList{"907", "901", "904", "901"}));
    // The argument is a fresh record, so entries match by content and not by pointer: both 901
    // entries go, and the others keep their order.
    rules.removeEqual(*provider("901"));
    EXPECT_EQ(ids(rules), (QStringList{"907", "904"}));
    // Two entries are left, so index 2 is the first one past the end.
    EXPECT_EQ(rules.providerAt(2), nullptr);
    EXPECT_EQ(rules.providerAt(-1), nullptr);
}
