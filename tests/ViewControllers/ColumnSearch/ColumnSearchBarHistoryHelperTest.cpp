/*
 * Checks the search history kept per user: how entries are ordered, when they reach the user
 * defaults and what happens when the user changes. The fixture sets the app id and signs a user
 * in, because both are part of the storage key, and then makes a store and waits for its load.
 * Edits change the store's list in memory; a separate sync writes it. Loading, saving and notices
 * run later than the call that causes them, so the tests wait before they read.
 */
#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/Foundation/UserDefaults.h"
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchBarHistoryHelper.h"
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchBarHistoryHelperDelegate.h"
#include "support/WaitUntil.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Keeps the delegate calls as plain words in the order they came; a removal also carries its text,
// as in "removed x".
class Notices : public ColumnSearchBarHistoryHelperDelegate
{
public:
    QStringList heard;
    void historyHelperDidLoadData(ColumnSearchBarHistoryHelper *) override { heard.append(QStringLiteral("loaded")); }
    void historyHelperDidCleanupAllData(ColumnSearchBarHistoryHelper *) override { heard.append(QStringLiteral("cleaned")); }
    void historyHelperDidRemoveHistory(ColumnSearchBarHistoryHelper *, const QString &text) override
    {
        heard.append(QStringLiteral("removed ") + text);
    }
    void historyHelperDidSyncData(ColumnSearchBarHistoryHelper *) override { heard.append(QStringLiteral("synced")); }
};

void signInAs(const QString &userId)
{
    auto user = std::make_shared<JurvanUser>();
    user->userId = userId;
    JurvanSDLibraryAccount::setCurrentUser(user, true);
}

class ColumnSearchBarHistoryHelperTest : public ::testing::Test
{
protected:
    ColumnSearchBarHistoryHelperTest()
    {
        WelmAppInfoManager::defaultManager().setAppId(QStringLiteral("12"));
        signInAs(QStringLiteral("2001"));
    }
    ~ColumnSearchBarHistoryHelperTest() override
    {
        // Saves still pending are finished while the user is signed in, so none runs on into the
        // next test.
        ColumnSearchBarHistoryHelper::waitForPendingWork();
        JurvanSDLibraryAccount::setCurrentUser(nullptr, false);
    }
    static QString keyOf(const QString &userId)
    {
        // User 2001 with app id 12 gives a key ending in "_(null)_12_2001". The "(null)" is
        // literal text and has to match what the helper writes.
        return QStringLiteral("kColumnSearchBarHistoryHelperUserDefaultsKey_(null)_12_") + userId;
    }
    // Reads the defaults and not a store's list, after pending work is done, so that it shows what
    // was really saved.
    static QStringList stored(const QString &userId)
    {
        ColumnSearchBarHistoryHelper::waitForPendingWork();
        return ColumnSearchBarHistoryHelper::dataFromUserDefaults(keyOf(userId));
    }
    std::unique_ptr<ColumnSearchBarHistoryHelper> loadedStore()
    {
        auto store = std::make_unique<ColumnSearchBarHistoryHelper>();
        store->setDelegate(&notices);
        EXPECT_TRUE(waitUntil([&store] { return store->isDataLoaded(); }));
        return store;
    }

    Notices notices;
};

