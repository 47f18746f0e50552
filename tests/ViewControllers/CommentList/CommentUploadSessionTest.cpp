#include "ViewControllers/Article/CommentList/CommentUploadSession.h"

#include "ViewControllers/ImageArticle/ImageArticleTestSupport.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Transport/WelmHTTPRequestOperationManager.h"
#include "Core/API/Uploads/JurvanUploadDataTask.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanNewMessage.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/Foundation/NotificationCenter.h"

#include <QDir>
#include <QFile>

namespace {

using Result = CommentUploadSession::SendResult;
using State = CommentUploadSession::RowState;

class CommentUploadSessionTest : public imagearticletest::SamplePortalTest
{
protected:
    CommentUploadSessionTest()
    {
        signIn();
        pf::NotificationCenter::defaultCenter().addObserver(&observer, kCommentPostedNotification,
                                                            [this](const pf::Notification &n) { posted.append(n); });
    }
    ~CommentUploadSessionTest() override
    {
        pf::NotificationCenter::defaultCenter().removeObserver(&observer);
        JurvanSDLibraryAccount::setToken(QString());
    }

    // Comments need a signed-in reader: a sample account's token.
    void signIn()
    {
        WelmHTTPRequestOperationManager login(QUrl(server.baseUrl() + QStringLiteral("/")));
        QString token;
        login.POSTOperationOfPath(QStringLiteral("login/check"),
                                  {{QStringLiteral("username"), QStringLiteral("aming")},
                                   {QStringLiteral("password"), QStringLiteral("yunxi123")}},
                                  [&token](const QJsonValue &reply, const std::optional<pf::Error> &) {
                                      token = reply[QStringLiteral("token")].toString();
                                  });
        ASSERT_TRUE(waitUntil([&] { return !token.isEmpty(); }, 3000));
        login.clearConnectionCache();
        JurvanSDLibraryAccount::setToken(token);
    }

    std::unique_ptr<CommentUploadSession> session(const QString &articleId)
    {
        return std::make_unique<CommentUploadSession>(
            articleId, CommentUploadSession::Callbacks{[this](const auto &comment) { succeeded.append(comment); },
                                                       [this](const QString &message) { failures.append(message); }});
    }

    // A comment of 溪畔阿明 in the message centre, on a forum post and/or an article.
    static std::shared_ptr<JurvanNewMessage> messageOn(const QString &postId, const QString &articleId)
    {
        auto message = std::make_shared<JurvanNewMessage>();
        message->messageId = QStringLiteral("7701");
        message->user = std::make_shared<JurvanUser>();
        message->user->userName = QStringLiteral("溪畔阿明");
        if (!postId.isEmpty()) {
            message->contrib = std::make_shared<JurvanPost>();
            message->contrib->postId = postId;
        }
        if (!articleId.isEmpty()) {
            message->article = std::make_shared<JurvanArticle>();
            message->article->articleId = articleId;
        }
        return message;
    }

