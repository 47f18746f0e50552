#include "ViewControllers/PersonalDetail/OtherUserPostsListRules.h"

#include "Core/Model/JurvanArticle.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

namespace {

using PostsListRules = OtherUserPostsListRules;

// A "user/posts" reply of n articles numbered from firstId; "next" left out when undefined.
QJsonObject reply(int n, int firstId = 1, const QJsonValue &next = QJsonValue::Undefined)
{
    QJsonArray items;
    for (int i = 0; i < n; ++i)
        items.append(QJsonObject{{QStringLiteral("id"), firstId + i}, {QStringLiteral("title"), QStringLiteral("文章")}});
    QJsonObject page{{QStringLiteral("code"), 0}, {QStringLiteral("items"), items}};
    if (!next.isUndefined())
        page.insert(QStringLiteral("next"), next);
    return page;
}

// What the list gets of a reply: the page UserPostsReply reads of it.
std::optional<UserPostsReply::Page> postsPage(const QJsonValue &reply)
{
    return UserPostsReply::pageOf(reply, std::nullopt);
}

QStringList ids(const PostsListRules &rules)
{
    QStringList all;
    for (const auto &article : rules.articles())
        all.append(article->articleId);
    return all;
}

// "next" goes through the string guard: a number is its text, so -1 ends the list either way.
// Without a usable cursor the list ends too: a page asked without an offset is the first page.
TEST(OtherUserPostsListRules, TheReplysNextDecidesWhetherAndWhereTheListGoesOn)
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
        {"true (the guard reads it as the number 1)", true, QStringLiteral("1")},
        {"object", QJsonObject{{QStringLiteral("offset"), 20}}, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PostsListRules first;
        ASSERT_TRUE(first.firstPageAnswered(postsPage(reply(20, 1, c.next))));
        EXPECT_EQ(first.count(), 20);
        EXPECT_EQ(first.nextOffset(), c.offset);
        EXPECT_EQ(first.isNoMore(), c.offset.isNull());

        PostsListRules further;
        further.firstPageAnswered(postsPage(reply(20, 1, 20)));
        ASSERT_TRUE(further.nextPageAnswered(postsPage(reply(5, 21, c.next))));
        EXPECT_EQ(further.count(), 25) << "a further page is appended";
        EXPECT_EQ(further.nextOffset(), c.offset);
    }
}

// A failed shape keeps the rows and where paging stood; a first page reopens an ended list.
TEST(OtherUserPostsListRules, OnlyADictionaryWithAnItemsListChangesTheList)
{
    PostsListRules rules;
    ASSERT_TRUE(rules.firstPageAnswered(postsPage(reply(3, 1, 3))));
    const QList<QJsonValue> unusable{QJsonValue(QJsonArray{reply(1)}), QJsonValue(QStringLiteral("items")),
                                     QJsonValue(QJsonValue::Null), QJsonValue(QJsonObject{{QStringLiteral("next"), -1}}),
                                     QJsonValue(QJsonObject{{QStringLiteral("items"), QStringLiteral("[]")}})};
    for (const QJsonValue &bad : unusable) {
        EXPECT_FALSE(rules.firstPageAnswered(postsPage(bad)));
        EXPECT_FALSE(rules.nextPageAnswered(postsPage(bad)));
        EXPECT_EQ(ids(rules), QStringList({"1", "2", "3"}));
        EXPECT_EQ(rules.nextOffset(), QStringLiteral("3"));
    }
    ASSERT_TRUE(rules.nextPageAnswered(postsPage(reply(2, 4, -1))));
    EXPECT_TRUE(rules.isNoMore());
    ASSERT_TRUE(rules.firstPageAnswered(postsPage(reply(0, 1, 7))));
    EXPECT_EQ(rules.count(), 0) << "an empty first page empties the list";
    EXPECT_FALSE(rules.isNoMore()) << "a first page reopens paging";
    EXPECT_EQ(rules.nextOffset(), QStringLiteral("7"));
}

// Elements that are no article dictionaries are left out; the others keep the server's order
// and their detail fields.
TEST(OtherUserPostsListRules, ItemsThatAreNoArticlesAreLeftOut)
{
    QJsonObject page = reply(2, 10, -1);
    QJsonArray items = page.value(QStringLiteral("items")).toArray();
    items.insert(1, QStringLiteral("文章"));
    items.append(7);
    items.append(QJsonValue::Null);
    items.append(QJsonObject{{QStringLiteral("id"), 30}, {QStringLiteral("imageId"), QStringLiteral("portal.1.1")}});
    page.insert(QStringLiteral("items"), items);
    PostsListRules rules;
    ASSERT_TRUE(rules.firstPageAnswered(postsPage(page)));
    EXPECT_EQ(ids(rules), QStringList({"10", "11", "30"}));
    EXPECT_EQ(rules.articleAt(2)->imageId, QStringLiteral("portal.1.1"));
    EXPECT_EQ(rules.articleAt(3), nullptr);
    EXPECT_EQ(rules.articleAt(-1), nullptr);
}

} // namespace
