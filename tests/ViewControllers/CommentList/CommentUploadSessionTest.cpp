/*
 * Runs text, picture and voice sends of CommentUploadSession against a sample server that can be
 * told to fail, and checks both what the session reports and which requests arrived. The fixture
 * signs a reader in and gathers success callbacks, failure messages and posted notifications in
 * lists. Results come back through the event loop, so a test starts a send, waits for a list to
 * grow or the row state to change, and then reads the server's request log. Faults have to be
 * injected before the send they are meant for.
 */
#include "ViewControllers/Article/CommentList/CommentUploadSession.h"

#include "ViewControllers/ImageArticle/ImageArticleTestSupport.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Transport/ServerTime.h"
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

#include "Core/API/FacadeBase/UncertainSend.h"
#include "support/LostAnswer.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <optional>

namespace {

using Result = CommentUploadSession::SendResult;
using State = CommentUploadSession::RowState;

// Signs in for the length of a test and clears the account again afterwards. Sessions made by
// session() report into the lists below, whichever session it was, so tests with several sends
// compare against a count taken beforehand.
class CommentUploadSessionTest : public imagearticletest::SamplePortalTest
{
protected:
    CommentUploadSessionTest()
    {
        // The sign-in is a function of its own because ASSERT_TRUE returns from a void function
        // and cannot be used in a constructor. If it fails, the constructor still carries on,
        // without a token.
        signIn();
        pf::NotificationCenter::defaultCenter().addObserver(&observer, kCommentPostedNotification,
                                                            [this](const pf::Notification &n) { posted.append(n); });
    }
    ~CommentUploadSessionTest() override
    {
        // The observer's lambda writes to this fixture's list, so it has to leave the shared
        // centre before the fixture is gone.
        pf::NotificationCenter::defaultCenter().removeObserver(&observer);
        // Token and user are static account state that outlives the fixture; clearing them keeps
        // one test's reader out of the next.
        JurvanSDLibraryAccount::setToken(QString());
        JurvanSDLibraryAccount::setCurrentUser(nullptr, false);
    }

    // Comments need a signed-in reader: a sample account's token, and its user, whose own
    // comments a look for a lost send reads.
    void signIn()
    {
        WelmHTTPRequestOperationManager login(QUrl(server.baseUrl() + QStringLiteral("/")));
        QJsonValue signedIn; // null until the reply
        login.POSTOperationOfPath(QStringLiteral("login/check"),
                                  {{QStringLiteral("username"), QStringLiteral("aming")},
                                   {QStringLiteral("password"), QStringLiteral("yunxi123")}},
                                  [&signedIn](const QJsonValue &reply, const std::optional<pf::Error> &) {
                                      signedIn = reply;
                                  });
        // The callback writes to a local by reference, so the function stays here until the reply
        // is in. A reply that remains null runs out the 3 seconds and returns before any token is
        // set.
        ASSERT_TRUE(waitUntil([&] { return !signedIn.isNull(); }, 3000));
        login.clearConnectionCache();
        JurvanSDLibraryAccount::setToken(signedIn[QStringLiteral("token")].toString());
        JurvanSDLibraryAccount::setCurrentUser(JurvanUser::fromDictionary(signedIn[QStringLiteral("user")]), false);
    }

    // Makes a session whose callbacks append to the fixture's lists. They capture the fixture, so
    // a session must not outlive it; the tests keep theirs in locals. An empty articleId suits
    // replies that bring their own target.
    std::unique_ptr<CommentUploadSession> session(const QString &articleId)
    {
        return std::make_unique<CommentUploadSession>(
            articleId, CommentUploadSession::Callbacks{[this](const auto &comment) { succeeded.append(comment); },
                                                       [this](const QString &message) { failures.append(message); }});
    }