    QUrl recording(const QByteArray &bytes)
    {
        const QString path = QDir(pf::AppFolders::temporaryPath()).filePath(QStringLiteral("reply.caf"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return QUrl::fromLocalFile(path);
    }

    qsizetype uploadsSent()
    {
        return server.requests().to("/api/article/comment").size() + server.requests().to("/api/audio/upload").size();
    }

    QObject observer;
    QList<pf::Notification> posted;
    QList<std::shared_ptr<JurvanAudioComment>> succeeded;
    QStringList failures;
};

} // namespace

TEST(CommentUploadSessionTexts, RepliesAndVoiceLengths)
{
    EXPECT_EQ(CommentUploadSession::replyText(QStringLiteral("溪畔阿明"), QStringLiteral("说得对")),
              QStringLiteral("回复 溪畔阿明：说得对"));
    const std::pair<float, QString> lengths[] = {{3.47f, "34"}, {0.25f, "2"}, {12.0f, "120"}, {59.99f, "599"}};
    for (const auto &[seconds, text] : lengths)
        EXPECT_EQ(CommentUploadSession::durationText(seconds), text) << seconds;
}

TEST_F(CommentUploadSessionTest, AReplyIsSentOnceAndPostedWithItsArticle)
{
    auto own = session(QStringLiteral("3001"));
    auto replyTo = std::make_shared<JurvanAudioComment>();
    replyTo->commentId = QStringLiteral("5001");
    replyTo->commentUserName = QStringLiteral("溪畔阿明");
    EXPECT_EQ(own->sendText(QStringLiteral("  \n"), replyTo), Result::Empty);
    EXPECT_EQ(own->sendText(QStringLiteral("说得对"), replyTo), Result::Started);
    EXPECT_EQ(own->rowState(), State::Sending);
    EXPECT_EQ(own->sendText(QStringLiteral("再来一条"), nullptr), Result::Busy);
    EXPECT_EQ(own->sendVoice(QUrl(), QStringLiteral("a.caf"), 2.0f, nullptr), Result::Busy);

    ASSERT_TRUE(waitUntil([&] { return succeeded.size() == 1; }, 3000));
    EXPECT_EQ(own->rowState(), State::None);
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posted.first().userInfo().value(kCommentPostedArticleIdKey).toString(), QStringLiteral("3001"));
    const auto sent = server.requests().to("/api/article/comment");
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(sent.last().param(QStringLiteral("commentId")), QStringLiteral("5001"));
    EXPECT_EQ(sent.last().param(QStringLiteral("text")), QStringLiteral("回复 溪畔阿明：说得对"));
}

TEST_F(CommentUploadSessionTest, AnotherPagesTaskIsNotTakenForItsOwn)
{
    auto own = session(QStringLiteral("3001"));
    auto other = session(QStringLiteral("3002"));
    ASSERT_EQ(other->sendText(QStringLiteral("别处的评论"), nullptr), Result::Started);
    ASSERT_TRUE(waitUntil([&] { return succeeded.size() == 1; }, 3000));
    EXPECT_EQ(own->rowState(), State::None);
    EXPECT_EQ(posted.size(), 1) << "only the sender's session posts it";
}

TEST_F(CommentUploadSessionTest, AFailedUploadWaitsForAResendOrACancel)
{
    server.faults().inject("/api/article/comment", sample::Fault::of(sample::Fault::Kind::ServerError));
    auto own = session(QStringLiteral("3001"));
    ASSERT_EQ(own->sendText(QStringLiteral("第一条"), nullptr), Result::Started);
    const std::shared_ptr<JurvanUploadDataTask> task = own->task();
    ASSERT_TRUE(waitUntil([&] { return own->rowState() == State::Failed; }, 3000));
    ASSERT_EQ(failures.size(), 1);
    EXPECT_FALSE(failures.first().isEmpty());

    server.faults().clearAll();
    own->resend();
    EXPECT_EQ(own->task(), task) << "the same task again";
    ASSERT_TRUE(waitUntil([&] { return succeeded.size() == 1; }, 3000));

    server.faults().inject("/api/article/comment", sample::Fault::of(sample::Fault::Kind::ServerError));
    ASSERT_EQ(own->sendText(QStringLiteral("第二条"), nullptr), Result::Started);
    ASSERT_TRUE(waitUntil([&] { return own->rowState() == State::Failed; }, 3000));
    own->cancel();
    EXPECT_EQ(own->rowState(), State::None);
    EXPECT_EQ(own->sendVoice(QUrl(), QString(), 0.0f, nullptr), Result::TooShort);
}

TEST_F(CommentUploadSessionTest, AMessageReplyAnswersItsCommentOnItsPostElseItsArticle)
{
    const struct {
        QString postId, articleId, sentArticleId;
    } cases[] = {{"3301", "3001", "3301"}, {"", "3001", "3001"}};
    auto own = session(QString());
    for (const auto &c : cases) {
        const qsizetype before = succeeded.size();
        ASSERT_EQ(own->sendMessageReply(QStringLiteral("谢谢[微笑]"), messageOn(c.postId, c.articleId)), Result::Started);
        ASSERT_TRUE(waitUntil([&] { return succeeded.size() == before + 1; }, 3000)) << c.sentArticleId.toStdString();
        const auto sent = server.requests().lastTo("/api/article/comment");
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->param(QStringLiteral("articleId")), c.sentArticleId);
        EXPECT_EQ(sent->param(QStringLiteral("commentId")), QStringLiteral("7701"));
        EXPECT_EQ(sent->param(QStringLiteral("text")), QStringLiteral("回复 溪畔阿明：谢谢[微笑]"));
        EXPECT_EQ(posted.last().userInfo().value(kCommentPostedArticleIdKey).toString(), c.sentArticleId);
    }
}

