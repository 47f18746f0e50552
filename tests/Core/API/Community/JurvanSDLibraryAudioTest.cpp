/*
 * Covers the voice clips of comments: where their files are kept, how a clip is downloaded, and
 * how a recording is uploaded and its reply read. The calls answer later through a completion, so
 * two small recorders hold what arrived and how often, and a test waits on them before it looks.
 * The download tests then compare the voice folder with what should be there, including after a
 * failure or a cancel. The upload tests compare the form fields sent and sort replies into a
 * comment, a text to show or an error.
 */
#include "CommunityApiTest.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/API/Transport/WelmURLError.h"
#include "Core/CoreTestSupport.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/MainQueue.h"
#include "sample/VoiceClipService.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using sample::Fault;
using Library = JurvanSDLibrary;

namespace {

// Counting the calls, and not just noting one, lets a test find a completion that runs twice.
struct Download
{
    int calls = 0;
    WelmFileDownloadOperation::Ptr operation;
    std::optional<pf::Error> error;
    bool onMainThread = true;

    // The returned function writes into this object through its address, so the object must stay
    // in place until the call has come.
    WelmFileDownloadOperation::Completion block()
    {
        return [this](const WelmFileDownloadOperation::Ptr &finished, const std::optional<pf::Error> &received) {
            ++calls;
            operation = finished;
            error = received;
            // Once false it stays false, so a later call on the main thread cannot hide an earlier
            // one elsewhere.
            onMainThread = onMainThread && pf::MainQueue::isMainThread();
        };
    }
    bool waitForCall() const
    {
        return waitUntil([this] { return calls > 0; });
    }
};

// Keeps the three outcomes apart: a comment when the upload was accepted, a text when the server
// refused it, an error when the request itself failed. The same rule on lifetime holds as for the
// download recorder.
struct AudioUpload
{
    int calls = 0;
    std::shared_ptr<JurvanAudioComment> comment;
    QString message;
    std::optional<pf::Error> error;