    // A comment of 溪畔阿明 in the message centre, on a forum post and/or an article.
    static std::shared_ptr<JurvanNewMessage> messageOn(const QString &postId, const QString &articleId)
    {
        // An empty id leaves that target null instead of making an object with an empty id, so two
        // empty ids give a message with nothing to answer. The id 7701 is what the requests later
        // carry as commentId.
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

    // Writes a clip and returns its local URL. The file name is fixed, so a second call in a test
    // replaces the bytes behind the first URL.
    QUrl recording(const QByteArray &bytes)
    {
        const QString path = QDir(pf::AppFolders::temporaryPath()).filePath(QStringLiteral("reply.caf"));
        QFile file(path);
        // EXPECT_TRUE rather than ASSERT_TRUE, which cannot return from a function with a result.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The bytes may still be buffered here; the QFile destructor flushes and closes the file
        // on return, before a session reads it.
        file.write(bytes);
        return QUrl::fromLocalFile(path);
    }

    // Counts text and voice uploads the server received, including those it then failed or
    // dropped. Reads of the comment list go to another path and are not counted, so a look for a
    // lost comment leaves this number alone.
    qsizetype uploadsSent()
    {
        return server.requests().to("/api/article/comment").size() + server.requests().to("/api/audio/upload").size();
    }

    // Serves just as the key under which the notification block is registered and later removed.
    QObject observer;
    QList<pf::Notification> posted;
    // Comments handed to the success callback in order of arrival, so last() belongs to the latest
    // send that ended well.
    QList<std::shared_ptr<JurvanAudioComment>> succeeded;
    QStringList failures;
};

} // namespace

TEST(CommentUploadSessionTexts, RepliesAndVoiceLengths)
{
    EXPECT_EQ(CommentUploadSession::replyText(QStringLiteral("溪畔阿明"), QStringLiteral("说得对")),
              QStringLiteral("回复 溪畔阿明：说得对"));
    // Lengths are whole tenths of a second, cut off and not rounded: 0.25 s is 2.5 tenths and
    // gives 2, and 59.99 s gives 599 where rounding would give 600.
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
    // Text of nothing but white space is turned down without occupying the session, which is why
    // the next send can start.
    EXPECT_EQ(own->sendText(QStringLiteral("  \n"), replyTo), Result::Empty);
    EXPECT_EQ(own->sendText(QStringLiteral("说得对"), replyTo), Result::Started);
    EXPECT_EQ(own->rowState(), State::Sending);
    // The event loop has not run since the first send, so that one is still under way and both a
    // text and a voice send are refused.
    EXPECT_EQ(own->sendText(QStringLiteral("再来一条"), nullptr), Result::Busy);
    EXPECT_EQ(own->sendVoice(QUrl(), QStringLiteral("a.caf"), 2.0f, nullptr), Result::Busy);

    ASSERT_TRUE(waitUntil([&] { return succeeded.size() == 1; }, 3000));
    EXPECT_EQ(own->rowState(), State::None);
    // The notification is already there when the success callback has run; no further wait is
    // needed.
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posted.first().userInfo().value(kCommentPostedArticleIdKey).toString(), QStringLiteral("3001"));
    const auto sent = server.requests().to("/api/article/comment");
    ASSERT_FALSE(sent.isEmpty());
    // The caller passes the bare words and the comment answered; the session adds that comment's
    // id and puts the user name in front of the text.
    EXPECT_EQ(sent.last().param(QStringLiteral("commentId")), QStringLiteral("5001"));
    EXPECT_EQ(sent.last().param(QStringLiteral("text")), QStringLiteral("回复 溪畔阿明：说得对"));
}

TEST_F(CommentUploadSessionTest, AnotherPagesTaskIsNotTakenForItsOwn)
{
    auto own = session(QStringLiteral("3001"));
    auto other = session(QStringLiteral("3002"));
    ASSERT_EQ(other->sendText(QStringLiteral("别处的评论"), nullptr), Result::Started);
    ASSERT_TRUE(waitUntil([&] { return succeeded.size() == 1; }, 3000));
    // Both sessions write to the same lists, so had this one taken the other's task for its own,
    // it would show here as a row state or below as a second notification.
    EXPECT_EQ(own->rowState(), State::None);
    EXPECT_EQ(posted.size(), 1) << "only the sender's session posts it";
}

