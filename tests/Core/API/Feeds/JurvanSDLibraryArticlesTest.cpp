/*
 * Checks the article calls of the library facade against a local server: opening an article from
 * the archive or the network, comments, likes, resets and shares. A table covers the path and
 * parameters of the requests, and the tests after it cover what the caller's block receives and
 * what the archive keeps. Answers arrive through the event loop, so recorder objects collect them
 * and the tests wait on their call counts. Where the sample data does not fit, serveRoutes()
 * supplies hand-written replies chosen by a parameter.
 */
#include "FeedsTestSupport.h"

#include "Core/API/Feeds/FeedArchive.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/API/Transport/WelmURLError.h"
#include "Core/Config/PerAppKey.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "support/WaitUntil.h"

#include <functional>

namespace {

using namespace feedstest;
using Library = JurvanSDLibrary;
using apitest::Completion;
using apitest::Result;
using Parameters = QList<QPair<QString, QString>>;

// What an article block received.
struct ArticleAnswer
{
    int calls = 0;
    std::shared_ptr<JurvanArticle> article;
    std::optional<pf::Error> error;

    // The block writes into this object, so the object has to stay where it is until the answer
    // has come.
    JurvanSDLibrary::ArticleBlock block()
    {
        return [this](const std::shared_ptr<JurvanArticle> &received, const std::optional<pf::Error> &receivedError) {
            ++calls;
            article = received;
            error = receivedError;
        };
    }
};

class JurvanSDLibraryArticlesTest : public FeedsApiTest
{
protected:
    // Opens an article and returns the one answer it got. Pass expectRequest as false when the
    // archive should be able to answer by itself.
    ArticleAnswer open(const QString &articleId, bool expectRequest)
    {
        ArticleAnswer answer;
        const auto operation = Library::getArticleWithArticleId(articleId, answer.block());
        // A null operation means that no request was started, which is how an answer from the
        // archive can be told from a fetched one.
        EXPECT_EQ(operation != nullptr, expectRequest);
        // An article found in the archive is also delivered later, so callers can finish their own
        // setup after the call.
        EXPECT_EQ(answer.calls, 0) << "never inside the call";
        EXPECT_TRUE(waitUntil([&] { return answer.calls > 0; }));
        // Runs what is already posted, so a second call of the block would be counted below.
        waitForPostedTasks();
        EXPECT_EQ(answer.calls, 1);
        return answer;
    }
    // Writes an article into the archive under its own id. The flag decides whether it counts as
    // complete: one kept without its detail is fetched again when opened.
    static void keep(const QJsonObject &article, bool withDetail)
    {
        auto kept = JurvanArticle::fromDictionary(article);
        if (withDetail)
            kept->loadDetailInfoWithDictionary(article);
        FeedArchive::writeArticle(kept, kept->articleId);
    }
};

struct ArticleRequestCase
{
    const char *name;
    // Receives both kinds of recorder, because the library calls take different block types; a
    // case uses the one that fits.
    std::function<void(Completion &, Result &)> call;
    QString method;
    QString path;
    Parameters parameters;
};

void PrintTo(const ArticleRequestCase &c, std::ostream *os)
{
    *os << c.name;
}

class ArticleRequestTest
    : public JurvanSDLibraryArticlesTest
    , public ::testing::WithParamInterface<ArticleRequestCase>
{
};

TEST_P(ArticleRequestTest, SendsItsPathAndParameters)
{
    signIn("aming");
    Completion completion;
    Result result;
    GetParam().call(completion, result);
    // The recorder a case leaves alone stays at zero, so the sum works for both kinds.
    ASSERT_TRUE(waitUntil([&] { return completion.calls + result.calls > 0; }));
    const auto request = lastTo(GetParam().path);
    EXPECT_EQ(request.method, GetParam().method);
    // Compares the whole sorted list, so an extra parameter fails the case just like a missing
    // one.
    EXPECT_EQ(sentParameters(request), GetParam().parameters);
}

// Expected lists go through pairs(), which sorts them the way sentParameters() sorts the request.
// ShareArticle and ShareShop use the same path and are told apart by type, 1 against 2; the shop's
// id 15 is sent both as articleId and as itemId.
INSTANTIATE_TEST_SUITE_P(
    Articles, ArticleRequestTest,
    ::testing::Values(
        ArticleRequestCase{"Body", [](Completion &c, Result &) { Library::getNoCachingArticleBodyOfId("3001", c.block()); },
                           "GET", "/api/article/body", pairs({{"articleId", "3001"}, {"type", "textwithimage"}})},
        ArticleRequestCase{"LikeWithoutAutoShare",
                           [](Completion &, Result &r) { Library::likeArticle("3001", "13001", r.block()); }, "POST",
                           "/api/article/like", pairs({{"articleId", "3001"}, {"itemId", "13001"}, {"share", "0"}})},
        ArticleRequestCase{"LikeWithAutoShare",
                           [](Completion &, Result &r) {
                        // Turns the preference on for the current app, which changes share from 0
                        // to 1. The empty item id of the call below also shows that itemId is then
                        // left out altogether.
                        pf::UserDefaults::standardUserDefaults().setBool(
                            true, PerAppKey::forName("UserDefaultsKey_autoShare"));
                        Library::likeArticle("3001", QString(), r.block());
                           },
                           "POST", "/api/article/like", pairs({{"articleId", "3001"}, {"share", "1"}})},
        ArticleRequestCase{"Reset", [](Completion &, Result &r) { Library::resetArticle("3001", r.block()); }, "POST",
                           "/api/article/reset", pairs({{"articleId", "3001"}})},
        ArticleRequestCase{"Comments",
                           [](Completion &c, Result &) { Library::getCommentsWithArticleId("3001", 0, c.block()); }, "GET",
                           "/api/article/comments", pairs({{"articleId", "3001"}, {"type", "0"}})},
        ArticleRequestCase{
            "Reply",
            [](Completion &c, Result &) {
                Library::executeArticleComment("3001", "同意", "7003", [&c](const QVariantMap &) { ++c.calls; });
            },
            "POST", "/api/article/comment", pairs({{"articleId", "3001"}, {"commentId", "7003"}, {"text", "同意"}})},
        ArticleRequestCase{"CommentWithoutTextStopsThere",
                           [](Completion &c, Result &) {
                        // The parameters end at the first missing value: without a text the
                        // comment id 7003 is not sent either, although it was given, and articleId
                        // is what remains.
                        Library::executeArticleComment("3001", QString(), "7003",
                                                       [&c](const QVariantMap &) { ++c.calls; });
                           },
                           "POST", "/api/article/comment", pairs({{"articleId", "3001"}})},
        ArticleRequestCase{"CommentWithoutArticleSendsNothing",
                           [](Completion &c, Result &) {
                        // The missing article id comes first, so no parameter is left. The request
                        // itself still goes out, since its method is checked as well.
                        Library::executeArticleComment(QString(), "好", QString(),
                                                       [&c](const QVariantMap &) { ++c.calls; });
                           },
                           "POST",
                           "/api/article/comment",
                           {}},
        ArticleRequestCase{"ShareArticle",
                           [](Completion &c, Result &) {
                        // The empty string is the image id, and the expected list shows that no
                        // imageId field is sent for it.
                        Library::shareArticle("3001", "13001", "11;16", "转发", QString(), c.block());
                           },
                           "POST", "/api/share/article",
                           pairs({{"articleId", "3001"},
                           {"comment", "1"},
                           {"itemId", "13001"},
                           {"target", "11;16"},
                           {"text", "转发"},
                           {"type", "1"}})},
        ArticleRequestCase{"ShareShop",
                           [](Completion &c, Result &) { Library::shareShop("15", "16", "好店", "shop.1.1.0.1", c.block()); },
                           "POST", "/api/share/article",
                           pairs({{"articleId", "15"},
                           {"comment", "1"},
                           {"imageId", "shop.1.1.0.1"},
                           {"itemId", "15"},
                           {"target", "16"},
                           {"text", "好店"},
                           {"type", "2"}})},
        ArticleRequestCase{"ShareApp", [](Completion &c, Result &) { Library::shareAppWithText("来看看", "11", c.block()); },
                           "POST", "/api/share/app", pairs({{"targets", "11"}, {"text", "来看看"}})}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST_F(JurvanSDLibraryArticlesTest, AnArticleWithItsDetailOpensWithoutARequest)
{
    // Kept with its detail, so the archive alone can answer.
    keep(QJsonObject{{"id", 3001}, {"title", "已存"}, {"content", "正文"}}, true);

    const auto answer = open("3001", false);

    ASSERT_TRUE(answer.article);
    EXPECT_EQ(answer.article->title, QStringLiteral("已存"));
    EXPECT_FALSE(answer.error);
    // Looks at the requests to all paths, not just the one for article bodies.
    EXPECT_TRUE(server.requests().all().isEmpty());
}

TEST_F(JurvanSDLibraryArticlesTest, AnArticleWithoutDetailIsFetchedAndReplacesItsFile)
{
    // The old title lets the test tell the kept article from the fetched one, and the missing
    // detail forces the request.
    keep(QJsonObject{{"id", 3001}, {"title", "旧标题"}}, false);

    const auto answer = open("3001", true);

    ASSERT_TRUE(answer.article);
    EXPECT_FALSE(answer.error);
    EXPECT_TRUE(answer.article->hasDetailInfoLoaded);
    EXPECT_EQ(answer.article->abstract.left(10), QStringLiteral("云溪大桥完成年度检修")) << "the HTML page's text";
    // Reads the archive again, to show that the fetched article was written there and not merely
    // handed to the block.
    const auto kept = Library::cachedArticleForId("3001");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->title, QStringLiteral("云溪大桥完成年度检修 周末恢复双向通行"));
    EXPECT_TRUE(kept->hasDetailInfoLoaded);
}

// Replies chosen by the requested id: 1 is answered with an article whose own id is 2, 3 with a
// refusal, and 4 with an array where an article is expected.
const QByteArray bodies = R"({"method": "GET", "variants": [
  {"when": {"articleId": "1"}, "reply": {"code": 0, "id": 2, "title": "另一篇", "content": "正文"}},
  {"when": {"articleId": "3"}, "reply": {"code": 1, "message": "文章不存在"}},
  {"when": {"articleId": "4"}, "reply": [1]}
]})";

