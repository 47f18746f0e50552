/*
 * Exercises posting, listing, liking and reporting comments on articles, shops and products, which
 * share one posting path and differ by type 1, 2 or 3. A request table checks what the calls send.
 * The other tests post to the local server, or to a scripted one, and examine what a
 * CommentResultBlock hands over: a record, a text for the poster and an error. Posted collects
 * these values, and post() waits for the block before returning them. The scripted replies show
 * that a refusal comes as text, while the error is kept for failed requests.
 */
#include "CommerceApiTest.h"

#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/ProductComment.h"
#include "support/WaitUntil.h"

#include <QJsonDocument>

using namespace commerceapitest;
using Comments = JurvanSDLibrary;
using Block = JurvanSDLibraryBase::CompletionBlock;

namespace {

// The posting operations answer a comment record; the request table only needs the answer.
JurvanSDLibraryEntityComments::CommentResultBlock answerOnce(Block block)
{
    // A row's block takes a reply and an error, so the record and the text are dropped here and a
    // null QJsonValue fills the reply's place. The block is captured by value because the answer
    // comes after this function has returned.
    return [block](const std::shared_ptr<JurvanAudioComment> &, const QString &, const std::optional<pf::Error> &error) {
        block(QJsonValue(), error);
    };
}

// clang-format off
const CommerceRequestCase commentRequests[] = {
    {"ArticleFirstPage", [](Block b) { return Comments::getArticleCommentsWithArticleId("3001", QString(), QString(), QString(), QString(), b); },
     "GET", "/api/article/comments", {{"articleId", "3001"}, {"type", "0"}}},
    {"PostThread", [](Block b) { return Comments::getForumArticleCommentsWithArticleId("5009", "7524", "1", "2004", "1", b); },
     "GET", "/api/article/cmt", {{"articleId", "5009"}, {"maxId", "7524"}, {"type", "1"}, {"author", "2004"}, {"sort", "1"}}},
    {"ProductThread", [](Block b) { return Comments::getProductComments("8005", "", QString(), "0", b); },
     "GET", "/api/article/cmt", {{"articleId", "8005"}, {"maxId", ""}, {"type", "0"}, {"sort", "0"}, {"entityType", "3"}}},
    {"CommentPost", [](Block b) { return Comments::commentArticleWithArticleId("3001", "7003", "同意", true, "i.1;i.2", answerOnce(b)); },
     "POST", "/api/article/comment", {{"articleId", "3001"}, {"commentId", "7003"}, {"text", "同意"}, {"share", "1"}, {"images", "i.1;i.2"}, {"type", "1"}}},
    {"CommentShop", [](Block b) { return Comments::commentShopWithShopId("6003", QString(), "很新鲜", false, QString(), answerOnce(b)); },
     "POST", "/api/article/comment", {{"articleId", "6003"}, {"text", "很新鲜"}, {"share", "0"}, {"type", "2"}}},
    {"CommentWithParameters", [](Block b) { return Comments::commentArticleWithParameters({{"articleId", "3001"}, {"text", "好"}, {"x", "y"}}, answerOnce(b)); },
     "POST", "/api/article/comment", {{"articleId", "3001"}, {"text", "好"}, {"x", "y"}}},
    {"CommentProduct", [](Block b) { return Comments::commentProduct("8005", "好吃", "7905", b); },
     "POST", "/api/article/comment", {{"articleId", "8005"}, {"text", "好吃"}, {"commentId", "7905"}, {"type", "3"}}},
    {"Like", [](Block b) { return Comments::likeComment("7901", b); }, "GET", "/api/article/likeComment", {{"commentId", "7901"}, {"action", "0"}}},
    {"Unlike", [](Block b) { return Comments::unlikeComment("7901", b); }, "GET", "/api/article/likeComment", {{"commentId", "7901"}, {"action", "1"}}},
    {"ReportKeepsEmptyIds", [](Block b) { return Comments::informArticleId("3001", QString(), b); }, "GET", "/api/user/inform", {{"type", "3"}, {"id", "3001"}, {"itemId", ""}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(JurvanSDLibraryEntityComments, CommerceRequestTest, ::testing::ValuesIn(commentRequests),
                         [](const auto &testInfo) { return std::string(testInfo.param.name); });

// Keeps the latest values a comment block received and how often it ran.
struct Posted
{
    int calls = 0;
    std::shared_ptr<JurvanAudioComment> comment;
    QString errorText;
    std::optional<pf::Error> error;

    // The block writes through this, so the Posted object has to stay in place until the call has
    // answered. A call that outlives it would write to a destroyed object.
    JurvanSDLibraryEntityComments::CommentResultBlock block()
    {
        return [this](const std::shared_ptr<JurvanAudioComment> &c, const QString &text, const std::optional<pf::Error> &e) {
            ++calls;
            comment = c;
            errorText = text;
            error = e;
        };
    }
};

class JurvanSDLibraryEntityCommentsTest : public CommerceApiTest
{
protected:
    // Runs one posting operation with a recording block and returns what arrived. The operation is
    // passed in as a function of the block, so each test chooses the call and its arguments.
    Posted post(const std::function<void(JurvanSDLibraryEntityComments::CommentResultBlock)> &call)
    {
        Posted posted;
        call(posted.block());
        EXPECT_TRUE(waitUntil([&] { return posted.calls > 0; }));
        // The wait above ends at the first answer. Running the queued tasks lets a second one
        // arrive too, so the count below can catch it.
        waitForPostedTasks();
        EXPECT_EQ(posted.calls, 1);
        return posted;
    }
};

// The shop's thread is read with the article call, because a shop comment is posted with the shop
// id as its articleId. The thread is fetched after the post, so the new comment must lead it and
// is one of the three items.
TEST_F(JurvanSDLibraryEntityCommentsTest, AShopCommentComesBackAsARecordAndLeadsTheShopsThread)
{
    signIn(QStringLiteral("aming"));
    const Posted posted = post([](auto block) {
        Comments::commentShopWithShopId("6003", QString(), "杨梅很新鲜", false, QString(), block);
    });
    const auto thread = run([](Block b) { return Comments::getForumArticleCommentsWithArticleId("6003", QString(), QString(), QString(), "0", b); });

    ASSERT_TRUE(posted.comment);
    // Success hands over a null text, not an empty one, so isNull() is the right test.
    EXPECT_TRUE(posted.errorText.isNull());
    EXPECT_EQ(posted.comment->commentText, QStringLiteral("杨梅很新鲜"));
    EXPECT_EQ(posted.comment->commentUserName, QStringLiteral("溪畔阿明"));
    const auto first = JurvanAudioComment::fromDictionary(thread.reply[QStringLiteral("items")][0]);
    EXPECT_EQ(first->commentId, posted.comment->commentId);
    EXPECT_EQ(thread.reply[QStringLiteral("items")].toArray().size(), 3);
}

TEST_F(JurvanSDLibraryEntityCommentsTest, ThreadsOfProductsAndPostsReadAsTheirRecords)
{
    const auto product = run([](Block b) { return Comments::getProductComments("8002", "", QString(), "0", b); });
    const auto post = run([](Block b) { return Comments::getForumArticleCommentsWithArticleId("5009", QString(), QString(), QString(), "0", b); });

    QStringList texts;
    // Each item is read as a ProductComment, unlike the shop thread above, whose items are read as
    // JurvanAudioComment.
    for (const QJsonValue &item : product.reply[QStringLiteral("items")].toArray())
        texts.append(ProductComment::fromDictionary(item)->content);
    EXPECT_EQ(texts, (QStringList{"茶叶是今年的新茶吗？", "回复 老街茶客: 是今年春茶，店家说清明前采的。", "包装很精致，送人合适。"}));
    EXPECT_EQ(product.reply[QStringLiteral("users")].toArray().size(), 3);
    EXPECT_EQ(post.reply[QStringLiteral("items")].toArray().size(), 2);
    // toInt() gives 0 for a missing key, so -1 also shows that the server really sent "next".
    EXPECT_EQ(post.reply[QStringLiteral("next")].toInt(), -1);
}

// With a null block there is no completion to wait for, so the test watches the server's request
// log for the posting path instead.
TEST_F(JurvanSDLibraryEntityCommentsTest, ACommentWithoutABlockIsStillPosted)
{
    signIn(QStringLiteral("aming"));
    Comments::commentArticleWithParameters({{"type", "2"}, {"articleId", "6001"}, {"text", "好"}}, nullptr);

    ASSERT_TRUE(waitUntil([&] { return server.requests().lastTo(QStringLiteral("/api/article/comment")).has_value(); }));
}

// Replies of the posting path as the server may write them, and what the poster is told.
struct ReplyCase
{
    // Does three jobs: it names the test, is posted as the comment text, and is what the scripted
    // server matches to choose the reply. Names must therefore be unique and made of letters and
    // digits.
    const char *name;
    // Raw JSON, so a row can describe odd shapes such as a top-level list or a text in place of
    // the comment object.
    const char *reply;
    const char *commentText; // nil: no record
    const char *errorText;   // nil: no text
};

// GoogleTest finds this overload through the argument's namespace and prints the name instead of
// the bytes of the struct.
void PrintTo(const ReplyCase &replyCase, std::ostream *out)
{
    *out << replyCase.name;
}

// The result field decides when present, as a number or as text; without it the code does, and
// with neither a comment object is enough. An accepted reply without a comment object gets the
// general failure text, as does a refusal without a message. In CodeRefusedWithoutResult the reply
// has a comment, yet code 4 wins and the poster is told "请先登录".
const ReplyCase replyCases[] = {
    {"ResultZero", R"({"result":0,"comment":{"id":1,"text":"好"}})", "好", nullptr},
    {"ResultZeroAsText", R"({"result":"0","comment":{"id":1,"text":"好"}})", "好", nullptr},
    {"NoResult", R"({"comment":{"id":1,"text":"好"}})", "好", nullptr},
    {"NoComment", R"({"result":0})", nullptr, "评论失败请重试"},
    {"CommentNotADictionary", R"({"result":0,"comment":"好"})", nullptr, "评论失败请重试"},
    {"CodeZeroWithoutResult", R"({"code":0,"comment":{"id":1,"text":"好"}})", "好", nullptr},
    {"CodeRefusedWithoutResult", R"({"code":4,"message":"请先登录","comment":{"id":1}})", nullptr, "请先登录"},
    {"RefusedWithMessage", R"({"result":1,"message":"内容含有敏感词"})", nullptr, "内容含有敏感词"},
    {"RefusedWithoutMessage", R"({"result":2})", nullptr, "评论失败请重试"},
    {"EmptyDictionary", R"({})", nullptr, "评论失败请重试"},
    {"List", R"([{"result":0}])", nullptr, "评论失败请重试"},
};

// A server that answers the posting path with the case's reply, chosen by the comment text.
QByteArray scriptedCommentRoute()
{
    // Builds one variant per row, such as a "when" of text "NoComment" with the reply
    // {"result":0}.
    QJsonArray variants;
    for (const ReplyCase &replyCase : replyCases) {
        variants.append(QJsonObject{{"when", QJsonObject{{"text", replyCase.name}}},
                                    {"reply", coretest::json(replyCase.reply)}});
    }
    return QJsonDocument(QJsonObject{{"variants", variants}}).toJson();
}

class CommentReplyTest : public JurvanSDLibraryEntityCommentsTest, public ::testing::WithParamInterface<ReplyCase>
{
protected:
    // Members are constructed before this body runs, so the scripted server already has its host
    // although it is declared further down.
    CommentReplyTest() { JurvanHttpClient::setAPIHost(scripted.host()); }
    // The scripted server stops before the fixture's, so its connections close first.
    ~CommentReplyTest() override { JurvanHttpClient::sharedClient().clearConnectionCache(); }

    // Declared before the server, which needs the folder's path when it is constructed; members
    // are destroyed in reverse, so the folder also outlasts the server.
    apitest::RouteFolder routes{{{QStringLiteral("api/article/comment"), scriptedCommentRoute()}}};
    LocalServer scripted{routes.path()};
};

// Posts the row's name as the comment text and compares what comes back. The error must stay empty
// in each row, even for a list or an empty object, because the request itself succeeded.
TEST_P(CommentReplyTest, TheReplyBecomesARecordOrATextNeverAnError)
{
    const ReplyCase &expected = GetParam();
    const Posted posted = post([&](auto block) {
        Comments::commentShopWithShopId("6003", QString(), QString::fromLatin1(expected.name), false, QString(), block);
    });

    EXPECT_FALSE(posted.error);
    // fromUtf8() turns a null pointer into a null QString, so a row without a record or without a
    // text needs no branch of its own.
    EXPECT_EQ(posted.comment ? posted.comment->commentText : QString(), QString::fromUtf8(expected.commentText));
    EXPECT_EQ(posted.errorText, QString::fromUtf8(expected.errorText));
}

INSTANTIATE_TEST_SUITE_P(Replies, CommentReplyTest, ::testing::ValuesIn(replyCases),
                         [](const auto &testInfo) { return std::string(testInfo.param.name); });

// The counterpart of the scripted replies: here the request fails, so the block gets an error and
// neither a record nor a text. The fault is injected before the post so that this request meets
// it.
TEST_F(JurvanSDLibraryEntityCommentsTest, ATransportFailureIsTheOnlyError)
{
    server.faults().inject(QStringLiteral("/api/article/comment"), sample::Fault::of(sample::Fault::Kind::ServerError));
    const Posted posted = post([](auto block) {
        Comments::commentArticleWithArticleId("3001", QString(), "好", false, QString(), block);
    });

    EXPECT_TRUE(posted.error);
    EXPECT_FALSE(posted.comment);
    // No general failure text is filled in for a failed request, so a caller has to look at the
    // error as well as the text.
    EXPECT_TRUE(posted.errorText.isNull());
}

} // namespace