TEST_F(CommentUploadSessionTest, AFailedUploadWaitsForAResendOrACancel)
{
    // Without a limit the fault hits every request to this path until clearAll, so the re-send
    // needs it cleared first.
    server.faults().inject("/api/article/comment", sample::Fault::of(sample::Fault::Kind::ServerError));
    auto own = session(QStringLiteral("3001"));
    ASSERT_EQ(own->sendText(QStringLiteral("第一条"), nullptr), Result::Started);
    // Kept so that the pointer can be compared after the re-send, which must reuse this task and
    // not build a new one.
    const std::shared_ptr<JurvanUploadDataTask> task = own->task();
    ASSERT_TRUE(waitUntil([&] { return own->rowState() == State::Failed; }, 3000));
    ASSERT_EQ(failures.size(), 1);
    EXPECT_FALSE(failures.first().isEmpty());

    server.faults().clearAll();
    own->resend();
    EXPECT_EQ(own->task(), task) << "the same task again";
    ASSERT_TRUE(waitUntil([&] { return succeeded.size() == 1; }, 3000));

    server.faults().inject("/api/article/comment", sample::Fault::of(sample::Fault::Kind::ServerError));
    // A session is free again after a success, so the same one takes the second comment.
    ASSERT_EQ(own->sendText(QStringLiteral("第二条"), nullptr), Result::Started);
    ASSERT_TRUE(waitUntil([&] { return own->rowState() == State::Failed; }, 3000));
    own->cancel();
    EXPECT_EQ(own->rowState(), State::None);
    // The answer is TooShort and not Busy: the cancelled upload no longer holds the session.
    EXPECT_EQ(own->sendVoice(QUrl(), QString(), 0.0f, nullptr), Result::TooShort);
}

