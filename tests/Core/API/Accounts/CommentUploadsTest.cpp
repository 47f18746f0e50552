#include "Core/API/Accounts/AccountCallsTest.h"

#include "Core/API/Uploads/CommentUploadTask.h"
#include "Core/API/Uploads/JurvanCommentUploadTask.h"
#include "Core/Model/JurvanDraftImage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

namespace {

TEST(CommentUploadTaskTest, AFailedReplyAndAFailedCommentHaveTheirOwnTexts)
{
    EXPECT_EQ(CommentUploadTask::messageOfReplyId(QStringLiteral("7001")), QStringLiteral("回复失败"));
    EXPECT_EQ(CommentUploadTask::messageOfReplyId(QStringLiteral("")), QStringLiteral("评论失败"));
    EXPECT_EQ(CommentUploadTask::messageOfReplyId(QString()), QStringLiteral("评论失败"));
}

class CommentUploadsTest : public AccountCallsTest
{
protected:
    // The outcome of the older voice upload, through the library's blocks.
    struct Upload
    {
        int successes = 0;
        int failures = 0;
        QJsonValue reply;
        std::optional<pf::Error> error;
    };

    Upload upload(const QVariantMap &audio)
    {
        Upload outcome;
        JurvanSDLibrary::uploadAudioComment(
            audio, [&](const auto &, const QJsonValue &reply) { ++outcome.successes, outcome.reply = reply; },
            [&](const auto &, const pf::Error &error) { ++outcome.failures, outcome.error = error; });
        EXPECT_TRUE(waitUntil([&] { return outcome.successes + outcome.failures > 0; }));
        waitForPostedTasks();
        EXPECT_EQ(outcome.successes + outcome.failures, 1);
        return outcome;
    }

    QString recording(const QByteArray &bytes)
    {
        const QString path = QDir(m_files.path()).filePath(QStringLiteral("clip-1.caf"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

private:
    QTemporaryDir m_files;
};

TEST_F(CommentUploadsTest, TheOlderVoiceUploadSendsTheRecordingAsItsFilePart)
{
    signIn(QStringLiteral("xiaoyu"));
    const QByteArray bytes("caff-voice-bytes");
    const Upload outcome = upload({{QStringLiteral("len"), QStringLiteral("23")},
                                   {QStringLiteral("articleId"), QStringLiteral("3001")},
                                   {QStringLiteral("fileUrl"), QUrl::fromLocalFile(recording(bytes))}});

    ASSERT_EQ(outcome.successes, 1);
    EXPECT_EQ(outcome.reply[QStringLiteral("seconds")].toInt(), 23);
    const sample::RecordedRequest request = lastTo(QStringLiteral("/api/audio/upload"));
    EXPECT_EQ(paramsOf(request), (Params{{"len", "23"}, {"articleId", "3001"}, {"type", "1"}}));
    const auto part = request.part(QStringLiteral("data"));
    ASSERT_TRUE(part);
    EXPECT_EQ(part->fileName, QStringLiteral("clip-1.caf"));
    EXPECT_EQ(part->contentType, QStringLiteral("audio/ilbc"));
    EXPECT_EQ(part->data, bytes);
}

TEST_F(CommentUploadsTest, AMissingValueOrAnUnreadableRecordingFailsOnceAndSendsNothing)
{
    const QString path = recording("x");
    const QVariantMap cases[] = {
        {{QStringLiteral("len"), QStringLiteral("23")}, {QStringLiteral("fileUrl"), path}},
        {{QStringLiteral("len"), QStringLiteral("23")}, {QStringLiteral("articleId"), QStringLiteral("3001")}},
        {{QStringLiteral("len"), QStringLiteral("23")}, {QStringLiteral("articleId"), QStringLiteral("3001")},
         {QStringLiteral("fileUrl"), QUrl::fromLocalFile(path + QStringLiteral(".missing"))}},
    };
    for (const QVariantMap &audio : cases) {
        const Upload outcome = upload(audio);
        EXPECT_EQ(outcome.failures, 1);
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(outcome.error->code(), 10002);
    }
    EXPECT_TRUE(server.requests().all().isEmpty());
}

TEST_F(CommentUploadsTest, APictureCommentAnnouncesAFailedPicture)
{
    auto task = std::make_shared<JurvanCommentUploadTask>();
    task->articleId = QStringLiteral("5001");
    task->images = {std::make_shared<JurvanDraftImage>()};
    QVariantList failedTasks;
    QObject observer;
    pf::NotificationCenter::defaultCenter().addObserver(&observer, JurvanCommentUploadTask::ImageFailedNotification,
                                                        [&](const pf::Notification &n) { failedTasks.append(n.object()); });

    task->start();
    ASSERT_TRUE(waitUntil([&] { return !failedTasks.isEmpty(); }));

    EXPECT_EQ(failedTasks.size(), 1);
    EXPECT_EQ(failedTasks.first().value<std::shared_ptr<JurvanUploadDataTask>>(), task);
}

} // namespace