TEST_F(JurvanSDLibraryArticlesTest, ABodyIsKeptUnderTheRequestedIdAndRefusalsNever)
{
    serveRoutes({{"api/article/body", bodies}});

    const auto other = open("1", true);
    ASSERT_TRUE(other.article);
    EXPECT_EQ(other.article->articleId, QStringLiteral("2"));
    // The article is filed under 1, the id that was asked for. Filed under its own id 2, it would
    // not be found when 1 is opened again, and each opening would fetch it anew.
    ASSERT_TRUE(Library::cachedArticleForId("1"));
    EXPECT_EQ(Library::cachedArticleForId("1")->title, QStringLiteral("另一篇"));
    EXPECT_FALSE(Library::cachedArticleForId("2"));

    for (const char *refused : {"3", "4"}) {
        const auto answer = open(refused, true);
        EXPECT_FALSE(answer.article) << refused;
        ASSERT_TRUE(answer.error) << refused;
        // The refusal with a code and the reply of the wrong shape end in the same error code.
        EXPECT_EQ(answer.error->code(), 10002);
        EXPECT_FALSE(Library::cachedArticleForId(refused)) << "an error reply is no article";
    }
    // Opening 3 again sends a new request, as the refusal left nothing in the archive. The
    // server's own message travels in the error's user info.
    EXPECT_EQ(open("3", true).error->userInfo().value("error"), QVariant("文章不存在"));
}