// The server stores the comment but its answer is lost (dropped, 500, never): the session looks
// where that kind of comment is listed before anything else; the copy found is the one sent, so
// the row ends as sent and nothing is sent again.
TEST_F(CommentUploadSessionTest, ACommentWhoseAnswerIsLostIsFoundWhereItsKindIsListed)
{
    using sample::Fault;
    using Subject = CommentUploadSession::Subject;
    using Send = std::function<Result(CommentUploadSession &, const QString &text, float seconds)>;
    // One clip serves all the voice rows; the table's lambdas hold it by reference, and it is the
    // length passed along that tells the sends apart.
    const QUrl clip = recording(QByteArray(600, 'v'));
    // A comment to answer that carries a post's id in articleId. It gives a voice send its target
    // when the session itself has no article id.
    const auto floorOf = [](const char *postId) {
        auto floor = std::make_shared<JurvanAudioComment>();
        floor->articleId = QString::fromLatin1(postId);
        return floor;
    };
    // Ten kinds of send, each on an id of its own. The articleId is left empty where the message
    // or the floor supplies the target, and path is the upload address that gets the fault and is
    // counted.
    const struct {
        const char *kind;
        Subject subject;
        QString articleId;
        Send send;
        const char *path;
    } kinds[] = {
        {"article comment", Subject::Article, "3003",
         [](CommentUploadSession &s, const QString &text, float) { return s.sendText(text, nullptr); },
         "/api/article/comment"},
        {"message reply on a post", Subject::Article, "",
         [](CommentUploadSession &s, const QString &text, float) {
             return s.sendMessageReply(text, messageOn("3304", QString()));
         },
         "/api/article/comment"},
        {"message reply on an article", Subject::Article, "",
         [](CommentUploadSession &s, const QString &text, float) {
             return s.sendMessageReply(text, messageOn(QString(), "3004"));
         },
         "/api/article/comment"},
        {"picture comment on a post", Subject::Article, "3305",
         [](CommentUploadSession &s, const QString &text, float) { return s.sendPictureComment(text, {}, nullptr); },
         "/api/article/comment"},
        {"voice on a floor", Subject::Article, "",
         [&](CommentUploadSession &s, const QString &, float seconds) {
             return s.sendVoice(clip, QStringLiteral("reply.caf"), seconds, floorOf("3311"));
         },
         "/api/audio/upload"},
        {"message voice reply on a post", Subject::Article, "",
         [&](CommentUploadSession &s, const QString &, float seconds) {
             return s.sendMessageVoiceReply(clip, QStringLiteral("reply.caf"), seconds, messageOn("3312", QString()));
         },
         "/api/audio/upload"},
        {"shop comment", Subject::Shop, "6002",
         [](CommentUploadSession &s, const QString &text, float) { return s.sendPictureComment(text, {}, nullptr); },
         "/api/article/comment"},
        {"shop voice", Subject::Shop, "6003",
         [&](CommentUploadSession &s, const QString &, float seconds) {
             return s.sendVoice(clip, QStringLiteral("reply.caf"), seconds, nullptr);
         },
         "/api/audio/upload"},
        {"provider comment", Subject::ServiceProvider, "903",
         [](CommentUploadSession &s, const QString &text, float) { return s.sendPictureComment(text, {}, nullptr); },
         "/api/article/comment"},
        {"provider voice", Subject::ServiceProvider, "904",
         [&](CommentUploadSession &s, const QString &, float seconds) {
             return s.sendVoice(clip, QStringLiteral("reply.caf"), seconds, nullptr);
         },
         "/api/audio/upload"},
    };
    // Each kind goes through three ways of losing the answer, thirty sends in all. The lengths 2,
    // 3 and 4 seconds travel as 20, 30 and 40 tenths.
    const struct {
        LostAnswer lost;
        float seconds; // a clip of its own length, so no earlier clip passes for it
    } moments[] = {
        {LostAnswerDropped, 2.0f},
        {LostAnswerServerError, 3.0f},
        {LostAnswerSilent, 4.0f},
    };
    // Ids of the copies found so far, over all kinds and moments. A look that settled for an older
    // comment would bring an id already in here.
    QStringList found;
    for (const auto &k : kinds) {
        for (const auto &m : moments) {
            SCOPED_TRACE(std::string(k.kind) + ", " + m.lost.moment);
            const LostAnswerClock clock(m.lost, server, QString::fromLatin1(k.path));
            auto own = session(k.articleId);
            own->setSubject(k.subject);
            // The request log and the success list keep growing through the loops, so both are
            // measured before the send and compared by difference.
            const qsizetype sent = server.requests().to(k.path).size();
            const qsizetype before = succeeded.size();
            server.faults().inject(k.path, Fault::of(m.lost.fault));
            // The text joins kind and moment and is therefore different for every send, which lets
            // a text comment be told from those before it. Voice rows ignore the text and rely on
            // the length.
            ASSERT_EQ(k.send(*own, QStringLiteral("%1，%2").arg(k.kind, m.lost.moment), m.seconds), Result::Started);
            // A silent server never ends the request, so the session can start its look once the
            // bound on waiting for an answer has passed.
            ASSERT_TRUE(clock.outwait(UncertainSend::kAnswerBound));
            ASSERT_TRUE(waitUntil([&] { return succeeded.size() == before + 1; }, 5000))
                << failures.join(' ').toStdString();
            // The comment handed over comes from the look and not from an upload reply; it must be
            // there before its id is read below.
            ASSERT_TRUE(succeeded.last());
            EXPECT_FALSE(found.contains(succeeded.last()->commentId)) << "the copy of this send, no earlier one";
            found.append(succeeded.last()->commentId);
            EXPECT_EQ(own->rowState(), State::None);
            // With the row already settled a re-send has nothing to do. Settling first gives a
            // stray request the time to reach the log before it is counted.
            own->resend();
            uitest::settle();
            EXPECT_EQ(server.requests().to(k.path).size(), sent + 1) << "one copy on the server";
            // The fault has no limit, so it must go before the next round injects its own.
            server.faults().clearAll();
        }
    }
}