    Library::AudioCommentCompletion block()
    {
        return [this](const std::shared_ptr<JurvanAudioComment> &received, const QString &text,
                      const std::optional<pf::Error> &failure) {
            ++calls;
            comment = received;
            message = text;
            error = failure;
        };
    }
    bool waitForCall() const
    {
        return waitUntil([this] { return calls > 0; });
    }
};

// A file that cannot be opened reads as empty, so compare the result with bytes that are not
// empty.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening for writing empties an existing file first. The file is closed on return, so its bytes
// can be read right after the call.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class JurvanSDLibraryAudioTest : public communitytest::CommunityApiTest
{
protected:
    JurvanSDLibraryAudioTest()
    {
        // The app id is the first part of the voice folder's name and has to be set before that
        // folder is made below.
        context->appIdValue = QStringLiteral("yunxi");
        recording = dataRoot.path() + QStringLiteral("/recording.caf");
        // 604 bytes in all, which the upload test compares with the part that the server received.
        writeFile(recording, QByteArray("caff") + QByteArray(600, 'v'));
        // Opening a file does not create its folder, and some tests write clips into it before any
        // download has run.
        QDir().mkpath(voiceFolder());
    }

    QString voiceFolder() const { return pf::AppFolders::cachesPath() + QStringLiteral("/yunxi_audioComments"); }
    // Hidden files are listed as well, so that a partial download left under a hidden name would
    // be seen.
    QStringList filesInVoiceFolder() const { return QDir(voiceFolder()).entryList(QDir::Files | QDir::Hidden); }

    QString recording;
};

TEST_F(JurvanSDLibraryAudioTest, ClipFilesLiveInTheVoiceFolderAndOnlyPlainIdsNameThem)
{
    EXPECT_EQ(Library::audioFileURLForID(QStringLiteral("123")),
              QUrl::fromLocalFile(voiceFolder() + QStringLiteral("/123.caf")));
    // An id becomes part of a path, so an empty one or one with a separator gets an empty URL and
    // counts as having no clip.
    for (const QString &id : {QStringLiteral(""), QStringLiteral("../123"), QStringLiteral("a/b"), QString()}) {
        EXPECT_TRUE(Library::audioFileURLForID(id).isEmpty()) << id.toStdString();
        EXPECT_FALSE(Library::isAudioExist(id));
    }

    EXPECT_FALSE(Library::isAudioExist(QStringLiteral("123")));
    // The same path is tried in three states: absent, present but empty, and with content. Only
    // the last is a clip.
    writeFile(voiceFolder() + QStringLiteral("/123.caf"), QByteArray());
    EXPECT_FALSE(Library::isAudioExist(QStringLiteral("123"))) << "an empty file is no clip";
    writeFile(voiceFolder() + QStringLiteral("/123.caf"), "caff");
    EXPECT_TRUE(Library::isAudioExist(QStringLiteral("123")));
}

TEST_F(JurvanSDLibraryAudioTest, ADownloadAsksForTheMp3AndLandsWholeUnderTheClipsName)
{
    signIn(QStringLiteral("aming"));
    Download download;
    const auto operation = Library::getAudioWithId(QStringLiteral("9302"), download.block());
    ASSERT_TRUE(operation);
    ASSERT_TRUE(download.waitForCall());

    EXPECT_FALSE(download.error);
    EXPECT_EQ(download.operation, operation);
    EXPECT_TRUE(download.onMainThread);
    const auto request = lastTo(QStringLiteral("/api/audio"));
    EXPECT_EQ(request.method, QStringLiteral("GET"));
    // The clip is requested as MP3, yet the file it lands in keeps the .caf ending under which
    // clips are looked up.
    EXPECT_EQ(parametersOf(request), (communitytest::Pairs{{"audioId", "9302"}, {"type", "mp3"}}));
    EXPECT_EQ(request.header("token"), context->tokenValue.toUtf8());
    // With "identity" the server is asked not to compress the body.
    EXPECT_EQ(request.header("Accept-Encoding"), QByteArray("identity"));
    const QByteArray expected = sample::VoiceClipService::silentMp3(87);
    EXPECT_EQ(contentsOf(voiceFolder() + QStringLiteral("/9302.caf")), expected);
    EXPECT_TRUE(Library::isAudioExist(QStringLiteral("9302")));
    // One name in the folder means that nothing temporary stayed behind next to the finished clip.
    EXPECT_EQ(filesInVoiceFolder(), QStringList{QStringLiteral("9302.caf")});
}

TEST_F(JurvanSDLibraryAudioTest, AFailedDownloadLeavesNoFileAndNoPartOfOne)
{
    struct Case
    {
        const char *name;
        QString clipId;
        std::optional<Fault> fault;
        int code;
    };
    const QList<Case> cases{
        {"unknown clip (404)", QStringLiteral("4040"), std::nullopt, WelmURLError::BadServerResponse},
        {"server error", QStringLiteral("9301"), Fault::of(Fault::Kind::ServerError), WelmURLError::BadServerResponse},
        {"dropped connection", QStringLiteral("9301"), Fault::of(Fault::Kind::DropConnection),
         WelmURLError::NetworkConnectionLost},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A fault stays set until it is cleared, so the one from the round before must go first.
        server.faults().clearAll();
        if (testCase.fault)
            server.faults().inject(QStringLiteral("/api/audio"), *testCase.fault);
        Download download;
        Library::getAudioWithId(testCase.clipId, download.block());
        ASSERT_TRUE(download.waitForCall());
        ASSERT_TRUE(download.error);
        EXPECT_EQ(download.error->code(), testCase.code);
        // A failed download hands over no operation, only the error, so a completion must check
        // before it uses it.
        EXPECT_FALSE(download.operation);
        EXPECT_TRUE(filesInVoiceFolder().isEmpty());
        EXPECT_FALSE(Library::isAudioExist(testCase.clipId));
    }
}

TEST_F(JurvanSDLibraryAudioTest, AFailedDownloadKeepsTheEarlierFile)
{
    const QString path = voiceFolder() + QStringLiteral("/9301.caf");
    // The text stands in for an older clip. It must survive unchanged, so neither the failed
    // download nor the body of the error reply may end up in its place.
    writeFile(path, "the earlier clip");
    server.faults().inject(QStringLiteral("/api/audio"), Fault::of(Fault::Kind::ServerError));
    Download download;
    Library::getAudioWithId(QStringLiteral("9301"), download.block());
    ASSERT_TRUE(download.waitForCall());

    EXPECT_TRUE(download.error);
    EXPECT_EQ(contentsOf(path), QByteArray("the earlier clip"));
    EXPECT_EQ(filesInVoiceFolder(), QStringList{QStringLiteral("9301.caf")});
}

TEST_F(JurvanSDLibraryAudioTest, ACancelledDownloadAnswersOnceAndWritesNothing)
{
    // The delay makes sure that the cancel comes before the reply; without it the download might
    // finish first.
    server.faults().inject(QStringLiteral("/api/audio"), Fault::delayed(std::chrono::milliseconds(500)));
    Download download;
    Library::getAudioWithId(QStringLiteral("9301"), download.block())->cancel();
    ASSERT_TRUE(download.waitForCall());
    // The completion has run once by now. Letting the posted tasks run as well gives a second call
    // the chance to happen before the count is checked.
    waitForPostedTasks();

    EXPECT_EQ(download.calls, 1);
    ASSERT_TRUE(download.error);
    EXPECT_TRUE(WelmURLError::isCancellation(*download.error));
    EXPECT_TRUE(filesInVoiceFolder().isEmpty());
}

TEST_F(JurvanSDLibraryAudioTest, AnIdThatCannotNameAFileIsNeverRequested)
{
    Download download;
    // Nothing is returned to cancel, but the completion still comes. It has not run when the call
    // returns, so a caller sees the same order as with a real request.
    EXPECT_EQ(Library::getAudioWithId(QStringLiteral("../../secrets"), download.block()), nullptr);
    EXPECT_EQ(download.calls, 0);
    ASSERT_TRUE(download.waitForCall());
    waitForPostedTasks();
    EXPECT_EQ(download.calls, 1);
    EXPECT_EQ(download.error->code(), 10002);
    EXPECT_TRUE(server.requests().all().isEmpty());
}

TEST_F(JurvanSDLibraryAudioTest, VoiceCommentsTravelAsFormFieldsAndOneIlbcPart)
{
    signIn(QStringLiteral("aming"));
    const QUrl file = QUrl::fromLocalFile(recording);
    const QString post = QStringLiteral("POST");
    // Makes a completion that ignores its arguments and only counts. The counter is held by
    // reference and belongs to whoever runs the case.
    const auto upload = [](int &n) { return [&n](const auto &, const QString &, const auto &) { ++n; }; };
    expectRequests({
        {"article comment, no comment replied to",
         [&](int &n) {
             // The arguments after the file are its name, the length, the article and the comment
             // replied to. With a null comment id the form still has the field, with the value
             // "0".
             Library::uploadAudioCommentURL(file, QStringLiteral("v-1.caf"), QStringLiteral("52"),
                                            QStringLiteral("3001"), QString(), upload(n));
         },
         post,
         "/api/audio/upload",
         {{"articleId", "3001"}, {"commentId", "0"}, {"len", "52"}, {"type", "1"}}},
        {"shop comment answering a comment",
         [&](int &n) {
             // A shop travels in the same "articleId" field as an article; the type, 2 and not 1,
             // is what tells them apart.
             Library::uploadShopAudioCommentURL(file, QStringLiteral("v-2.caf"), QStringLiteral("31"),
                                                QStringLiteral("61"), QStringLiteral("7003"), upload(n));
         },
         post,
         "/api/audio/upload",
         {{"articleId", "61"}, {"commentId", "7003"}, {"len", "31"}, {"type", "2"}}},
    });
    // The last upload is the second case, so the part carries the name v-2.caf given in that call
    // and not the name of the recording on disk.
    const auto request = lastTo(QStringLiteral("/api/audio/upload"));
    const auto part = request.part(QStringLiteral("data"));
    ASSERT_TRUE(part);
    EXPECT_EQ(part->fileName, QStringLiteral("v-2.caf"));
    EXPECT_EQ(part->contentType, QStringLiteral("audio/ilbc"));
    EXPECT_EQ(part->data, contentsOf(recording));
}

TEST_F(JurvanSDLibraryAudioTest, AnAcceptedUploadIsTheNewCommentAndItsClipCanBeFetched)
{
    signIn(QStringLiteral("aming"));
    AudioUpload upload;
    Library::uploadAudioCommentURL(QUrl::fromLocalFile(recording), QStringLiteral("v.caf"), QStringLiteral("40"),
                                   QStringLiteral("3001"), QString(), upload.block());
    ASSERT_TRUE(upload.waitForCall());
    ASSERT_TRUE(upload.comment);
    EXPECT_TRUE(upload.comment->isAudio);
    EXPECT_EQ(upload.comment->commentUserId, QStringLiteral("2001"));
    // The length goes out in tenths of a second: "40" is read back as 4.0 seconds.
    EXPECT_DOUBLE_EQ(upload.comment->duration, 4.0);
    EXPECT_TRUE(upload.message.isNull());

    Download download;
    // The id from the reply is enough to fetch the clip, which shows that the server stored it
    // under the new comment.
    Library::getAudioWithId(upload.comment->commentId, download.block());
    ASSERT_TRUE(download.waitForCall());
    EXPECT_FALSE(download.error);
    EXPECT_TRUE(Library::isAudioExist(upload.comment->commentId));
}

TEST_F(JurvanSDLibraryAudioTest, UploadRepliesBecomeACommentOrATextToShow)
{
    struct Case
    {
        QByteArray reply;
        QString commentId; // null: no comment
        QString message;
    };
    const QString retry = QStringLiteral("评论失败请重试");
    // A code of 0, as number or text, or no code at all, accepts the upload if there is an id. Any
    // other code shows the server's message, or the retry text if it sent none. An empty object
    // and an array show the retry text too, even though the array holds an id.
    const QList<Case> cases{
        {R"({"code": 0, "id": 9400, "type": 1})", QStringLiteral("9400"), QString()},
        {R"({"id": 9401})", QStringLiteral("9401"), QString()},
        {R"({"code": "0", "id": 9402})", QStringLiteral("9402"), QString()},
        {R"({"code": 5, "message": "录音太短"})", QString(), QStringLiteral("录音太短")},
        {R"({"code": "5", "message": "录音太短"})", QString(), QStringLiteral("录音太短")},
        {R"({"code": 5})", QString(), retry},
        {R"({})", QString(), retry},
        {R"([{"id": 9403}])", QString(), retry},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.reply.toStdString());
        // Each round has a server of its own with one canned reply, and the client is pointed at
        // it after it has started.
        apitest::RouteFolder routes({{QStringLiteral("api/audio/upload"), R"({"reply": )" + testCase.reply + "}"}});
        LocalServer other(routes.path());
        JurvanHttpClient::setAPIHost(other.host());
        AudioUpload upload;
        Library::uploadAudioCommentURL(QUrl::fromLocalFile(recording), QStringLiteral("v.caf"), QStringLiteral("40"),
                                       QStringLiteral("3001"), QString(), upload.block());
        ASSERT_TRUE(upload.waitForCall());
        // A refusal arrives in a valid reply, so it is told by the text and not as an error.
        EXPECT_FALSE(upload.error);
        EXPECT_EQ(upload.comment ? upload.comment->commentId : QString(), testCase.commentId);
        EXPECT_EQ(upload.message, testCase.message);
        // This round's server is about to go, so connections kept to it are dropped before the
        // next one starts.
        JurvanHttpClient::sharedClient().clearConnectionCache();
    }
}

