/*
 * Exercises liking and reporting an article against the local sample server. A like changes the
 * article object at once and the server answers later, so the tests look at the state after the
 * answer and, where the server refuses, after the revert callback too. Articles fetched here are
 * also kept on disk and can carry a like from one test into the next, which is why the tests set
 * userOpinion themselves where the starting state matters. Article 3101 is the one the server
 * accepts and 3102 the one it refuses; injected faults stand for broken replies.
 */
#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "ViewControllers/Article/ArticleDetail/ArticleLikeToggle.h"
#include "ViewControllers/Article/ArticleDetail/ArticleReport.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

using articletest::ArticleScreenTest;
using Change = ArticleLikeToggle::Change;

class ArticleLikeAndReportTest : public ArticleScreenTest
{
protected:
    // Toggles, then waits until the server's answer is in.
    Change toggle(const std::shared_ptr<JurvanArticle> &article, QList<Change> &reverts)
    {
        // Set by the last callback, which fires whether the like was accepted or not. Reverts come
        // through their own callback, so a test expecting one waits for the list separately.
        bool answered = false;
        const Change change = ArticleLikeToggle::toggle(
            article, &m_context, [&reverts](Change c) { reverts.append(c); }, [&answered] { answered = true; });
        EXPECT_TRUE(waitUntil([&] { return answered; }));
        return change;
    }

    QObject m_context;
};

TEST_F(ArticleLikeAndReportTest, LikesAndUnlikesChangeAtOnceAndStayWhenAccepted)
{
    auto article = fetchArticle(QStringLiteral("3101"));
    ASSERT_TRUE(article);
    article->userOpinion = 0; // the kept copy may hold a like of an earlier test
    const qint64 likes = article->likesCount;
    QList<Change> reverts;

    EXPECT_EQ(toggle(article, reverts), Change::Liked);
    EXPECT_EQ(article->userOpinion, 1);
    EXPECT_EQ(article->likesCount, likes + 1);
    EXPECT_TRUE(server.requests().lastTo("/api/article/like"));
    EXPECT_EQ(JurvanSDLibraryArticles::cachedArticleForId(QStringLiteral("3101"))->userOpinion, 1);

    // The same call goes the other way because the first one left userOpinion at 1; the count
    // returns to its starting value.
    EXPECT_EQ(toggle(article, reverts), Change::Unliked);
    EXPECT_EQ(article->userOpinion, 0);
    EXPECT_EQ(article->likesCount, likes);
    EXPECT_TRUE(reverts.isEmpty());

    // A withdrawn like (-1) counts as not liked.
    article->userOpinion = -1;
    EXPECT_EQ(toggle(article, reverts), Change::Liked);
}

TEST_F(ArticleLikeAndReportTest, ARefusedOrFailedLikeGoesBackInTheArticleAndItsFile)
{
    auto article = fetchArticle(QStringLiteral("3102"));
    ASSERT_TRUE(article);
    const qint64 likes = article->likesCount;
    QList<Change> reverts;

    toggle(article, reverts);
    ASSERT_TRUE(waitUntil([&] { return !reverts.isEmpty(); }));
    EXPECT_EQ(reverts, QList<Change>{Change::Liked});
    EXPECT_EQ(article->userOpinion, 0);
    EXPECT_EQ(article->likesCount, likes);
    EXPECT_EQ(JurvanSDLibraryArticles::cachedArticleForId(QStringLiteral("3102"))->userOpinion, 0);

    auto other = fetchArticle(QStringLiteral("3101"));
    // A like left in the kept copy would turn this toggle into an unlike, and its revert would end
    // at 1 instead of 0.
    other->userOpinion = 0;
    server.faults().inject("/api/article/like", sample::Fault::of(sample::Fault::Kind::ServerError));
    toggle(other, reverts);
    // The list still holds the revert of the first article, so the second failure makes it two.
    ASSERT_TRUE(waitUntil([&] { return reverts.size() == 2; }));
    EXPECT_EQ(other->userOpinion, 0);
}

TEST_F(ArticleLikeAndReportTest, AnUnlikeNeverTakesTheCountBelowZero)
{
    auto article = fetchArticle(QStringLiteral("3101"));
    article->userOpinion = 1;
    // Liked with a count of 0 is an inconsistent pair, chosen because a plain decrement would give
    // -1.
    article->likesCount = 0;
    QList<Change> reverts;
    EXPECT_EQ(toggle(article, reverts), Change::Unliked);
    EXPECT_EQ(article->likesCount, 0);

    // Refused: back to the liked state it had.
    article = fetchArticle(QStringLiteral("3102"));
    article->userOpinion = 1;
    article->likesCount = 0;
    toggle(article, reverts);
    ASSERT_TRUE(waitUntil([&] { return !reverts.isEmpty(); }));
    EXPECT_EQ(article->userOpinion, 1);
    // Undoing must bring back the earlier count, not add one: the unlike left 0 at 0, so adding
    // one would show 1.
    EXPECT_EQ(article->likesCount, 0);
}

TEST_F(ArticleLikeAndReportTest, OnlyAReportTheServerAcceptedCountsAsDone)
{
    QObject context;
    QList<bool> answers;
    auto report = [&](const QString &articleId) {
        ArticleReport::report(articleId, QStringLiteral("1"), &context, [&](bool accepted) { answers.append(accepted); });
        // The expected size is taken after the request has been started, so the answer has to
        // arrive during the wait. With one answer in the list, for example, the wait ends at two.
        return waitUntil([&, expected = answers.size() + 1] { return answers.size() == expected; });
    };
    ASSERT_TRUE(report(QStringLiteral("3101")));
    ASSERT_TRUE(report(QStringLiteral("3102")));
    // The article is one the server has just accepted, so the third answer can be false only
    // because of the unreadable reply.
    server.faults().inject("/api/user/inform", sample::Fault::of(sample::Fault::Kind::MalformedJson));
    ASSERT_TRUE(report(QStringLiteral("3101")));
    EXPECT_EQ(answers, (QList<bool>{true, false, false}));

    const auto sent = server.requests().lastTo("/api/user/inform");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->param("type"), "3");
    EXPECT_EQ(sent->param("id"), "3101");

    // Keeps an array as an array, since object() on an array document would give an empty object
    // and "[0]" would then test the same case as "{}".
    auto json = [](const char *text) {
        const QJsonDocument document = QJsonDocument::fromJson(text);
        return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    };
    for (const char *reply : {R"({"result":0})", R"({"code":0})"})
        EXPECT_TRUE(ArticleReport::isAccepted(json(reply))) << reply;
    // A non-zero result outweighs a zero code, and a reply with neither field is no acceptance: a
    // missing value must not pass for 0.
    for (const char *reply : {R"({"result":1})", R"({"code":0,"result":3})", "{}", "[0]"})
        EXPECT_FALSE(ArticleReport::isAccepted(json(reply))) << reply;
}

} // namespace
