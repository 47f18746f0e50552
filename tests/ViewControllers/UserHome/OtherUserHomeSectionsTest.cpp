/*
 * Checks the rules that turn a user into the page's sections, footer buttons and call counts,
 * without opening a screen. Users come from JSON through the model's own parser, go into the
 * static functions of OtherUserHomeSections together with a shop count and the forum switch, and
 * the returned lists are compared. The tests share no state, so their order does not matter.
 */
#include "ViewControllers/Shared/UserParts/OtherUserHomeSections.h"

#include "Core/Model/JurvanUser.h"
#include "Core/Model/SimpleGroupProduct.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using Sections = OtherUserHomeSections;

// Text that is not valid JSON parses to an empty object, so a typo in a case reaches the model as
// a user without fields.
std::shared_ptr<JurvanUser> userFrom(const char *json)
{
    return JurvanUser::fromDictionary(QJsonDocument::fromJson(json).object());
}

// The list must not be empty, because last() has no element to give then. The entries are expected
// to be the last section.
QStringList entryTexts(const QList<Sections::Section> &sections)
{
    QStringList texts;
    for (const auto &entry : sections.last().entries)
        texts.append(entry.text);
    return texts;
}

// Comparing the kinds as one list checks at once which sections exist and in what order.
QList<Sections::Kind> kinds(const QList<Sections::Section> &sections)
{
    QList<Sections::Kind> all;
    for (const auto &section : sections)
        all.append(section.kind);
    return all;
}

TEST(OtherUserHomeSectionsTest, NoUserHasNoSectionsAndAPlainUserOnlyTheEntries)
{
    // Three shops and the forum switch are passed along with the null user, to show that neither
    // brings up a section by itself.
    EXPECT_TRUE(Sections::sectionsFor(nullptr, 3, true).isEmpty());
    const auto plain = userFrom(R"({"userId": 2003, "name": "老街茶客"})");
    const auto sections = Sections::sectionsFor(plain.get(), 0, false);
    ASSERT_EQ(kinds(sections), QList<Sections::Kind>{Sections::Kind::Entries});
    EXPECT_EQ(entryTexts(sections), (QStringList{"TA的评论", "TA的发文"}));
}

