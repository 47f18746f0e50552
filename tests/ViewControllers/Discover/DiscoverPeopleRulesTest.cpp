/*
 * Checks the rules of the people list without a screen or a server. Hand-made reply maps go into
 * firstPageAnswered() and nextPageAnswered(), and the tests compare the returned outcome, the rows
 * and the paging cursor. The two methods share the rows and the cursor, so a further page is
 * always tried on a list that has had its first page.
 */
#include "ViewControllers/Discover/DiscoverPeopleRules.h"

#include "Core/API/Community/JurvanSDLibraryDiscover.h"
#include "Core/Model/JurvanUser.h"

#include <gtest/gtest.h>

namespace {

using Outcome = DiscoverPeopleRules::Outcome;

// Builds a reply in the shape the API hands on, with the users under DataKey in the list type the
// rules read back. A null next leaves NextKey out altogether, which is how a page without a cursor
// is made.
QVariantMap result(const QStringList &ids, const QString &next = QString())
{
    JurvanSDLibraryDiscover::DiscoveredUserList users;
    for (const QString &id : ids) {
        auto user = std::make_shared<JurvanUser>();
        user->userId = id;
        users << user;
    }
    QVariantMap map{{JurvanSDLibraryDiscover::DataKey, QVariant::fromValue(users)}};
    if (!next.isNull())
        map.insert(JurvanSDLibraryDiscover::NextKey, next);
    return map;
}

// A failed reply has an error and no DataKey.
const QVariantMap failed{{JurvanSDLibraryDiscover::ErrorKey, QStringLiteral("Get discover users error!")}};

QStringList ids(const DiscoverPeopleRules &list)
{
    QStringList all;
    for (const auto &user : list.users())
        all << user->userId;
    return all;
}

} // namespace

// A further page by the entry's show type, full and empty, from the rows 1 and 2.
TEST(DiscoverPeopleRulesTest, AFurtherPageAppendsOrReplacesTheBatchByShowType)
{
    // With show type 0 an empty page still counts as a reload of the rows 1 and 2, while with 1 it
    // changes nothing, so a batch is never replaced by an empty one. Type 2 and a missing type
    // ignore even a page that has rows.
    const struct {
        std::optional<double> showType;
        QStringList page;
        Outcome outcome;
        QStringList rows;
    } cases[] = {
        {0, {"3", "4"}, Outcome::Reloaded, {"1", "2", "3", "4"}},
        {0, {}, Outcome::Reloaded, {"1", "2"}},
        {1, {"3", "4"}, Outcome::NewBatch, {"3", "4"}},
        {1, {}, Outcome::Unchanged, {"1", "2"}},
        {2, {"3"}, Outcome::Unchanged, {"1", "2"}},
        {std::nullopt, {"3"}, Outcome::Unchanged, {"1", "2"}},
    };
    for (const auto &c : cases) {
        // -9 is just a printable mark for the case without a show type.
        SCOPED_TRACE(c.showType.value_or(-9));
        DiscoverPeopleRules list(c.showType);
        ASSERT_EQ(list.firstPageAnswered(result({"1", "2"}, "2")), Outcome::Reloaded);
        EXPECT_EQ(list.nextPageAnswered(result(c.page, "4")), c.outcome);
        EXPECT_EQ(ids(list), c.rows);
        // The cursor moves from 2 to 4 in every case, also where the rows were left alone.
        EXPECT_EQ(list.paging().next(), QStringLiteral("4"));
        EXPECT_EQ(list.nextPageAnswered(failed), Outcome::Failed);
        EXPECT_EQ(ids(list), c.rows);
        EXPECT_EQ(list.paging().next(), QStringLiteral("4")) << "a failure keeps the cursor";
    }
}

// Runs four answers through one list, so each step starts from what the one before left behind;
// the order of the blocks matters.
TEST(DiscoverPeopleRulesTest, AFirstPageReplacesUnlessItIsEmptyOrFailed)
{
    DiscoverPeopleRules list(1);
    ASSERT_EQ(list.firstPageAnswered(result({"1", "2"}, "-1")), Outcome::Reloaded);
    EXPECT_TRUE(list.paging().isNoMore());

    EXPECT_EQ(list.firstPageAnswered(failed), Outcome::Failed);
    // DataKey is present but holds a string instead of a user list, which has to count as a
    // failure like an error does.
    EXPECT_EQ(list.firstPageAnswered(QVariantMap{{JurvanSDLibraryDiscover::DataKey, QStringLiteral("users")}}),
              Outcome::Failed);
    EXPECT_EQ(ids(list), (QStringList{"1", "2"}));
    EXPECT_FALSE(list.paging().isNoMore()) << "a first page's answer reopens paging";
    // Only the closed state is lifted by the failure; the cursor itself is still the -1 of the
    // good page.
    EXPECT_EQ(list.paging().next(), QStringLiteral("-1"));

    // An empty first page is told apart from a failure: the rows stay in both, but here the new
    // cursor 5 is taken over.
    EXPECT_EQ(list.firstPageAnswered(result({}, "5")), Outcome::Empty);
    EXPECT_EQ(ids(list), (QStringList{"1", "2"}));
    EXPECT_EQ(list.paging().next(), QStringLiteral("5"));
    EXPECT_TRUE(list.paging().canFetchMore());
}

// A page without "next" ends the list: a further request would go without an offset and bring
// the first page again.
TEST(DiscoverPeopleRulesTest, APageWithoutACursorEndsTheList)
{
    DiscoverPeopleRules list(0);
    ASSERT_EQ(list.firstPageAnswered(result({"1", "2"})), Outcome::Reloaded);
    EXPECT_TRUE(list.paging().isNoMore());
    EXPECT_FALSE(list.paging().canFetchMore());
}

// The texts come in the order of pulling, letting go and loading. An unknown or missing show type
// still gives a list of three, so code that reads them by position keeps working.
TEST(DiscoverPeopleRulesTest, FooterTextsFollowTheShowType)
{
    EXPECT_EQ(DiscoverPeopleRules::footerTexts(0),
              (QStringList{"下一页", "松开以加载下一页...", "正在加载..."}));
    EXPECT_EQ(DiscoverPeopleRules::footerTexts(1),
              (QStringList{"换一批", "松开以换取另一批...", "正在换取..."}));
    EXPECT_EQ(DiscoverPeopleRules::footerTexts(3), (QStringList{"", "", ""}));
    EXPECT_EQ(DiscoverPeopleRules::footerTexts(std::nullopt), (QStringList{"", "", ""}));
}