TEST_F(ColumnSearchBarHistoryHelperTest, SearchesGoToTheFrontOnceEach)
{
    pf::UserDefaults::standardUserDefaults().setObject(QVariantList{"x", "abc", "y"}, keyOf("2001"));
    auto store = loadedStore();
    ASSERT_EQ(store->data(), (QStringList{"x", "abc", "y"}));
    EXPECT_EQ(store->loadedKey(), keyOf("2001"));

    // The entry moves from the second place to the front and isn't doubled.
    store->addHistory(QStringLiteral("abc"));
    EXPECT_EQ(store->data(), (QStringList{"abc", "x", "y"}));
    store->addHistory(QStringLiteral(" abc "));
    EXPECT_EQ(store->data(), (QStringList{" abc ", "abc", "x", "y"})) << "kept as typed";
    store->addHistory(QStringLiteral("  \n"));
    store->addHistory(QString(""));
    EXPECT_EQ(store->data().size(), 4) << "blank searches add nothing";
    // Read as a pattern, "a.c" would match "abc" and push it out; as plain text it is a new entry.
    store->addHistory(QStringLiteral("a.c"));
    EXPECT_EQ(store->data().mid(0, 2), (QStringList{"a.c", " abc "})) << "compared literally";

    store->removeHistory(QStringLiteral("x"));
    // A value that isn't text is accepted and removes nothing.
    store->removeHistory(QVariant(3));
    EXPECT_FALSE(store->data().contains("x"));
    // The list has already changed at this point, but the delegate hears of the removal later.
    ASSERT_TRUE(waitUntil([this] { return notices.heard.contains("removed x"); }));
    EXPECT_EQ(stored("2001"), (QStringList{"x", "abc", "y"})) << "nothing is written before a sync";

    // Until this call the defaults still hold the three seeded entries, whatever was added or
    // removed in memory.
    store->asyncSyncData();
    EXPECT_EQ(stored("2001"), store->data());
    store->asyncCleanupData();
    EXPECT_TRUE(stored("2001").isEmpty());
    EXPECT_EQ(pf::UserDefaults::standardUserDefaults().objectForKey(keyOf("2001")).toList().size(), 0)
        << "an empty list is stored, the key stays";
}

// A stored value of the wrong kind reads as an empty list and is replaced by the next save.
TEST_F(ColumnSearchBarHistoryHelperTest, AStoredValueOfAnotherKindReadsAsEmpty)
{
    pf::UserDefaults::standardUserDefaults().setObject(QStringLiteral("not a list"), keyOf("2001"));
    auto store = loadedStore();
    EXPECT_TRUE(store->data().isEmpty());
    store->addHistory(QStringLiteral("菜市场"));
    store->asyncSyncData();
    EXPECT_EQ(stored("2001"), QStringList{"菜市场"});
}

// The list stays with the user it was loaded for, also when another user signs in while the bar
// lives: nothing of the first user is saved under the second user's key.
TEST_F(ColumnSearchBarHistoryHelperTest, TheHistoryStaysWithItsUser)
{
    pf::UserDefaults::standardUserDefaults().setObject(QVariantList{"菜市场"}, keyOf("2001"));
    pf::UserDefaults::standardUserDefaults().setObject(QVariantList{"公交"}, keyOf("2002"));
    auto store = loadedStore();
    // This entry is never synced, so it must turn up neither in the second user's list nor in the
    // first user's stored one.
    store->addHistory(QStringLiteral("龙舟"));

    // The first load has already left a "loaded" here; unless it is cleared, the wait below would
    // end before the second user's list is in.
    notices.heard.clear();
    signInAs(QStringLiteral("2002"));
    ASSERT_TRUE(waitUntil([&] { return notices.heard.contains("loaded"); }));
    EXPECT_EQ(store->data(), QStringList{"公交"});
    EXPECT_EQ(store->loadedKey(), keyOf("2002"));
    store->addHistory(QStringLiteral("夜市"));
    store->asyncSyncData();

    EXPECT_EQ(stored("2002"), (QStringList{"夜市", "公交"}));
    EXPECT_EQ(stored("2001"), QStringList{"菜市场"}) << "the first user's list is untouched";
}

TEST_F(ColumnSearchBarHistoryHelperTest, ADelegateSetAfterTheLoadStillHearsOfIt)
{
    ColumnSearchBarHistoryHelper store;
    // The load finishes with no delegate to tell, so the notice has to be sent when one is set,
    // and not from inside setDelegate itself.
    ASSERT_TRUE(waitUntil([&store] { return store.isDataLoaded(); }));
    store.setDelegate(&notices);
    EXPECT_TRUE(notices.heard.isEmpty()) << "on a later turn";
    ASSERT_TRUE(waitUntil([this] { return notices.heard.contains("loaded"); }));
}

} // namespace
