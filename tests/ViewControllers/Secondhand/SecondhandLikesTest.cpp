/*
 * Drives SecondhandLikes against the sample server. A tap changes the article at once and sends a
 * request; until the answer arrives the article counts as pending and further taps on it are
 * ignored, and a refusal restores the old values with a toast. Each test starts from post(), taps,
 * and waits with answered() before it checks the settled state.
 */
#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "ViewControllers/Forum/Secondhand/SecondhandLikes.h"

namespace {

using articletest::ArticleScreenTest;
using Tap = SecondhandLikes::Tap;

class SecondhandLikesTest : public ArticleScreenTest
{
protected:
    std::shared_ptr<JurvanArticle> post(qint32 opinion, qint64 likesCount)
    {
        auto article = fetchArticle(QStringLiteral("3004"));
        // Opinion and count are overwritten so that each test starts from known numbers, whatever
        // the server sent.
        article->userOpinion = opinion;
        article->likesCount = likesCount;
        return article;
    }
    bool answered(const JurvanArticle &article)
    {
        // Pending ends with an accepted answer as well as a refused one, so this wait serves both
        // outcomes.
        return waitUntil([&] { return !likes.isPending(article); });
    }

    int changes = 0;
    QStringList toasts;
    // Declared last because its callbacks write to the two members above. Members are destroyed in
    // reverse order, so those outlive it.
    SecondhandLikes likes{{[this](const std::shared_ptr<JurvanArticle> &) { ++changes; },
                           [this](const QString &text) { toasts.append(text); }}};
};

TEST_F(SecondhandLikesTest, ALikeShowsAtOnceAndTapsWaitForItsAnswer)
{
    auto article = post(0, 21);
    EXPECT_EQ(likes.tap(article), Tap::Sent);
    EXPECT_EQ(article->userOpinion, 1);
    EXPECT_EQ(article->likesCount, 22);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(likes.tap(article), Tap::Ignored) << "a quick second tap would send an unlike behind the like";

    ASSERT_TRUE(answered(*article));
    // One like and no reset show that the second tap was dropped, not queued for later.
    EXPECT_EQ(server.requests().to("/api/article/like").size(), 1);
    EXPECT_FALSE(server.requests().lastTo("/api/article/reset"));
    EXPECT_EQ(article->likesCount, 22) << "an accepted like stays";

    // The opinion is now 1, so the same call takes the like back: it goes to the reset endpoint
    // and the count returns from 22 to 21.
    EXPECT_EQ(likes.tap(article), Tap::Sent);
    ASSERT_TRUE(answered(*article));
    EXPECT_EQ(server.requests().lastTo("/api/article/reset")->param("articleId"), QStringLiteral("3004"));
    EXPECT_EQ(article->userOpinion, 0);
    EXPECT_EQ(article->likesCount, 21);
    EXPECT_TRUE(toasts.isEmpty());
}

TEST_F(SecondhandLikesTest, ARefusedLikeGoesBackAndSaysSo)
{
    auto article = post(0, 21);
    // The fault has to be in place before the tap, which sends the request.
    server.faults().inject("/api/article/like", sample::Fault::of(sample::Fault::Kind::ServerError));
    likes.tap(article);
    ASSERT_TRUE(answered(*article));
    EXPECT_EQ(toasts, QStringList{QStringLiteral("操作失败，请稍后重试")});
    EXPECT_EQ(article->userOpinion, 0);
    EXPECT_EQ(article->likesCount, 21);
    EXPECT_EQ(changes, 2) << "the row shows the change and then the way back";
}

// Below 0 and the unsigned sentinels read as none.
TEST_F(SecondhandLikesTest, CountsNeverGoBelowZero)
{
    struct Case
    {
        qint32 opinion;
        qint64 before, after;
    };
    // 0xFFFFFFFF is -1 in 32 unsigned bits, so it counts as 0 and a like makes it 1. Taking a like
    // back from 0 or -1 stops at 0.
    for (const Case c : {Case{0, -3, 1}, Case{0, 0xFFFFFFFFLL, 1}, Case{1, 0, 0}, Case{1, -1, 0}}) {
        auto article = post(c.opinion, c.before);
        likes.tap(article);
        EXPECT_EQ(article->likesCount, c.after) << c.opinion << " " << c.before;
        // The count above is checked before the answer; waiting here finishes each request before
        // the next case begins.
        ASSERT_TRUE(answered(*article));
    }
}

} // namespace