TEST_F(JurvanSDLibraryArticlesTest, AFailedBodyFetchAnswersTheTransportError)
{
    server.faults().inject("/api/article/body", sample::Fault::of(sample::Fault::Kind::ServerError));
    const auto answer = open("3001", true);
    EXPECT_FALSE(answer.article);
    ASSERT_TRUE(answer.error);
    // A failed transport keeps its own code and is not turned into the 10002 used for refusals.
    EXPECT_EQ(answer.error->code(), -1011);
}

// The first reply accepts the comment but returns an empty one, and the second refuses it with a
// result other than 0 and a message.
const QByteArray commentReplies = R"({"method": "POST", "variants": [
  {"when": {"text": "空"}, "reply": {"result": 0, "comment": {}}},
  {"when": {"text": "拒"}, "reply": {"result": 3, "message": "评论过于频繁"}}
]})";

TEST_F(JurvanSDLibraryArticlesTest, ACommentAnswersThePostedCommentOrTheRefusal)
{
    signIn("aming");
    apitest::LegacyAnswer posted;
    Library::executeArticleComment("3001", "说得好", QString(), posted.block());
    ASSERT_TRUE(posted.waitForOne());
    EXPECT_FALSE(posted.result.contains("error"));
    // The answer holds a pointer to the general coding type; the cast gives null for another
    // class, which the next check catches.
    const auto comment
        = std::dynamic_pointer_cast<JurvanAudioComment>(posted.result.value("data").value<pf::CodingPtr>());
    ASSERT_TRUE(comment);
    EXPECT_EQ(comment->commentText, QStringLiteral("说得好"));

    // Moves the client to a second server that knows this one route, so what follows no longer
    // reaches the sample data.
    serveRoutes({{"api/article/comment", commentReplies}});
    // One recorder for each call, because both requests are under way together and may be answered
    // in either order.
    apitest::LegacyAnswer empty, refused;
    Library::executeArticleComment("3001", "空", QString(), empty.block());
    Library::executeArticleComment("3001", "拒", QString(), refused.block());
    ASSERT_TRUE(empty.waitForOne() && refused.waitForOne());
    // An accepted comment without content gives neither data nor error, so a caller cannot count
    // on finding one of the two keys.
    EXPECT_TRUE(empty.result.isEmpty());
    // A refusal carries the error alone, without a data entry beside it.
    EXPECT_EQ(refused.result.keys(), QStringList{"error"});
    EXPECT_EQ(errorCode(refused.result), 10002);
    EXPECT_EQ(errorDomain(refused.result), QStringLiteral("JurvanUnsucceedErrorDomain"));
    EXPECT_EQ(refused.result.value("error").value<pf::Error>().userInfo().value("error"), QVariant("评论过于频繁"));

    // Nothing answers on this port, so the request fails before there is a reply to judge, and the
    // error's domain differs from that of a refusal.
    JurvanHttpClient::setAPIHost(QStringLiteral("127.0.0.1:%1").arg(apitest::deadPort()));
    apitest::LegacyAnswer unreached;
    Library::executeArticleComment("3001", "好", QString(), unreached.block());
    ASSERT_TRUE(unreached.waitForOne());
    EXPECT_EQ(errorDomain(unreached.result), WelmURLError::Domain) << "the transport's own error";
}

TEST_F(JurvanSDLibraryArticlesTest, LikesReportTheirResult)
{
    Result liked;
    Library::likeArticle("3001", "13001", liked.block());
    ASSERT_TRUE(liked.waitForCall());
    EXPECT_TRUE(liked.succeeded);

    // A body that is not valid JSON cannot confirm the reset, so it has to be reported as a
    // failure with an error.
    server.faults().inject("/api/article/reset", sample::Fault::of(sample::Fault::Kind::MalformedJson));
    Result reset;
    Library::resetArticle("3001", reset.block());
    ASSERT_TRUE(reset.waitForCall());
    EXPECT_FALSE(reset.succeeded);
    EXPECT_TRUE(reset.error);
}

} // namespace