TEST(OtherUserHomeSectionsTest, EntriesFollowTheForumAndWhetherLikesAreShown)
{
    // All four combinations of the two switches: the forum entry goes first, the likes entry after
    // it, and the last two entries stay.
    struct Case {
        bool hasForum;
        const char *user;
        QStringList entries;
    } cases[] = {
        {false, R"({"userId": 1, "showLike": 0})", {"TA的评论", "TA的发文"}},
        {true, R"({"userId": 1, "showLike": 0})", {"TA的发帖", "TA的评论", "TA的发文"}},
        {false, R"({"userId": 1, "showLike": 1})", {"喜欢的文章", "TA的评论", "TA的发文"}},
        {true, R"({"userId": 1, "showLike": 1})", {"TA的发帖", "喜欢的文章", "TA的评论", "TA的发文"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(entryTexts(Sections::sectionsFor(userFrom(c.user).get(), 0, c.hasForum)), c.entries) << c.user;
}

TEST(OtherUserHomeSectionsTest, GroupBuysThenShopsThenEntries)
{
    const auto user = userFrom(R"({"userId": 1, "product": [{"type": 2, "productId": 9, "name": "土鸡蛋", "groupPrice": 25.5}],
                                   "nextProduct": "9"})");
    ASSERT_TRUE(user->groups);
    const auto sections = Sections::sectionsFor(user.get(), 2, false);
    EXPECT_EQ(kinds(sections),
              (QList<Sections::Kind>{Sections::Kind::GroupBuys, Sections::Kind::Shops, Sections::Kind::Entries}));
    EXPECT_EQ(sections[0].title, QStringLiteral("TA发起的拼团"));
    EXPECT_TRUE(sections[0].showsAll);
    EXPECT_EQ(sections[1].title, QStringLiteral("TA的店铺"));
    // The same user with a shop count of 0: the shops section is left out rather than shown empty.
    EXPECT_EQ(kinds(Sections::sectionsFor(user.get(), 0, false)),
              (QList<Sections::Kind>{Sections::Kind::GroupBuys, Sections::Kind::Entries}));
}

// The cursor of the user's group buys as the server sends it: only one that is there and is not
// "-1" lists more; a number is read as its text, so -1 ends the list too.
TEST(OtherUserHomeSectionsTest, OnlyACursorOtherThanMinusOneListsMoreGroupBuys)
{
    // The cursor is a whole JSON member, not a bare value, so the last case can leave nextProduct
    // out altogether.
    struct Case {
        const char *cursor;
        bool showsAll;
    } cases[] = {
        {R"("nextProduct": "20")", true}, {R"("nextProduct": 20)", true},   {R"("nextProduct": "-1")", false},
        {R"("nextProduct": -1)", false},  {R"("nextProduct": "")", false},  {R"("nextProduct": null)", false},
        {R"("nextProduct": [1])", false}, {R"("other": 1)", false},
    };
    for (const Case &c : cases) {
        const QByteArray json = QByteArray(R"({"userId": 1, "product": [{"type": 2, "productId": 9}], )") + c.cursor + "}";
        const auto user = userFrom(json.constData());
        ASSERT_TRUE(user) << c.cursor;
        const auto sections = Sections::sectionsFor(user.get(), 0, false);
        // One product is enough for the section to exist whatever the cursor says; the cursor
        // decides just showsAll.
        ASSERT_EQ(sections.first().kind, Sections::Kind::GroupBuys) << c.cursor;
        EXPECT_EQ(sections.first().showsAll, c.showsAll) << c.cursor;
    }
}

TEST(OtherUserHomeSectionsTest, TheButtonsFollowWhetherIBlockedTheUser)
{
    const auto open = Sections::footerButtonsFor(false);
    ASSERT_EQ(open.size(), 2);
    EXPECT_EQ(open[0].title, QStringLiteral("发消息"));
    EXPECT_TRUE(open[0].enabled);
    EXPECT_EQ(open[0].background, skinColor(SkinPalette::f));
    EXPECT_EQ(open[0].titleColor, QColor(Qt::white));
    EXPECT_EQ(open[1].title, QStringLiteral("拉入黑名单"));
    EXPECT_EQ(open[1].action, Sections::Action::Block);
    EXPECT_EQ(open[1].titleColor, skinColor(SkinPalette::e));
    EXPECT_EQ(open[1].borderColor, skinColor(SkinPalette::k));

    // The message button keeps its place and title but is disabled, while the second button swaps
    // its action along with its title.
    const auto blocked = Sections::footerButtonsFor(true);
    ASSERT_EQ(blocked.size(), 2);
    EXPECT_EQ(blocked[0].title, QStringLiteral("发消息"));
    EXPECT_FALSE(blocked[0].enabled);
    EXPECT_EQ(blocked[0].titleColor, skinColor(SkinPalette::c));
    EXPECT_EQ(blocked[1].title, QStringLiteral("取消拉黑"));
    EXPECT_EQ(blocked[1].action, Sections::Action::Unblock);
    EXPECT_EQ(blocked[1].background, skinColor(SkinPalette::e));

    // "block" is my block and "blocked" the other's; a missing "block" counts as not blocked.
    EXPECT_TRUE(Sections::isBlockedByMe(*userFrom(R"({"userId": 1, "block": 1})")));
    EXPECT_FALSE(Sections::isBlockedByMe(*userFrom(R"({"userId": 1, "block": 0})")));
    EXPECT_FALSE(Sections::isBlockedByMe(*userFrom(R"({"userId": 1})")));
    EXPECT_TRUE(Sections::isBlockedByOther(*userFrom(R"({"userId": 1, "blocked": 1})")));
}

TEST(OtherUserHomeSectionsTest, ARecordedCallCountsOneMore)
{
    // The count is text: "99" becomes "100", and empty, null or non-numeric text counts as 0,
    // giving "1".
    const QList<std::pair<QString, QString>> cases{{"5", "6"}, {"0", "1"}, {"", "1"}, {QString(), "1"}, {"电话", "1"}, {"99", "100"}};
    for (const auto &[times, raised] : cases)
        EXPECT_EQ(Sections::raisedTimes(times), raised) << times.toStdString();
}

} // namespace
