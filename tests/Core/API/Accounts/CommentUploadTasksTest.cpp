#include "Core/API/Accounts/AccountCallsTest.h"

#include "Core/API/Uploads/CommentUploadTask.h"
#include "Core/API/Uploads/JurvanMessageAudioCommentUploadTask.h"
#include "Core/API/Uploads/JurvanMessageCommentUploadTask.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanNewMessage.h"
#include "Core/Model/JurvanPost.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// How one task ended, heard through the comment notifications about it.
class TaskOutcome
{
public:
    explicit TaskOutcome(const std::shared_ptr<JurvanUploadDataTask> &task)
    {
        const QVariant object = QVariant::fromValue(task);
        auto &center = pf::NotificationCenter::defaultCenter();
        for (const QString &name : {kJurvanNonimageCommentUploadSucceedNotification, kJurvanNonimageCommentUploadFailedNotification}) {
            center.addObserver(&m_owner, name, object, [this](const pf::Notification &n) {
                names.append(n.name());
                userInfo = n.userInfo();
            });
        }
    }

    bool waitForEnd() const { return waitUntil([this] { return !names.isEmpty(); }); }
    bool succeeded() const { return names == QStringList{kJurvanNonimageCommentUploadSucceedNotification}; }
    QString message() const { return userInfo.value(JurvanUploadDataTaskMessageUserInfoKey).toString(); }
    std::shared_ptr<JurvanAudioComment> comment() const
    {
        return std::dynamic_pointer_cast<JurvanAudioComment>(
            userInfo.value(JurvanUploadDataTaskDataUserInfoKey).value<pf::CodingPtr>());
    }

    QStringList names;
    QVariantMap userInfo;

private:
    QObject m_owner;
};

class CommentUploadTasksTest : public AccountCallsTest
{
protected:
    using AccountCallsTest::AccountCallsTest;

    static std::shared_ptr<JurvanNonimageTextCommentUploadTask> textTask(const QString &text, const QString &replyTo = {})
    {
        auto task = std::make_shared<JurvanNonimageTextCommentUploadTask>();
        task->articleId = QStringLiteral("3001");
        task->commentId = replyTo;
        task->text = text;
        return task;
    }

    std::shared_ptr<JurvanNonimageAudioCommentUploadTask> voiceTask()
    {
        const QString path = QDir(m_files.path()).filePath(QStringLiteral("recording.caf"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("caff-voice");
        auto task = std::make_shared<JurvanNonimageAudioCommentUploadTask>();
        task->articleId = QStringLiteral("3001");
        task->audioUrl = QUrl::fromLocalFile(path);
        task->audioName = QStringLiteral("recording.caf");
        task->duration = QStringLiteral("23");
        return task;
    }

    // Starts the task and waits until it has said how it ended, exactly once.
    static void run(const std::shared_ptr<JurvanUploadDataTask> &task, const TaskOutcome &outcome)
    {
        task->start();
        ASSERT_TRUE(outcome.waitForEnd());
        waitForPostedTasks();
        EXPECT_EQ(outcome.names.size(), 1);
    }

private:
    QTemporaryDir m_files;
};

TEST_F(CommentUploadTasksTest, AWrittenCommentArrivesAsTheCurrentUsersComment)
{
    signIn(QStringLiteral("xiaoyu"));
    const auto task = textTask(QStringLiteral("周末带孩子去看看"));
    TaskOutcome outcome(task);
    run(task, outcome);

    ASSERT_TRUE(outcome.succeeded());
    ASSERT_NE(outcome.comment(), nullptr);
    EXPECT_EQ(outcome.comment()->commentText, QStringLiteral("周末带孩子去看看"));
    EXPECT_EQ(outcome.comment()->commentUserId, QStringLiteral("2002"));
    EXPECT_EQ(outcome.comment()->commentUserName, QStringLiteral("小鱼爱吃面"));
    EXPECT_EQ(paramsOf(lastTo(QStringLiteral("/api/article/comment"))),
              (Params{{"articleId", "3001"}, {"text", "周末带孩子去看看"}}));
}

TEST_F(CommentUploadTasksTest, ARefusedCommentShowsTheServersText)
{
    signIn(QStringLiteral("xiaoyu"));
    const auto task = textTask(QStringLiteral(""));
    TaskOutcome outcome(task);
    run(task, outcome);

    EXPECT_FALSE(outcome.succeeded());
    EXPECT_EQ(outcome.message(), QStringLiteral("评论内容不能为空"));
    EXPECT_TRUE(outcome.userInfo.value(JurvanUploadDataTaskErrorUserInfoKey).canConvert<pf::Error>());
}

TEST_F(CommentUploadTasksTest, AVoiceCommentKeepsTheRecordingUnderTheNewCommentsId)
{
    signIn(QStringLiteral("xiaoyu"));
    const auto task = voiceTask();
    TaskOutcome outcome(task);
    run(task, outcome);

    ASSERT_TRUE(outcome.succeeded());
    const auto comment = outcome.comment();
    ASSERT_NE(comment, nullptr);
    EXPECT_EQ(comment->commentUserId, QStringLiteral("2002"));
    const QString kept = JurvanSDLibrary::audioFileURLForID(comment->commentId).toLocalFile();
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(kept); }));
    EXPECT_FALSE(QFile::exists(task->audioUrl.toLocalFile()));
    EXPECT_EQ(paramsOf(lastTo(QStringLiteral("/api/audio/upload"))),
              (Params{{"articleId", "3001"}, {"type", "1"}, {"len", "23"}, {"commentId", "0"}}));
}

