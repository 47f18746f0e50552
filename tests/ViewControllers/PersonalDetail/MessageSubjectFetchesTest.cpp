/*
 * Checks how MessageSubjectFetches loads the article or order a message is about, using the
 * fixture's test server. A fetch returns at once whether it started, and its callback later gets a
 * record, or null when there is none. The fixture collects those answers as strings, and injected
 * delays and errors show what happens to a fetch that is replaced, fails or is cancelled.
 */
#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanOrder.h"
#include "ViewControllers/PersonalDetail/MessageSubjectFetches.h"

#include <chrono>

namespace {

using namespace std::chrono_literals;
using FetchKind = MessageSubjectFetches::Kind;
using Start = MessageSubjectFetches::Start;

class MessageSubjectFetchesTest : public articletest::ArticleScreenTest
{
protected:
    Start fetchArticle(const QString &id)
    {
        // Writes the requested id next to the id of the record that came, as in 3001=3001, so an
        // answer for the wrong article would show. A null record gives 3001=none.
        return fetches.fetchArticle(id, [this, id](const std::shared_ptr<JurvanArticle> &article) {
            answers.append(id + (article ? "=" + article->articleId : QStringLiteral("=none")));
        });
    }
    qsizetype sent(const QString &path) { return server.requests().to(path).size(); }

    MessageSubjectFetches fetches;
    QStringList answers;
};

TEST_F(MessageSubjectFetchesTest, ArticlesAndOrdersBecomeRecordsAndRefusalsNone)
{
    EXPECT_EQ(fetchArticle(QStringLiteral("3001")), Start::Started);
    ASSERT_TRUE(waitUntil([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers, QStringList{"3001=3001"});
    EXPECT_EQ(fetchArticle(QStringLiteral("999999")), Start::Started);
    ASSERT_TRUE(waitUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers.last(), QStringLiteral("999999=none")) << "the server's refusal is no article";

    // The articles above were fetched without signing in; the orders are asked for as a signed-in
    // user.
    signIn(QStringLiteral("aming"));
    QStringList orders;
    for (const QString id : {"5101", "0000"}) {
        EXPECT_EQ(fetches.fetchOrder(id, [&orders, id](const std::shared_ptr<JurvanOrder> &order) {
            orders.append(id + (order ? "=" + order->orderId : QStringLiteral("=none")));
        }), Start::Started);
        ASSERT_TRUE(waitUntil([&] { return !fetches.isFetching(FetchKind::Order, id); }));
    }
    EXPECT_EQ(orders, (QStringList{"5101=5101", "0000=none"}));
    // An empty id is turned away at once, and the callback must not run at all.
    EXPECT_EQ(fetches.fetchOrder(QString(), [](const std::shared_ptr<JurvanOrder> &) { FAIL(); }), Start::NoId);
}

// The same subject twice starts one request; another one gives the first up.
TEST_F(MessageSubjectFetchesTest, OneSubjectOfAKindAtATime)
{
    // Only the first request is held back for 200 ms, so the one for 3002 overtakes it.
    server.faults().inject("/api/article/body", sample::Fault::delayed(200ms).limitedTo(1));
    EXPECT_EQ(fetchArticle(QStringLiteral("3001")), Start::Started);
    EXPECT_EQ(fetchArticle(QStringLiteral("3001")), Start::AlreadyFetching);
    EXPECT_TRUE(fetches.isFetching(FetchKind::Article, QStringLiteral("3001")));
    EXPECT_EQ(fetchArticle(QStringLiteral("3002")), Start::Started);
    EXPECT_FALSE(fetches.isFetching(FetchKind::Article, QStringLiteral("3001")));
    ASSERT_TRUE(waitUntil([&] { return !fetches.isFetching(FetchKind::Article, QStringLiteral("3002")); }));
    // Waits past the 200 ms delay, so a late answer for 3001 would have arrived by now and spoiled
    // the list.
    processEventsFor(250);
    EXPECT_EQ(answers, QStringList{"3002=3002"});
}

// A failed fetch frees its subject whatever its id looks like: a later tap fetches again.
TEST_F(MessageSubjectFetchesTest, AFailedFetchAlwaysFreesItsId)
{
    // One id without digits, one with a letter among digits and one plain number.
    for (const QString id : {"abc", "30x01", "3001"}) {
        SCOPED_TRACE(id.toStdString());
        answers.clear();
        // The fault hits one request only, so the second fetch of the same id gets the server's
        // normal answer.
        server.faults().inject("/api/article/body", sample::Fault::of(sample::Fault::Kind::ServerError).limitedTo(1));
        // The request log keeps growing over the loop, so the count is taken relative to this
        // point.
        const qsizetype before = sent("/api/article/body");
        EXPECT_EQ(fetchArticle(id), Start::Started);
        ASSERT_TRUE(waitUntil([&] { return answers.size() == 1; }));
        EXPECT_EQ(answers.first(), id + "=none");
        EXPECT_FALSE(fetches.isFetching(FetchKind::Article, id));
        EXPECT_EQ(fetchArticle(id), Start::Started);
        ASSERT_TRUE(waitUntil([&] { return answers.size() == 2; }));
        EXPECT_EQ(sent("/api/article/body"), before + 2);
    }
}

TEST_F(MessageSubjectFetchesTest, CancelledFetchesAnswerNothing)
{
    server.faults().inject("/api/article/body", sample::Fault::delayed(100ms).limitedTo(1));
    fetchArticle(QStringLiteral("3001"));
    fetches.cancelAll();
    EXPECT_FALSE(fetches.isFetching(FetchKind::Article, QStringLiteral("3001")));
    // Outlasts the 100 ms delay, so an answer that survived the cancelling would be seen.
    processEventsFor(200);
    EXPECT_TRUE(answers.isEmpty());
}

} // namespace
