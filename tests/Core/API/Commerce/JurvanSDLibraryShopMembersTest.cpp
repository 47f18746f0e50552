/*
 * Runs the membership calls against the sample server and reads the result from the replies. Each
 * test signs in first, as the shop's owner or as another user, because the answer depends on who
 * asks. Changes are confirmed by a further query after the changing call, so the order of the
 * calls within a test matters.
 */
#include "CommerceApiTest.h"

#include "Core/Model/JurvanShop.h"
#include "Core/Model/JurvanShopMember.h"

using namespace commerceapitest;
using Members = JurvanSDLibrary;
using Block = JurvanSDLibraryBase::CompletionBlock;

namespace {

class JurvanSDLibraryShopMembersTest : public CommerceApiTest
{
};

TEST_F(JurvanSDLibraryShopMembersTest, TheOwnerPagesThroughTheMembers)
{
    signIn(QStringLiteral("aming"));
    const auto firstPage = run([](Block b) { return Members::getMemberListOfShopId("6003", b); });
    const auto member = JurvanShopMember::fromDictionary(firstPage.reply[QStringLiteral("items")][0]);

    EXPECT_EQ(firstPage.reply[QStringLiteral("items")].toArray().size(), 3);
    // All three members fit on the first page, so there is no cursor to follow.
    EXPECT_EQ(firstPage.reply[QStringLiteral("next")].toInt(), -1);
    EXPECT_EQ(member->name, QStringLiteral("小鱼爱吃面"));
    EXPECT_TRUE(member->joinDate.isValid());
}

// The same question is put before joining, after joining and after leaving, so each step must
// change the answer: 0, 1, 0. Leaving a second time is refused with code 1.
TEST_F(JurvanSDLibraryShopMembersTest, JoiningAndLeavingChangeTheMembership)
{
    signIn(QStringLiteral("aming"));
    const auto before = run([](Block b) { return Members::isMemberOfShopId("6005", b); });
    run([](Block b) { return Members::joinMemberWithShopId("6005", b); });
    const auto joined = run([](Block b) { return Members::isMemberOfShopId("6005", b); });
    run([](Block b) { return Members::removeMemberWithShopId("6005", b); });
    const auto left = run([](Block b) { return Members::isMemberOfShopId("6005", b); });
    const auto leftAgain = run([](Block b) { return Members::removeMemberWithShopId("6005", b); });

    // The default of -1 tells a real 0 from a missing result.
    EXPECT_EQ(before.reply[QStringLiteral("result")].toInt(-1), 0);
    EXPECT_EQ(joined.reply[QStringLiteral("result")].toInt(), 1);
    EXPECT_EQ(left.reply[QStringLiteral("result")].toInt(-1), 0);
    EXPECT_EQ(leftAgain.reply[QStringLiteral("code")].toInt(), 1);
}

TEST_F(JurvanSDLibraryShopMembersTest, OpeningTheMembershipAnswersTheUpdatedShop)
{
    signIn(QStringLiteral("aming"));
    const auto opened = JurvanShop::fromDictionary(
        run([](Block b) { return Members::openMemberFunctionWithShopId("6006", "入会送茶样", b); }).reply);
    // Asked only after the opening, to show that the user's own list still reads as shop records.
    const auto mine = run([](Block b) { return Members::getMyMembersWithCompletionBlock(b); });

    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->memberFunctionOpened);
    EXPECT_EQ(opened->memberIntro, QStringLiteral("入会送茶样"));
    QStringList shops;
    for (const QJsonValue &shop : mine.reply[QStringLiteral("items")].toArray())
        shops.append(JurvanShop::fromDictionary(shop)->title);
    // The list comparison also fixes the order of the shops.
    EXPECT_EQ(shops, (QStringList{"溪口早餐铺", "桂花巷手工面馆"}));
}

TEST_F(JurvanSDLibraryShopMembersTest, OnlyTheOwnerWritesToTheMembers)
{
    signIn(QStringLiteral("xiaoyu"));
    const auto stranger = run([](Block b) { return Members::sendMembersOfShopId("6003", "杨梅到货了", b); });
    // A null shop id comes back as an error with code 10002, while the stranger's refusal is an
    // ordinary reply with code 3.
    const auto refused = run([](Block b) { return Members::sendMembersOfShopId(QString(), "杨梅到货了", b); });

    EXPECT_EQ(stranger.reply[QStringLiteral("code")].toInt(), 3);
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->code(), 10002);
}

} // namespace