// The look compares the times the server wrote with the server's own time, as its replies date
// them: a device clock minutes ahead of the server's still finds the copy, and a device clock
// behind it takes no comment from before the send.
TEST_F(CommentUploadSessionTest, ALostCommentIsFoundHoweverFarTheDevicesClockIsOff)
{
    using sample::Fault;
    const QString path = QStringLiteral("/api/article/comment");
    // At 180 a device reading 10:03:00 faces a server at 10:00:00; at -180 a device reading
    // 10:00:00 faces a server at 10:03:00.
    for (const qint64 deviceAhead : {180, -180}) {
        SCOPED_TRACE(deviceAhead);
        server.clock().setNow(QDateTime::currentSecsSinceEpoch() - deviceAhead);
        signIn(); // a reply dates the server's clock, as every reply since the launch did
        const QString text = QStringLiteral("钟差 %1 秒").arg(deviceAhead);
        QString earlierId;
        // With the device behind, an older comment with the same words is the trap. Stored at
        // server time 10:03:00, it looks newer than a send made at 10:00:00 by the device, though
        // the server has by then moved on to 10:04:00.
        if (deviceAhead < 0) {
            auto earlier = session(QStringLiteral("3007"));
            ASSERT_EQ(earlier->sendText(text, nullptr), Result::Started);
            ASSERT_TRUE(waitUntil([&] { return succeeded.size() == 1; }, 3000));
            earlierId = succeeded.first()->commentId;
            server.clock().advance(60); // the same words a minute later
        }
        auto own = session(QStringLiteral("3007"));
        const qsizetype before = succeeded.size();
        const qsizetype sent = server.requests().to(path).size();
        // Limited to one request: the comment is stored and its answer dropped, while a wrongful
        // second send would get through and be seen in the count below.
        server.faults().inject(path, Fault::of(Fault::Kind::StoredThenDropped).limitedTo(1));
        ASSERT_EQ(own->sendText(text, nullptr), Result::Started);
        ASSERT_TRUE(waitUntil([&] { return succeeded.size() == before + 1; }, 5000)) << failures.join(' ').toStdString();
        // In the first round there is no earlier comment and earlierId is empty, so this asks just
        // for an id that is not empty.
        EXPECT_NE(succeeded.last()->commentId, earlierId) << "this send's copy, not the earlier one";
        own->resend();
        uitest::settle();
        EXPECT_EQ(server.requests().to(path).size(), sent + 1) << "one copy on the server";
        // The second round waits for a list of exactly one. A leftover entry would end that wait
        // at once and give the wrong earlierId.
        succeeded.clear();
    }
    ServerTime::forget(); // the next test's server keeps the machine's time
}

// A send lost before the server stored it goes again once the look shows none. One whose look
// failed too is looked for again by the re-send and by any new send, and never sent again.
TEST_F(CommentUploadSessionTest, ACommentFoundNotStoredIsSentAgainAndAFailedLookIsMadeAgain)
{
    using sample::Fault;
    auto own = session(QStringLiteral("3005"));
    // The connection drops before anything is stored, and just once, so the look can answer and
    // the re-send can go through.
    server.faults().inject("/api/article/comment", Fault::of(Fault::Kind::DropConnection).limitedTo(1));
    ASSERT_EQ(own->sendText(QStringLiteral("第一回"), nullptr), Result::Started);
    ASSERT_TRUE(waitUntil([&] { return own->rowState() == State::Failed; }, 3000));
    // The look got its answer and showed no copy, so the outcome is known and a re-send cannot
    // make a double.
    EXPECT_FALSE(own->isUnsettled());
    EXPECT_EQ(failures.last(), QStringLiteral("评论失败")) << "the failure as before";
    own->resend();
    ASSERT_TRUE(waitUntil([&] { return succeeded.size() == 1; }, 3000));
    EXPECT_EQ(uploadsSent(), 2) << "the first stored nothing";

    // Two faults on two paths: the upload is stored but its answer lost, and the list in which the
    // look would find it fails until cleared.
    server.faults().inject("/api/article/comment", Fault::of(Fault::Kind::StoredThenDropped).limitedTo(1));
    server.faults().inject("/api/article/comments", Fault::of(Fault::Kind::ServerError));
    ASSERT_EQ(own->sendText(QStringLiteral("第二回"), nullptr), Result::Started);
    ASSERT_TRUE(waitUntil([&] { return own->rowState() == State::Failed; }, 3000));
    EXPECT_TRUE(own->isUnsettled());
    EXPECT_EQ(failures.last(), CommentUploadSession::UncheckedText);
    // While the fate of the last comment is open, new text does not go out. The call starts
    // another look and says so with Rechecking.
    EXPECT_EQ(own->sendText(QStringLiteral("别的话"), nullptr), Result::Rechecking);
    ASSERT_TRUE(waitUntil([&] { return own->rowState() == State::Failed; }, 3000));
    EXPECT_EQ(failures.last(), CommentUploadSession::UncheckedText);
    server.faults().clearAll();
    own->resend();
    ASSERT_TRUE(waitUntil([&] { return succeeded.size() == 2; }, 3000));
    // The comment reported is the one whose answer was lost, not the words refused in between.
    EXPECT_EQ(succeeded.last()->commentText, QStringLiteral("第二回"));
    // The three uploads are the dropped one, its re-send and the stored one; neither the refused
    // text nor the last re-send added any.
    EXPECT_EQ(uploadsSent(), 3) << "looked again, not sent again";
}

