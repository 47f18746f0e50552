#include "ViewControllers/CommentList/CommentUploadSession.h"

#include "ViewControllers/ImageArticle/ImageArticleTestSupport.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Transport/WelmHTTPRequestOperationManager.h"
#include "Core/API/Uploads/JurvanUploadDataTask.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/Foundation/NotificationCenter.h"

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
