/*
 * Checks the decisions behind the user home as plain functions, without making a view: which
 * sections appear, what the badges say and what a sign-in reply leads to. Most tests run a table
 * of inputs and expected results through one function and print the failing input. Replies that
 * are JSON objects are built by json(), while other kinds are passed as a QJsonValue directly.
 * Several results keep "clear it" apart from "no answer", so an empty text and a missing value are
 * not interchangeable in the tables.
 */
#include "ViewControllers/UserHome/UserHomeRules.h"

#include "Core/Model/JurvanUserScore.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using HomeRow = UserHomeRules::Row;

// Text that is malformed or not an object becomes an empty object without an error, so a typo in a
// case would quietly test {} instead.
QJsonValue json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Each section as "text:header/footer:rows" so a moved, missing or extra section shows at once.
QStringList describe(const QList<UserHomeRules::Section> &sections)
{
    QStringList shown;
    for (const auto &section : sections) {
        QStringList rows;
        // Column rows are shown as the bare word "column", so two of them read "column,column" and
        // only their number and place are checked.
        for (HomeRow row : section.rows)
            rows.append(row == HomeRow::PersonalColumn ? QStringLiteral("column") : UserHomeRules::rowText(row));
        shown.append(QStringLiteral("%1:%2/%3:%4").arg(section.text).arg(section.headerHeight).arg(section.footerHeight)
                         .arg(rows.join(QLatin1Char(','))));
    }
    return shown;
}

