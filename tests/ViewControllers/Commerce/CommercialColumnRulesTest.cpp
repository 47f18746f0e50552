// The commerce column's list rules without widgets: which replies count, the headline of a tapped
// page, the prompt line, and the group buys' sections.
#include "Core/Model/GroupProduct.h"
#include "Core/Model/JurvanHeadline.h"
#include "ViewControllers/Commerce/CommercialGroupSections.h"
#include "ViewControllers/Shared/ProductParts/CommercialColumnRules.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Text that holds no object, such as an array, comes out as an empty object here, so a reply of
// another shape has to be built without this helper.
QJsonValue json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

// The result is empty for a reply that counts as a failure, and the rules take it as it is, so the
// tests cover the reading of the envelope and the keeping of the list together.
std::optional<ProductPageReply> columnPage(const QJsonValue &reply)
{
    return ProductPageReply::carriedOf(reply, std::nullopt);
}

TEST(CommercialColumnRulesTest, AnErrorEnvelopeIsAFailureThatKeepsTheList)
{
    CommercialColumnRules rules;
    // Three items come in and two stay, because type 7 is not a known kind.
    ASSERT_TRUE(rules.acceptFirstPage(columnPage(json(R"({"code":0,"items":[{"id":1,"type":0,"name":"a"},{"id":2,"type":7},
        {"id":3,"type":2,"name":"c"}],"next":"20","headline":[{"itemId":12,"imageId":"x"}]})"))));
    EXPECT_EQ(rules.products().size(), 2) << "an unknown kind is skipped";
    EXPECT_EQ(rules.next(), QStringLiteral("20"));
    EXPECT_FALSE(rules.isNoMore());

    // Refused are a code other than 0, a code that is a string even though it says 0, and a reply
    // that is no object. The last is passed as a real array, since the helper would make it an
    // empty object, and an object without a code is accepted.
    for (const char *bad : {R"({"code":5,"message":"栏目已关闭"})", R"({"code":"0"})", "[]"})
        EXPECT_FALSE(rules.acceptFirstPage(columnPage(QJsonDocument::fromJson(bad).isObject() ? json(bad) : QJsonValue(QJsonArray()))))
            << bad;
    EXPECT_FALSE(rules.acceptNextPage(columnPage(json(R"({"code":1})"))));
    // After four refusals the rows and the cursor are still those of the first page, so the next
    // page can be asked for again.
    EXPECT_EQ(rules.products().size(), 2);
    EXPECT_EQ(rules.next(), QStringLiteral("20"));

    // The new product is added to the two there are, and the number -1 as the cursor ends the
    // list.
    EXPECT_TRUE(rules.acceptNextPage(columnPage(json(R"({"items":[{"id":4,"type":0}],"next":-1})")))) << "no code is no error";
    EXPECT_EQ(rules.products().size(), 3);
    EXPECT_TRUE(rules.isNoMore());
}

TEST(CommercialColumnRulesTest, ATappedHeadlineIsFoundByItsExactId)
{
    CommercialColumnRules rules;
    // The ids 123 and 312 both contain 12, so a search by part of the text would find the wrong
    // page.
    ASSERT_TRUE(rules.acceptFirstPage(columnPage(json(R"({"code":0,"items":[],"headline":[
        {"itemId":123,"title":"a"},{"itemId":12,"title":"b"},{"itemId":12,"title":"c"},{"itemId":312,"title":"d"}]})"))));
    EXPECT_EQ(rules.headlineForItemId(QStringLiteral("12"))->title, QStringLiteral("c")) << "the last exact one";
    EXPECT_EQ(rules.headlineForItemId(QStringLiteral("123"))->title, QStringLiteral("a"));
    EXPECT_EQ(rules.headlineForItemId(QStringLiteral("1")), nullptr);
    // The id is compared as plain text; read as a pattern, this one would match 12 and 123.
    EXPECT_EQ(rules.headlineForItemId(QStringLiteral("1.*")), nullptr);
}

TEST(CommercialColumnRulesTest, ThePromptLine)
{
    using P = CommercialColumnRules::Prompt;
    struct Case { bool locatingFailed, reachable, empty; P prompt; };
    // Failed locating comes before everything else, even offline with an empty list. Being offline
    // is reported even when there are rows.
    const Case cases[] = {
        {true, true, false, P::LocatingFailed}, {true, false, true, P::LocatingFailed}, {false, false, false, P::Offline},
        {false, true, true, P::Empty}, {false, true, false, P::None},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CommercialColumnRules::promptFor(c.locatingFailed, c.reachable, c.empty), c.prompt)
            << c.locatingFailed << c.reachable << c.empty;
}

TEST(CommercialColumnRulesTest, GroupBuysAreSectionedByPhaseInReplyOrder)
{
    CommercialColumnRules rules;
    // Products 2 and 4 have not started, 1 and 6 have ended. Product 3 is no group buy and phase 9
    // is unknown, so neither gets into a section.
    ASSERT_TRUE(rules.acceptFirstPage(columnPage(json(R"({"items":[
        {"id":1,"type":2,"groupStatus":3},{"id":2,"type":2,"groupStatus":1},{"id":3,"type":1,"groupStatus":2},
        {"id":4,"type":2,"groupStatus":0},{"id":5,"type":2,"groupStatus":9},{"id":6,"type":2,"groupStatus":3}]})"))));
    const auto sections = CommercialGroupSections::sectionsOf(rules.products());
    ASSERT_EQ(sections.size(), 2) << "no running group buy: no headerless section";
    // The reply begins with an ended group buy, yet the coming ones lead: the order of the
    // sections is fixed by phase, and the reply sets the order inside each.
    EXPECT_EQ(sections[0].header, QStringLiteral("即将开团的商品"));
    EXPECT_EQ(sections[0].headerHeight, 30);
    ASSERT_EQ(sections[0].products.size(), 2);
    EXPECT_EQ(sections[0].products[0]->productId, QStringLiteral("2"));
    EXPECT_EQ(sections[0].products[1]->productId, QStringLiteral("4")) << "phase 0 is not started either";
    EXPECT_EQ(sections[1].header, QStringLiteral("已结束的团购"));
    ASSERT_EQ(sections[1].products.size(), 2);
    EXPECT_EQ(sections[1].products[1]->productId, QStringLiteral("6"));

    // A first page replaces the products of the page before, which leaves product 7 alone.
    ASSERT_TRUE(rules.acceptFirstPage(columnPage(json(R"({"items":[{"id":7,"type":2,"groupStatus":2}]})"))));
    const auto running = CommercialGroupSections::sectionsOf(rules.products());
    ASSERT_EQ(running.size(), 1);
    // Running group buys have no title, so their header and footer shrink to 1 point each.
    EXPECT_TRUE(running[0].header.isNull());
    EXPECT_EQ(running[0].headerHeight, 1);
    EXPECT_EQ(running[0].footerHeight, 1);
}

} // namespace