TEST_F(CommentUploadSessionTest, AMessageVoiceReplySendsItsLengthInTenths)
{
    auto own = session(QString());
    const QUrl clip = recording(QByteArray(900, 'v'));
    ASSERT_EQ(own->sendMessageVoiceReply(clip, QStringLiteral("reply.caf"), 3.46f, messageOn(QString(), "3001")),
              Result::Started);
    ASSERT_TRUE(waitUntil([&] { return succeeded.size() == 1; }, 3000)) << failures.join(' ').toStdString();
    const auto sent = server.requests().lastTo("/api/audio/upload");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->param(QStringLiteral("len")), QStringLiteral("34"));
    EXPECT_EQ(sent->param(QStringLiteral("articleId")), QStringLiteral("3001"));
    EXPECT_EQ(sent->param(QStringLiteral("commentId")), QStringLiteral("7701"));
    const auto part = sent->part(QStringLiteral("data"));
    ASSERT_TRUE(part);
    EXPECT_EQ(part->data, QByteArray(900, 'v'));
}

// Blank text, a clip without anything to answer and a failed recording go nowhere.
TEST_F(CommentUploadSessionTest, RefusedRepliesSendNothing)
{
    using Session = CommentUploadSession;
    const auto onArticle = messageOn(QString(), "3001");
    const QUrl clip = recording("clip");
    const struct {
        const char *what;
        std::function<Result(Session &)> send;
        Result expected;
    } cases[] = {
        {"blank text", [&](Session &s) { return s.sendMessageReply(QStringLiteral(" \n\t　"), onArticle); },
         Result::Empty},
        {"no message", [&](Session &s) { return s.sendMessageReply(QStringLiteral("好"), nullptr); }, Result::NoTarget},
        {"neither post nor article",
         [&](Session &s) { return s.sendMessageReply(QStringLiteral("好"), messageOn(QString(), QString())); },
         Result::NoTarget},
        {"voice without a message",
         [&](Session &s) { return s.sendMessageVoiceReply(clip, QStringLiteral("a.caf"), 2.0f, nullptr); },
         Result::NoTarget},
        {"voice without an article or a comment",
         [&](Session &s) { return s.sendVoice(clip, QStringLiteral("a.caf"), 2.0f, nullptr); }, Result::NoTarget},
        {"voice of no length",
         [&](Session &s) { return s.sendMessageVoiceReply(clip, QStringLiteral("a.caf"), 0.0f, onArticle); },
         Result::TooShort},
        {"voice without a name",
         [&](Session &s) { return s.sendMessageVoiceReply(clip, QString(), 2.0f, onArticle); }, Result::TooShort},
    };
    for (const auto &c : cases) {
        auto own = session(QString());
        EXPECT_EQ(c.send(*own), c.expected) << c.what;
        EXPECT_EQ(own->rowState(), State::None) << c.what;
    }
    processEventsFor(200);
    EXPECT_EQ(uploadsSent(), 0);
}

TEST_F(CommentUploadSessionTest, AMessageReplyTheServerRefusesShowsItsMessage)
{
    auto own = session(QString());
    ASSERT_EQ(own->sendMessageReply(QStringLiteral("顶"), messageOn("3302", QString())), Result::Started);
    ASSERT_TRUE(waitUntil([&] { return own->rowState() == State::Failed; }, 3000));
    EXPECT_EQ(failures, QStringList{QStringLiteral("该帖已锁定，不能评论")});
    EXPECT_TRUE(succeeded.isEmpty());
    EXPECT_TRUE(posted.isEmpty());
}