TEST(UserHomeRules, TheSectionsFollowTheConfiguration)
{
    const QString related = QStringLiteral("与我相关:10/1:我的喜欢,我的评论,我的发文");
    const QString shops = QStringLiteral("店铺收藏:9/1:店铺收藏");
    const QString drafts = QStringLiteral("与我相关:9/1:草稿箱,黑名单");
    const QString more = QStringLiteral("更多:9/1:更多");
    // The closing section has no text and no rows, yet every configuration must end with it.
    const QString last = QStringLiteral(":9/1:");
    struct Case
    {
        UserHomeRules::Configuration configuration;
        QStringList sections;
    };
    // The four values are forum, order function, navigation style and column count, as the failure
    // message prints them. Style 2 with three columns gives no column section, and style 4 with
    // none gives More alone, not an empty column section.
    const QList<Case> cases{
        {{false, false, 0, 0}, {related, drafts, last}},
        {{true, false, 0, 0}, {related + QStringLiteral(",我的发帖"), drafts, last}},
        {{false, true, 0, 0}, {related, shops, drafts, last}},
        // Columns and More belong to the tab-bar style only.
        {{false, false, 2, 3}, {related, drafts, last}},
        {{false, false, 4, 0}, {related, drafts, more, last}},
        {{true, true, 4, 2},
         {related + QStringLiteral(",我的发帖"), shops, drafts, QStringLiteral("栏目:9/1:column,column"), more, last}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(describe(UserHomeRules::sections(c.configuration)), c.sections)
            << c.configuration.hasForum << c.configuration.supportOrderFunction << " style "
            << c.configuration.naviStyle << " columns " << c.configuration.personalColumnCount;
}

TEST(UserHomeRules, EveryFixedRowHasItsTextAndIcon)
{
    // The list is kept by hand, so a new fixed row is checked only once it is added here.
    // PersonalColumn is left out because it is not a fixed row.
    for (HomeRow row : {HomeRow::Liked, HomeRow::Commented, HomeRow::MyArticles, HomeRow::MyForumPosts, HomeRow::LikedShops, HomeRow::DraftBox,
                    HomeRow::BlockList, HomeRow::More}) {
        EXPECT_FALSE(UserHomeRules::rowText(row).isEmpty()) << int(row);
        EXPECT_TRUE(UserHomeRules::rowIcon(row).startsWith(QStringLiteral("icon_userHome_"))) << int(row);
    }
}

TEST(UserHomeRules, TheMessageBadgeShowsUpTo99)
{
    // Both edges are covered: 0 and below give no text, 99 is the last exact number and 100 is the
    // first "99+".
    const QList<std::pair<qint64, QString>> counts{{-4, QString()}, {0, QString()}, {1, QStringLiteral("1")},
                                                   {99, QStringLiteral("99")}, {100, QStringLiteral("99+")},
                                                   {120, QStringLiteral("99+")}};
    for (const auto &[count, text] : counts)
        EXPECT_EQ(UserHomeRules::messageBadgeText(count), text) << count;
}

// A count that is missing or not a number leaves the badge as it was (nothing); any number
// decides it, however odd.
TEST(UserHomeRules, TheCountsReplyDecidesTheBadgeOnlyWithANumber)
{
    struct Case
    {
        QJsonValue reply;
        // An empty text clears the badge, while nullopt means the reply decides nothing. The two
        // compare as different.
        std::optional<QString> badge;
    };
    // 1e300 does not fit a qint64, and converting it directly would be undefined in C++, so the
    // limit has to be applied before any conversion. The quoted "5" is a string and therefore
    // decides nothing.
    const QList<Case> cases{
        {json(R"({"code":0,"msg":5})"), QStringLiteral("5")},
        {json(R"({"msg":120})"), QStringLiteral("99+")},
        {json(R"({"msg":0})"), QString()},
        {json(R"({"msg":-2})"), QString()},
        {json(R"({"msg":1e300})"), QStringLiteral("99+")},
        {json(R"({"msg":"5"})"), std::nullopt},
        {json(R"({"msg":null})"), std::nullopt},
        {json(R"({"code":0})"), std::nullopt},
        {QJsonValue(QStringLiteral("busy")), std::nullopt},
        {QJsonValue(), std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(UserHomeRules::messageBadgeOfCountsReply(c.reply), c.badge) << c.reply.toVariant().toString().toStdString();
}

TEST(UserHomeRules, TheAppCountsGiveTheOrderBadgesAsTexts)
{
    // One count is a number and the other a string; both must arrive as text.
    const auto numbers = UserHomeRules::badgesOfAppCountsReply(json(R"({"user":{"orders":3,"shops":"12"}})"));
    ASSERT_TRUE(numbers);
    EXPECT_EQ(numbers->orders, QStringLiteral("3"));
    EXPECT_EQ(numbers->shops, QStringLiteral("12"));
    // The envelope is not tested; a reply without the user's counts clears both badges.
    for (const char *reply : {R"({"code":7})", R"({"user":[1,2]})", R"({"user":{"orders":{}}})"}) {
        const auto cleared = UserHomeRules::badgesOfAppCountsReply(json(reply));
        ASSERT_TRUE(cleared) << reply;
        // Tests for null, so an empty but non-null text would fail.
        EXPECT_TRUE(cleared->orders.isNull()) << reply;
        EXPECT_TRUE(cleared->shops.isNull()) << reply;
    }
    // A reply that is not an object gives no result at all, unlike the cleared badges above.
    EXPECT_FALSE(UserHomeRules::badgesOfAppCountsReply(QJsonValue(QStringLiteral("no"))));
}

TEST(UserHomeRules, ASignInReplyGivesTheNewScoreOrTheTextToShow)
{
    struct Case
    {
        QJsonValue reply;
        // Passed on as the second argument of signInOutcome, apart from the reply; the text
        // constant of the same name below is the fallback message.
        bool failed;
        int score; // -1: no score
        qint32 signScore;
        qint32 days;
        QString failure;
    };
    const QString failed = UserHomeRules::SignInFailedText;
    // Code 0 is not enough for success: without a userScore object the outcome is a failure,
    // showing the reply's message or else the fallback text. Failures leave points and days at 0,
    // whereas a success raises 0 or missing days to 1.
    const QList<Case> cases{
        {json(R"({"code":0,"userScore":{"score":325,"signedDays":7},"signScore":5})"), false, 325, 5, 7, QString()},
        // At least one day; no points without "signScore".
        {json(R"({"code":0,"userScore":{"score":320,"signedDays":0}})"), false, 320, 0, 1, QString()},
        {json(R"({"code":0,"userScore":{"score":320},"signScore":"5"})"), false, 320, 0, 1, QString()},
        {json(R"({"code":1,"message":"今天已经签到过了"})"), false, -1, 0, 0, QStringLiteral("今天已经签到过了")},
        {json(R"({"code":1})"), false, -1, 0, 0, failed},
        {json(R"({"code":0,"message":"无积分记录","userScore":"none"})"), false, -1, 0, 0, QStringLiteral("无积分记录")},
        {json(R"({"code":0})"), false, -1, 0, 0, failed},
        {QJsonValue(), true, -1, 0, 0, failed},
    };
    for (const Case &c : cases) {
        const auto outcome = UserHomeRules::signInOutcome(c.reply, c.failed);
        const std::string shown = QJsonDocument(c.reply.toObject()).toJson(QJsonDocument::Compact).toStdString();
        // A failure has no score object, so -1 stands in for it and the pointer is never followed
        // when null.
        EXPECT_EQ(outcome.userScore ? outcome.userScore->score : -1, c.score) << shown;
        EXPECT_EQ(outcome.signScore, c.signScore) << shown;
        EXPECT_EQ(outcome.days, c.days) << shown;
        EXPECT_EQ(outcome.failureText, c.failure) << shown;
    }
}

} // namespace