TEST_F(JurvanSDLibraryAudioTest, UploadsWithoutTheirFileOrRequiredFieldsSendNothing)
{
    AudioUpload unreadable, noArticle, noDuration;
    // A file that cannot be read is reported through the completion, and the call still returns an
    // operation. The two calls below lack a required field and return null.
    ASSERT_TRUE(Library::uploadAudioCommentURL(QUrl::fromLocalFile(dataRoot.path() + QStringLiteral("/gone.caf")),
                                               QStringLiteral("v.caf"), QStringLiteral("40"), QStringLiteral("3001"),
                                               QString(), unreadable.block()));
    EXPECT_EQ(Library::uploadAudioCommentURL(QUrl::fromLocalFile(recording), QStringLiteral("v.caf"),
                                             QStringLiteral("40"), QString(), QString(), noArticle.block()),
              nullptr);
    // Only the length is missing here; the absent comment id alone would be accepted, as an upload
    // that replies to nobody.
    EXPECT_EQ(Library::uploadShopAudioCommentURL(QUrl::fromLocalFile(recording), QStringLiteral("v.caf"), QString(),
                                                 QStringLiteral("61"), QString(), noDuration.block()),
              nullptr);
    ASSERT_TRUE(waitUntil([&] { return unreadable.calls && noArticle.calls && noDuration.calls; }));
    waitForPostedTasks();

    EXPECT_EQ(unreadable.error->localizedDescription(), QStringLiteral("Read audio file error!"));
    EXPECT_EQ(noArticle.error->code(), 10002);
    EXPECT_EQ(noDuration.error->code(), 10002);
    // Each count is at least 1 after the wait, so a sum of 3 means that each completion ran
    // exactly once.
    EXPECT_EQ(unreadable.calls + noArticle.calls + noDuration.calls, 3);
    EXPECT_TRUE(server.requests().all().isEmpty());
}

TEST_F(JurvanSDLibraryAudioTest, UploadTransportFailureIsReportedAsTheError)
{
    server.faults().inject(QStringLiteral("/api/audio/upload"), Fault::of(Fault::Kind::ServerError));
    AudioUpload upload;
    Library::uploadAudioCommentURL(QUrl::fromLocalFile(recording), QStringLiteral("v.caf"), QStringLiteral("40"),
                                   QStringLiteral("3001"), QString(), upload.block());
    ASSERT_TRUE(upload.waitForCall());
    // A server error fills only the error: no comment, and a null text, so a caller has to look at
    // the error to notice the failure.
    EXPECT_FALSE(upload.comment);
    EXPECT_TRUE(upload.message.isNull());
    EXPECT_EQ(upload.error->code(), -1011);
}

} // namespace