// A clip on a plain article is listed in no comment list: its lost answer settles as the
// failure it was, and the re-send may send it again.
TEST_F(CommentUploadSessionTest, ALostClipOnAPlainArticleFailsAsBefore)
{
    auto own = session(QStringLiteral("3006"));
    server.faults().inject("/api/audio/upload", sample::Fault::of(sample::Fault::Kind::StoredThenServerError));
    ASSERT_EQ(own->sendVoice(recording("clip"), QStringLiteral("a.caf"), 2.0f, nullptr), Result::Started);
    ASSERT_TRUE(waitUntil([&] { return own->rowState() == State::Failed; }, 3000));
    // With no list to search there is nothing left to check, so the row is a plain failure and not
    // an unsettled one.
    EXPECT_FALSE(own->isUnsettled());
    EXPECT_EQ(failures, QStringList{QStringLiteral("评论失败")});
}

TEST_F(CommentUploadSessionTest, AMessageReplyAnswersItsCommentOnItsPostElseItsArticle)
{
    const struct {
        // The post wins when the message has both: 3301 with 3001 goes to 3301, and an empty post
        // id falls back to article 3001.
        QString postId, articleId, sentArticleId;
    } cases[] = {{"3301", "3001", "3301"}, {"", "3001", "3001"}};
    // The session has no article id, so the target can come from nowhere but the message.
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
        // The notification names the target the request went to, not the session's own empty id.
        EXPECT_EQ(posted.last().userInfo().value(kCommentPostedArticleIdKey).toString(), c.sentArticleId);
    }
}

TEST_F(CommentUploadSessionTest, AMessageVoiceReplySendsItsLengthInTenths)
{
    auto own = session(QString());
    const QUrl clip = recording(QByteArray(900, 'v'));
    // 3.46 s is 34.6 tenths and is sent as 34, cut off as in durationText.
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
    // The clip must arrive byte for byte, so its whole content is compared and not just its size.
    EXPECT_EQ(part->data, QByteArray(900, 'v'));
}

// Blank text, a clip without anything to answer and a failed recording go nowhere.
TEST_F(CommentUploadSessionTest, RefusedRepliesSendNothing)
{
    using Session = CommentUploadSession;
    const auto onArticle = messageOn(QString(), "3001");
    const QUrl clip = recording("clip");
    // Each row spoils one thing. The blank text includes a full-width space, which counts as white
    // space too, and the rows expecting TooShort have a valid target, so length or name alone is
    // the cause.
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
        // A new session for each row, so that a send wrongly started in one cannot make the next
        // answer Busy.
        auto own = session(QString());
        EXPECT_EQ(c.send(*own), c.expected) << c.what;
        EXPECT_EQ(own->rowState(), State::None) << c.what;
    }
    // Requests leave through the event loop, so it runs for a while first; a count taken at once
    // would be zero even if something had been started.
    processEventsFor(200);
    EXPECT_EQ(uploadsSent(), 0);
}

TEST_F(CommentUploadSessionTest, AMessageReplyTheServerRefusesShowsItsMessage)
{
    auto own = session(QString());
    ASSERT_EQ(own->sendMessageReply(QStringLiteral("顶"), messageOn("3302", QString())), Result::Started);
    ASSERT_TRUE(waitUntil([&] { return own->rowState() == State::Failed; }, 3000));
    // A refusal the server explains is passed on in its own words, unlike a lost answer, which
    // ends in the general failure text.
    EXPECT_EQ(failures, QStringList{QStringLiteral("该帖已锁定，不能评论")});
    EXPECT_TRUE(succeeded.isEmpty());
    EXPECT_TRUE(posted.isEmpty());
}