TEST_F(CommentUploadTasksTest, AFailedVoiceCommentCanBeStartedAgain)
{
    const auto task = voiceTask();
    TaskOutcome outcome(task);
    run(task, outcome);
    EXPECT_FALSE(outcome.succeeded()) << "not signed in";

    signIn(QStringLiteral("xiaoyu"));
    outcome.names.clear();
    run(task, outcome);
    EXPECT_TRUE(outcome.succeeded());
}

struct SilentRefusals
{
    apitest::RouteFolder routes{{
        {QStringLiteral("api/article/comment"), R"({"method":"POST","reply":{"result":3}})"},
        {QStringLiteral("api/audio/upload"), R"({"method":"POST","reply":{"code":4}})"},
    }};
};

class SilentRefusalTest : private SilentRefusals, public CommentUploadTasksTest
{
protected:
    SilentRefusalTest() : CommentUploadTasksTest(routes.path()) {}
};

TEST_F(SilentRefusalTest, WithoutTheServersTextAReplyAndACommentFailDifferently)
{
    const std::pair<QString, QString> cases[] = {{QStringLiteral("7001"), QStringLiteral("回复失败")},
                                                 {QString(), QStringLiteral("评论失败")}};
    for (const auto &[replyTo, text] : cases) {
        const auto task = textTask(QStringLiteral("好"), replyTo);
        TaskOutcome outcome(task);
        run(task, outcome);
        EXPECT_EQ(outcome.message(), text);
    }
    const auto voice = voiceTask();
    TaskOutcome outcome(voice);
    run(voice, outcome);
    EXPECT_EQ(outcome.message(), QStringLiteral("评论失败请重试")) << "the voice call's own text";
}

TEST(MessageCommentUploadTaskTest, AReplyToAnItemAboutAPostCommentsOnThePost)
{
    auto aboutPost = std::make_shared<JurvanNewMessage>();
    aboutPost->messageId = QStringLiteral("7001");
    aboutPost->article = std::make_shared<JurvanArticle>();
    aboutPost->article->articleId = QStringLiteral("3001");
    aboutPost->contrib = std::make_shared<JurvanPost>();
    aboutPost->contrib->postId = QStringLiteral("5001");
    auto aboutArticle = std::make_shared<JurvanNewMessage>(*aboutPost);
    aboutArticle->contrib = nullptr;

    const JurvanMessageCommentUploadTask written(aboutPost);
    const JurvanMessageAudioCommentUploadTask spoken(aboutArticle);

    EXPECT_EQ(written.commentId, QStringLiteral("7001"));
    EXPECT_EQ(written.articleId, QStringLiteral("5001"));
    EXPECT_EQ(written.message(), aboutPost);
    EXPECT_EQ(spoken.commentId, QStringLiteral("7001"));
    EXPECT_EQ(spoken.articleId, QStringLiteral("3001"));
}

} // namespace
