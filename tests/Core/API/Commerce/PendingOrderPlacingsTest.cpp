/*
 * Checks the store of order placings whose outcome is unknown. A placing is kept under its shop
 * and product counts, written to disk, and read back by a new store as after a restart. Settling
 * with a page of the buyer's orders removes a placing once its order shows up there. The entries
 * belong to the signed-in user, so the test switches users at the end.
 */
#include "Core/API/Commerce/PendingOrderPlacings.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Commerce/OrderPageReply.h"
#include "Core/Config/ConfigTestSupport.h"
#include "Core/Model/JurvanUser.h"
#include "support/TempDataRoot.h"
#include "support/WaitUntil.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

class PendingOrderPlacingsTest : public AppStateTest
{
protected:
    // The members are built before this body runs, so dataRoot is already in place when user 7
    // signs in.
    PendingOrderPlacingsTest() { signIn("7"); }

    static void signIn(const char *userId)
    {
        // Stays null for a null userId, which signs the current user out.
        std::shared_ptr<JurvanUser> user;
        if (userId) {
            user = std::make_shared<JurvanUser>();
            user->userId = userId;
        }
        JurvanSDLibraryAccount::setCurrentUser(user, false);
    }
    // `second` sets two things at once: 1 gives a send time of 1717200001 and, being odd,
    // payOnline true; 2 gives 1717200002 and false.
    static PendingOrderPlacings::Entry entry(const char *formId, QMap<QString, qint32> counts, int second)
    {
        return {{formId, counts, "9300", QDateTime::fromMSecsSinceEpoch(1700000000000)},
                QDateTime::fromSecsSinceEpoch(1717200000 + second), second % 2 == 1};
    }

    TempDataRoot dataRoot;
};

TEST_F(PendingOrderPlacingsTest, AnUnknownPlacingComesBackAfterARestartUntilAPageShowsItsOrder)
{
    const QMap<QString, qint32> noodles{{"8003", 2}, {"8011", 1}};
    {
        // The inner scope destroys this store before the next one is made, so what `restarted`
        // knows cannot come from the same object.
        PendingOrderPlacings pending;
        bool written = false;
        ASSERT_TRUE(pending.keep(entry("6002", noodles, 1), [&written](bool done) { written = done; }));
        // The same shop with other counts is a placing of its own and does not replace the first.
        ASSERT_TRUE(pending.keep(entry("6002", {{"8003", 1}}, 2), {}));
        ASSERT_TRUE(pending.keep(entry("6003", noodles, 3), {}));
        ASSERT_TRUE(waitUntil([&written] { return written; })) << "told once it is on disk";
    }
    settle();

    PendingOrderPlacings restarted;
    ASSERT_EQ(restarted.entries().size(), 3) << "one per shop and products";
    const auto kept = restarted.find("6002", noodles);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->placing.counts, noodles);
    EXPECT_EQ(kept->placing.newestBeforeId, QStringLiteral("9300"));
    EXPECT_EQ(kept->placing.newestBeforeTime, QDateTime::fromMSecsSinceEpoch(1700000000000));
    EXPECT_EQ(kept->sentAt, QDateTime::fromSecsSinceEpoch(1717200001));
    EXPECT_TRUE(kept->payOnline);
    // The kept counts for this shop are 8003×2 with 8011×1, and 8003×1; a part of the first is no
    // match.
    EXPECT_FALSE(restarted.find("6002", {{"8003", 2}}));

    // The buyer's list shows the noodle order above the newest of before: only that one settles.
    const QJsonArray same{QJsonObject{{"id", 8003}, {"num", 2}}, QJsonObject{{"id", 8011}, {"num", 1}}};
    // Order 9301 was made 60 seconds after the remembered newest order 9300 and has the same shop
    // and products, so it settles the first placing. Order 9300 fits the placing for shop 6003
    // just as well, but it existed before the sending and proves nothing.
    const QJsonArray items{
        QJsonObject{{"orderId", "9301"}, {"item", QJsonObject{{"itemId", "6002"}}}, {"createTime", qint64(1700000060000)}, {"products", same}},
        QJsonObject{{"orderId", "9300"}, {"item", QJsonObject{{"itemId", "6003"}}}, {"createTime", qint64(1700000000000)}, {"products", same}}};
    restarted.settle(OrderPageReply::fromReply(QJsonObject{{"code", 0}, {"items", items}}, std::nullopt));
    EXPECT_FALSE(restarted.find("6002", noodles));
    // Of three placings two remain: shop 6002 with 8003×1, whose counts differ from those of 9301,
    // and shop 6003.
    EXPECT_EQ(restarted.entries().size(), 2);

    signIn("8");
    EXPECT_TRUE(PendingOrderPlacings().entries().isEmpty()) << "another buyer's";
    signIn(nullptr);
    EXPECT_FALSE(PendingOrderPlacings().keep(entry("6002", noodles, 4), {})) << "nothing kept for nobody";
}

} // namespace
