/*
 * Feeds hand-built JSON replies straight into GroupListRules, with no server or screen involved.
 * Small helpers build a reply and read the group ids back, and the tests then compare the rows
 * with the paging cursor. They follow the list from reading a cursor, through replacing, appending
 * and refusing pages, to swapping in a newer copy of a tapped row. The list carries state from one
 * call to the next, so the order of calls inside a test matters.
 */
#include "ViewControllers/ChatGroup/GroupListRules.h"

#include "Core/Model/JurvanGroup.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

namespace {

QJsonObject group(const QString &id)
{
    return {{"id", id}, {"name", QStringLiteral("群") + id}, {"visible", 0}};
}

// Leaving out next gives Undefined, which keeps the key out of the reply; a Null is still written
// as an explicit null, so the two cases can be told apart.
QJsonObject page(const QStringList &ids, const QJsonValue &next = QJsonValue::Undefined)
{
    QJsonArray items;
    for (const QString &id : ids)
        items.append(group(id));
    QJsonObject reply{{"code", 0}, {"items", items}};
    if (!next.isUndefined())
        reply.insert("next", next);
    return reply;
}

QStringList ids(const GroupListRules &list)
{
    QStringList all;
    for (const auto &entry : list.groups())
        all << entry->groupId;
    return all;
}

} // namespace

// Only a cursor naming a further page keeps the list open: without one the next request would
// carry no offset and bring the first page again.
TEST(GroupListRulesTest, OnlyACursorNamingAFurtherPageKeepsTheListOpen)
{
    const struct {
        const char *name;
        QJsonValue next;
        QString cursor;
        bool noMore;
    } cases[] = {
        {"text", QStringLiteral("10"), QStringLiteral("10"), false},
        {"number", 10, QStringLiteral("10"), false},
        {"text -1", QStringLiteral("-1"), QStringLiteral("-1"), true},
        {"number -1", -1, QStringLiteral("-1"), true},
        {"missing", QJsonValue::Undefined, QString(), true},
        {"null", QJsonValue::Null, QString(), true},
        {"empty text", QStringLiteral(""), QStringLiteral(""), true},
        {"a list", QJsonArray{10}, QString(), true},
        {"true", true, QString(), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        GroupListRules list;
        ASSERT_TRUE(list.firstPageAnswered(page({"g601"}, c.next)));
        EXPECT_EQ(list.paging().next(), c.cursor);
        // QString counts null and empty as equal, so the check above passes for either. This one
        // separates an unusable cursor (null) from an empty text that was kept.
        EXPECT_EQ(list.paging().next().isNull(), c.cursor.isNull());
        EXPECT_EQ(list.paging().isNoMore(), c.noMore);
        EXPECT_EQ(list.paging().canFetchMore(), !c.noMore);
    }
}

TEST(GroupListRulesTest, AFirstPageReplacesAFurtherPageAppendsAndAnUnusableReplyChangesNothing)
{
    GroupListRules list;
    ASSERT_TRUE(list.firstPageAnswered(page({"g601", "g602"}, 2)));
    ASSERT_TRUE(list.nextPageAnswered(page({"g603"}, -1)));
    EXPECT_EQ(ids(list), (QStringList{"g601", "g602", "g603"}));
    EXPECT_TRUE(list.paging().isNoMore());

    // Each of these is refused both as a first and as a further page. The second one carries next
    // 5, so the cursor still being -1 afterwards shows that a refused reply leaves paging alone
    // too.
    const QJsonValue unusable[] = {QJsonObject{{"code", 1}, {"message", "缺少分类"}},
                                   QJsonObject{{"items", QJsonObject{}}, {"next", 5}}, QJsonArray{group("g9")},
                                   QJsonValue(QStringLiteral("items")), QJsonValue()};
    for (const QJsonValue &reply : unusable) {
        EXPECT_FALSE(list.firstPageAnswered(reply));
        EXPECT_FALSE(list.nextPageAnswered(reply));
    }
    EXPECT_EQ(ids(list), (QStringList{"g601", "g602", "g603"}));
    EXPECT_EQ(list.paging().next(), QStringLiteral("-1"));

    // A first page starts again: the list pages anew, and entries that make no group are left out.
    QJsonObject fresh = page({"g604"}, 1);
    // value() returns a copy, so the lengthened array has to be inserted back into the reply.
    QJsonArray items = fresh.value("items").toArray();
    items.append(QStringLiteral("not a group"));
    items.append(QJsonValue());
    fresh.insert("items", items);
    ASSERT_TRUE(list.firstPageAnswered(fresh));
    EXPECT_EQ(ids(list), QStringList{"g604"});
    // The cursor 1 reopens a list that had ended at -1.
    EXPECT_TRUE(list.paging().canFetchMore());
    EXPECT_EQ(list.groupAt(1), nullptr);
    EXPECT_EQ(list.groupAt(-1), nullptr);
}

// The detail's copy replaces the tapped row once; a second change in the same visit is not the
// list's, and a row gone since is left alone.
TEST(GroupListRulesTest, TheDetailsCopyReplacesTheTappedRowOnce)
{
    GroupListRules list;
    ASSERT_TRUE(list.firstPageAnswered(page({"g601", "g602"}, -1)));
    auto member = std::make_shared<JurvanGroup>();
    member->groupId = QStringLiteral("g602");
    member->isVisible = true;

    EXPECT_FALSE(list.tappedGroupChanged(member)) << "nothing tapped";
    list.rememberTappedRow(1);
    EXPECT_TRUE(list.tappedGroupChanged(member));
    EXPECT_EQ(list.groupAt(1), member);
    EXPECT_EQ(list.groupAt(1)->visibleState(), 1);
    EXPECT_FALSE(list.tappedRow());
    // The change before used up the remembered row, so this one finds no row to replace.
    EXPECT_FALSE(list.tappedGroupChanged(std::make_shared<JurvanGroup>()));
    EXPECT_EQ(list.groupAt(1), member);

    // Row 5 lies beyond the two rows of the list.
    list.rememberTappedRow(5);
    EXPECT_FALSE(list.tappedGroupChanged(member));
    list.rememberTappedRow(0);
    EXPECT_FALSE(list.tappedGroupChanged(nullptr)) << "an object that is no group";
    EXPECT_EQ(list.groupAt(0)->groupId, QStringLiteral("g601"));
}
