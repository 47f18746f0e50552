/*
 * Checks the membership rules as plain values, without any view or network. Reply texts are parsed
 * by replyJson() and passed with an optional error to MembershipReplies, which turns them into a
 * status, shops, an updated shop or a member page; member pages then go into ShopMemberListPage,
 * which keeps the rows, the cursor and the total. The remaining tests cover what is derived for
 * display and sending: the look of a status, the card rows, and the limits and trimming of typed
 * texts.
 */
#include "Core/Model/JurvanShop.h"
#include "Core/API/Commerce/MembershipReplies.h"
#include "Core/Model/JurvanShopMember.h"
#include "Platform/Foundation/Error.h"
#include "ViewControllers/Seller/Member/MemberCardRows.h"
#include "ViewControllers/Seller/Member/MemberIntroRules.h"
#include "ViewControllers/Seller/Member/MemberMessageRules.h"
#include "ViewControllers/Seller/Member/MemberStatusLook.h"
#include "ViewControllers/Seller/Member/ShopMemberListPage.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Text that isn't a JSON object ends up as an array, and malformed text as an empty one, so a
// typing error in a case looks like a reply without a code.
QJsonValue replyJson(const char *text)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text));
    return document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
}

const std::optional<pf::Error> kNoError;

TEST(MembershipRepliesTest, StatusComesOnlyFromAnAcceptedResult)
{
    const struct
    {
        const char *reply;
        std::optional<int> status;
    } cases[] = {
        {R"({"code":0,"result":1})", MembershipReplies::Member},
        {R"({"code":0,"result":"1"})", MembershipReplies::Member},
        {R"({"code":0,"result":0})", MembershipReplies::NotMember},
        {R"({"code":0,"result":2})", MembershipReplies::Unknown},
        {R"({"code":0})", std::nullopt},
        {R"({"code":0,"result":"yes"})", std::nullopt},
        {R"({"code":3,"message":"无权","result":1})", std::nullopt},
        {R"([1])", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MembershipReplies::statusOfReply(replyJson(c.reply), kNoError), c.status) << c.reply;
    // A network error wins over a reply that would be accepted by itself.
    EXPECT_FALSE(MembershipReplies::statusOfReply(replyJson(R"({"code":0,"result":1})"),
                                                  pf::Error(QStringLiteral("net"), -1)));
}

TEST(MembershipRepliesTest, RefusedRepliesGiveNoShopsAndNoUpdatedShop)
{
    const QJsonValue refused = replyJson(R"({"code":3,"message":"无权管理该店铺"})");
    EXPECT_FALSE(MembershipReplies::shopsOfReply(refused, kNoError));
    EXPECT_EQ(MembershipReplies::updatedShopOfReply(refused, kNoError), nullptr);
    // A reply without a code counts as refused, not as success.
    EXPECT_FALSE(MembershipReplies::isAccepted(replyJson(R"({"message":"ok"})"), kNoError));

    const auto shops = MembershipReplies::shopsOfReply(replyJson(R"({"code":0,"items":[{"itemId":"1","title":"A"},{"itemId":"2"}]})"), kNoError);
    ASSERT_TRUE(shops);
    ASSERT_EQ(shops->size(), 2);
    // The second item has no title and is still kept.
    EXPECT_EQ(shops->at(1)->formId, QStringLiteral("2"));
    // An accepted reply without items is an empty list, which callers can tell from the missing
    // value of a refusal.
    EXPECT_TRUE(MembershipReplies::shopsOfReply(replyJson(R"({"code":0})"), kNoError)->isEmpty());

    const auto updated = MembershipReplies::updatedShopOfReply(
        replyJson(R"({"code":0,"itemId":"6011","params":{"member":"1","memberIntro":"九折"}})"), kNoError);
    ASSERT_TRUE(updated);
    EXPECT_TRUE(updated->memberFunctionOpened);
    EXPECT_EQ(updated->memberIntro, QStringLiteral("九折"));
}

TEST(MemberStatusLookTest, OnlyAMemberSeesTheBannerAndLeaves)
{
    const MemberStatusLook member = MemberStatusLook::forStatus(MembershipReplies::Member);
    EXPECT_TRUE(member.showsBanner);
    EXPECT_EQ(member.captionTop, 55);
    EXPECT_EQ(member.buttonTitle, QStringLiteral("退出会员"));
    EXPECT_EQ(member.buttonColorKey, QStringLiteral("e"));
    EXPECT_TRUE(member.leaves);
    // Statuses other than Member, including the unlisted 7, get the look of someone who may join.
    // The 1 here is a status value, not the 1 of a reply's result, which statusOfReply() must
    // translate first.
    for (const int status : {0, 1, 7}) {
        const MemberStatusLook other = MemberStatusLook::forStatus(status);
        EXPECT_FALSE(other.showsBanner);
        EXPECT_EQ(other.captionTop, 15);
        EXPECT_EQ(other.buttonTitle, QStringLiteral("加入会员"));
        EXPECT_EQ(other.confirmTitle, QStringLiteral("加入"));
        EXPECT_FALSE(other.leaves);
    }
}

TEST(MemberCardRowsTest, CardsSitOnEvenRowsWithSpacersBetween)
{
    EXPECT_EQ(MemberCardRows::rowCount(0), 0);
    EXPECT_EQ(MemberCardRows::rowCount(1), 1);
    // There is a spacer between cards but none after the last, so n cards take 2n - 1 rows: 3
    // cards take 5, with card 2 on row 4. Zero cards must give 0 rows, not -1.
    EXPECT_EQ(MemberCardRows::rowCount(3), 5);
    EXPECT_EQ(MemberCardRows::cardOfRow(4, 3), 2);
    EXPECT_FALSE(MemberCardRows::cardOfRow(3, 3));
    // Row 6 is even but past the last of the 5 rows, so it has no card.
    EXPECT_FALSE(MemberCardRows::cardOfRow(6, 3));
    EXPECT_EQ(MemberCardRows::heightOfRow(2), 101);
    EXPECT_EQ(MemberCardRows::heightOfRow(1), 10);
}

TEST(MemberCardRowsTest, ARemovedShopIsFoundByIdentityOrId)
{
    auto shop = [](const char *id) {
        auto s = std::make_shared<JurvanShop>();
        s->formId = QString::fromLatin1(id);
        return s;
    };
    const MemberCardRows::Shops shops {shop("1"), shop("2"), shop("3")};
    EXPECT_EQ(MemberCardRows::indexOfShop(shops, shops.at(2)), 2);
    EXPECT_EQ(MemberCardRows::indexOfShop(shops, shop("2")), 1) << "another object with the same id";
    EXPECT_EQ(MemberCardRows::indexOfShop(shops, shop("9")), -1);
    EXPECT_EQ(MemberCardRows::indexOfShop(shops, nullptr), -1);
}

TEST(ShopMemberListPageTest, TotalCursorAndRefusals)
{
    const struct
    {
        const char *reply;
        qint64 total;
        bool noMore;
    } cases[] = {
        {R"({"code":0,"items":[{"userId":1},{"userId":2}],"next":"-1","total":57})", 57, true},
        {R"({"code":0,"items":[{"userId":1},{"userId":2}],"next":"20","total":"57"})", 57, false},
        {R"({"code":0,"items":[{"userId":1},{"userId":2}],"next":20,"total":-4})", 2, false},
        {R"({"code":0,"items":[{"userId":1},{"userId":2}]})", 2, true},
    };
    for (const auto &c : cases) {
        ShopMemberListPage page;
        ASSERT_TRUE(page.takeFirstPage(MembershipReplies::memberPageOfReply(replyJson(c.reply), kNoError))) << c.reply;
        EXPECT_EQ(page.total(), c.total) << c.reply;
        EXPECT_EQ(page.paging().isNoMore(), c.noMore) << c.reply;
    }

    ShopMemberListPage page;
    ASSERT_TRUE(page.takeFirstPage(MembershipReplies::memberPageOfReply(replyJson(R"({"code":0,"items":[{"userId":1}],"next":"1","total":3})"), kNoError)));
    // The refusal changes neither the rows nor the cursor, so the same further page can be asked
    // for again, as the next call does.
    EXPECT_FALSE(page.takeFurtherPage(MembershipReplies::memberPageOfReply(replyJson(R"({"code":5,"message":"忙"})"), kNoError)));
    EXPECT_EQ(page.members().size(), 1) << "a refused page keeps the rows";
    EXPECT_EQ(page.paging().next(), QStringLiteral("1"));
    ASSERT_TRUE(page.takeFurtherPage(MembershipReplies::memberPageOfReply(replyJson(R"({"code":0,"items":[{"userId":2},{"userId":3}],"next":"-1","total":3})"), kNoError)));
    EXPECT_EQ(page.members().size(), 3);
    EXPECT_EQ(page.headerTitle(), QStringLiteral("你当前共有3位会员"));
    // A refused first page doesn't clear the list either: the three members loaded before remain.
    EXPECT_FALSE(page.takeFirstPage(MembershipReplies::memberPageOfReply(replyJson(R"({"message":"no code"})"), kNoError)));
    EXPECT_EQ(page.members().size(), 3);
}

TEST(MemberMessageRulesTest, LengthCountsUnitsAsTypedAndBlankIsRefused)
{
    const struct
    {
        QString text;
        MemberMessageRules::Verdict verdict;
    } cases[] = {
        {QString(42, QLatin1Char('a')), MemberMessageRules::Verdict::Send},
        {QString(43, QLatin1Char('a')), MemberMessageRules::Verdict::TooLong},
        {QStringLiteral(" 杨梅到货了 ") + QString(36, QLatin1Char(' ')), MemberMessageRules::Verdict::TooLong},
        {QString(), MemberMessageRules::Verdict::Blank},
        {QStringLiteral(" \n\t "), MemberMessageRules::Verdict::Blank},
        {QStringLiteral("😀"), MemberMessageRules::Verdict::Send},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MemberMessageRules::verdict(c.text), c.verdict) << c.text.toStdString();
}

TEST(MemberIntroRulesTest, StartsFromAnOpenedIntroAndSendsItTrimmed)
{
    JurvanShop shop;
    shop.memberIntro = QStringLiteral("旧介绍");
    // A new shop starts with its member function closed, so the stored intro is held back until
    // the flag is set below; the same flag chooses between the opening and the updating text.
    EXPECT_TRUE(MemberIntroRules::initialText(shop).isEmpty()) << "an old intro of a closed function is not shown";
    EXPECT_EQ(MemberIntroRules::busyText(shop), MemberIntroRules::OpeningText);
    shop.memberFunctionOpened = true;
    EXPECT_EQ(MemberIntroRules::initialText(shop), QStringLiteral("旧介绍"));
    EXPECT_EQ(MemberIntroRules::busyText(shop), MemberIntroRules::UpdatingText);
    // White space goes from the two ends only; the line break and the space inside the text are
    // kept.
    EXPECT_EQ(MemberIntroRules::textToSend(QStringLiteral(" \n九折\n 送茶 \n")), QStringLiteral("九折\n 送茶"));
}

} // namespace
