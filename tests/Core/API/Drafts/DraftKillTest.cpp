#include "Core/API/ApiTestSupport.h"
#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Community/JurvanSDLibraryDrafts.h"
#include "Core/API/Drafts/DraftBox.h"
#include "Core/API/Drafts/DraftPostNotifications.h"
#include "Core/API/Drafts/DraftPostStatus.h"
#include "Core/API/Drafts/NewDraftPostManager.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Application/WelmAppClientContext.h"
#include "Core/API/Drafts/JurvanDraftUploadTask.h"
#include "Core/API/Uploads/QNImageUploadService.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanDraft.h"
#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/Support/CodingList.h"
#include "Core/API/Feeds/JurvanSDLibraryPosts.h"
#include "sample/ReplyHold.h"
#include "Core/Model/Support/DraftFolder.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/ArchiveWriteQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/UserDefaults.h"
#include "support/CopyTally.h"
#include "support/LocalServer.h"
#include "support/WaitUntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <random>
#include <unistd.h>

// A child process sends posts of four pictures while the parent kills it at random moments it reports and
// starts it again on the same data folder: no post may reach the server twice, and every post
// that did not reach it must still be in the drafts box with all its pictures.
namespace {

const char *const rootVariable = "POSTING_KILL_ROOT";
const QString appId = QStringLiteral("12");
constexpr int photoCount = 4;

QString environment(const char *name)
{
    return qEnvironmentVariable(name);
}

// The child's side: the application's own road from the editor's hand-over to the server.
void setUpChild()
{
    pf::AppFolders::setDataRoot(environment(rootVariable));
    WelmAppInfoManager::defaultManager().setAppId(appId);
    WelmClientContext::install(std::make_shared<WelmAppClientContext>());
    JurvanHttpClient::setAPIHost(environment("POSTING_KILL_HOST"));
    auto user = std::make_shared<JurvanUser>();
    user->userId = QStringLiteral("2001");
    JurvanSDLibraryAccount::setCurrentUser(user, false);
    JurvanSDLibraryAccount::setToken(environment("POSTING_KILL_TOKEN"));
}

// The launch as the application makes it, then "重新发送" of every draft left in the box, as the
// user does it; the titles left after that are reported.
void launchAndResend(NewDraftPostManager &queue)
{
    EXPECT_TRUE(waitUntil([&queue] { return !queue.isLookingForEarlierPosts(); }, 20000));
    const auto left = queue.allDrafts();
    for (const auto &draft : left)
        queue.addDraft(draft);
    EXPECT_TRUE(waitUntil([&left] {
        return std::all_of(left.cbegin(), left.cend(), [](const auto &draft) {
            return draft->postStatus != DraftPostStatus::Uploading && draft->postStatus != DraftPostStatus::Waiting;
        });
    }, 20000));
    for (const auto &draft : queue.allDrafts())
        std::printf("LEFT %s %d\n", qPrintable(draft->content), int(draft->postStatus));
}

// A forum post of two pictures, its content the title.
std::shared_ptr<JurvanDraft> forumPostDraft(const QString &title)
{
    auto draft = std::make_shared<JurvanDraft>();
    draft->draftType = JurvanDraft::Post;
    draft->content = title;
    QList<std::shared_ptr<JurvanDraftImage>> images;
    for (int i = 0; i < 2; ++i)
        images.append(JurvanDraftImage::withImageFile(QDir(environment("POSTING_KILL_PHOTOS")).filePath(QStringLiteral("p%1.jpg").arg(i))));
    draft->images = images;
    return draft;
}

// Tells the parent a moment it may kill the child at: the start, the hand-over, each change of
// the draft's progress. The parent counts moments, so a kill lands at the same point of the road
// however slowly the machine runs.
void reportMoment(const char *moment)
{
    std::printf("MOMENT %s\n", moment);
    std::fflush(stdout);
}

void settle()
{
    processEventsFor(150);
    pf::ArchiveWriteQueue::waitForDone();
}

TEST(DraftKillChild, Run)
{
    if (environment(rootVariable).isEmpty())
        GTEST_SKIP() << "run by DraftKillTest only";
    setUpChild();
    QNImageUploadService uploads(QUrl(environment("POSTING_KILL_UPLOAD")));
    JurvanDraftUploadTask::setImageUploadService(&uploads);
    NewDraftPostManager &queue = NewDraftPostManager::manager();
    queue.setReachabilityCheck([] { return true; });
    queue.start();
    queue.resume();
    QObject observer;
    pf::NotificationCenter::defaultCenter().addObserver(&observer, DraftProgressChangedNotification,
                                                        [](const pf::Notification &) { reportMoment("progress"); });
    reportMoment("started");
    if (environment("POSTING_KILL_RESEND") == QStringLiteral("1")) {
        launchAndResend(queue);
        settle();
        return;
    }
    const QString post = environment("POSTING_KILL_POST");
    if (!post.isEmpty()) {
        auto draft = forumPostDraft(post);
        DraftBox::fileDraft(draft);
        queue.addDraft(draft);
        waitUntil([&draft] { return draft->postStatus >= DraftPostStatus::Published; }, 20000);
        settle();
        return;
    }
    const QString title = environment("POSTING_KILL_TITLE");
    if (title.isEmpty()) {
        settle();
        return;
    }
    auto draft = std::make_shared<JurvanDraft>();
    draft->draftType = JurvanDraft::Article;
    draft->title = title;
    draft->content = QStringLiteral("kill test");
    draft->clipId = QStringLiteral("101");
    QList<std::shared_ptr<JurvanDraftImage>> images;
    for (int i = 0; i < photoCount; ++i)
        images.append(JurvanDraftImage::withImageFile(QDir(environment("POSTING_KILL_PHOTOS")).filePath(QStringLiteral("p%1.jpg").arg(i))));
    draft->images = images;
    DraftBox::fileDraft(draft);
    reportMoment("filed");
    queue.addDraft(draft);
    waitUntil([&draft] { return draft->postStatus >= DraftPostStatus::Published; }, 10000);
    settle();
}

class DraftKillTest : public ::testing::Test
{
protected:
    DraftKillTest()
    {
        for (int i = 0; i < photoCount; ++i) {
            QImage photo(800, 600, QImage::Format_RGB32);
            photo.fill(QColor(60 * i, 90, 160));
            photo.save(photos.filePath(QStringLiteral("p%1.jpg").arg(i)));
        }
        server.faults().inject(QStringLiteral("/"), sample::Fault::delayed(std::chrono::milliseconds(25)));
        server.faults().inject(QStringLiteral("/api/clip/post"), sample::Fault::delayed(std::chrono::milliseconds(60)));
        token = apitest::signInReply(server, QStringLiteral("aming")).value(QStringLiteral("token")).toString();
    }

    // Where a kill lands: once the child has reported this many moments, and this much later.
    struct KillPoint
    {
        int moments;
        int laterMs;
    };

    // Runs the child; kills it at the point (none: lets it end). Answers whether the child had
    // handed its draft over.
    bool runChild(const QString &title, std::optional<KillPoint> kill)
    {
        std::function<bool(const QByteArray &, QProcess &)> killWhen;
        if (kill)
            killWhen = [moments = kill->moments](const QByteArray &output, QProcess &) { return output.count("MOMENT ") >= moments; };
        return runChild({{"POSTING_KILL_TITLE", title}}, killWhen, kill ? kill->laterMs : 0).contains("MOMENT filed");
    }

    // Runs the child with the settings; once `killWhen` holds (checked as it writes), waits
    // `laterMs` and kills it. Answers what the child wrote.
    QByteArray runChild(const QMap<QString, QString> &settings,
                        const std::function<bool(const QByteArray &output, QProcess &child)> &killWhen, int laterMs = 0)
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(rootVariable), data.path());
        env.insert(QStringLiteral("POSTING_KILL_HOST"), server.host());
        env.insert(QStringLiteral("POSTING_KILL_UPLOAD"), server.baseUrl() + QStringLiteral("/"));
        env.insert(QStringLiteral("POSTING_KILL_TOKEN"), token);
        env.insert(QStringLiteral("POSTING_KILL_PHOTOS"), photos.path());
        for (auto setting = settings.cbegin(); setting != settings.cend(); ++setting)
            env.insert(setting.key(), setting.value());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // A sharded run of this program must not shard the child's one test away.
        for (const char *sharding : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"})
            env.remove(QString::fromLatin1(sharding));
        // A killed child cannot remove its temporary folders: they go with this one.
        env.insert(QStringLiteral("TMPDIR"), childTemp.path());
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=DraftKillChild.Run")});
        EXPECT_TRUE(child.waitForStarted());
        QByteArray output;
        const auto ended = [&child, &output] {
            output += child.readAllStandardOutput();
            return child.state() == QProcess::NotRunning;
        };
        if (killWhen) {
            waitUntil([&] { return ended() || killWhen(output, child); }, 30000);
            waitUntil(ended, laterMs);
            child.kill();
        }
        // A whole child (start-up, a publication of up to 10 s, settling) on a loaded machine.
        EXPECT_TRUE(waitUntil(ended, 60000));
        return output;
    }

    qsizetype recordsOf(const QString &title)
    {
        qsizetype count = 0;
        for (const auto &request : server.requests().to(QStringLiteral("/api/clip/post"))) {
            for (const auto &field : request.form)
                count += field.first == QStringLiteral("title") && field.second == title;
        }
        return count;
    }

    // The drafts the child's data folder holds now.
    QList<std::shared_ptr<JurvanDraft>> storedDrafts()
    {
        const QString previous = pf::AppFolders::dataRoot();
        pf::AppFolders::setDataRoot(data.path());
        WelmAppInfoManager::defaultManager().setAppId(appId);
        auto drafts = JurvanSDLibraryDrafts::localDraftsWithName(JurvanSDLibraryDrafts::ArticleDraftsName);
        for (const auto &draft : drafts) {
            for (const auto &image : draft->images.value_or(QList<std::shared_ptr<JurvanDraftImage>>()))
                pictureKept[draft->title].append(!image->imageId.isEmpty() || !DraftFolder::imageWithLocalName(image->localImagePath()).isNull()
                                                 || (image->assetURL().isLocalFile() && QFile::exists(image->assetURL().toLocalFile())));
        }
        pf::AppFolders::setDataRoot(previous);
        return drafts;
    }

    bool received(const QString &text)
    {
        const auto requests = server.requests().to(forumPostPath);
        return std::any_of(requests.cbegin(), requests.cend(),
                           [&](const auto &request) { return request.param(QStringLiteral("text")) == text; });
    }

    // The copies of the text among the user's newest forum posts.
    int copiesOnServer(const QString &text)
    {
        apitest::ScopedClientContext context;
        context->appIdValue = appId;
        context->tokenValue = token;
        JurvanHttpClient::setAPIHost(server.host());
        int copies = -1;
        JurvanSDLibraryPosts::getContribByMeWithOffset({}, {}, [&](const QVariantMap &result) {
            copies = 0;
            for (const auto &post : CodingList::fromVariant<JurvanPost>(result.value(QStringLiteral("data")))
                                        .value_or(QList<std::shared_ptr<JurvanPost>>()))
                copies += post->postText == text;
        });
        EXPECT_TRUE(waitUntil([&] { return copies >= 0; }));
        JurvanHttpClient::sharedClient().clearConnectionCache();
        return copies;
    }

    static inline const QString forumPostPath = QStringLiteral("/api/contrib/post");

    LocalServer server;
    QTemporaryDir data;
    QTemporaryDir photos;
    QTemporaryDir childTemp;
    QString token;
    QHash<QString, QList<bool>> pictureKept;
};

TEST_F(DraftKillTest, PostsSurviveAKillAtAnyMoment)
{
    std::mt19937 random(20261213);
    // From the start to the publication: the start, the hand-over, then about eight changes of progress
    // (the status, each picture, the record request).
    std::uniform_int_distribution<int> moment(1, 10);
    std::uniform_int_distribution<int> later(0, 30);
    QStringList handedOver;
    for (int round = 0; round < 20; ++round) {
        const QString title = QStringLiteral("kill-%1").arg(round);
        if (runChild(title, KillPoint{moment(random), later(random)}))
            handedOver.append(title);
        runChild(QString(), std::nullopt);
    }
    EXPECT_GE(handedOver.size(), 10) << "most rounds reach the hand-over";

    const auto drafts = storedDrafts();
    QStringList kept;
    for (const auto &draft : drafts)
        kept.append(draft->title);
    for (const QString &title : handedOver) {
        EXPECT_LE(recordsOf(title), 1) << title.toStdString();
        if (recordsOf(title) == 0) {
            EXPECT_TRUE(kept.contains(title)) << title.toStdString() << " was lost";
            EXPECT_EQ(pictureKept.value(title), QList<bool>(photoCount, true)) << title.toStdString() << " kept all its pictures";
        }
    }
}

// Where the parent kills the child that sends a forum post, and what the server does with it.
enum class ReceiptMoment {
    Received,          // as the server receives the request; it stores it after the kill
    ReceivedNotStored, // as the server receives the request; it fails and stores nothing
    StoredReplyUnread, // the server stored it; its reply waits unread as the child dies
};

TEST_F(DraftKillTest, AKillAtTheServersReceiptNeitherDoublesNorLosesThePost)
{
    const std::pair<const char *, ReceiptMoment> moments[] = {
        {"received", ReceiptMoment::Received},
        {"received, never stored", ReceiptMoment::ReceivedNotStored},
        {"stored, its reply unread", ReceiptMoment::StoredReplyUnread},
    };
    CopyTally tally;
    int round = 0;
    for (int repeat = 0; repeat < 2; ++repeat) {
        for (const auto &entry : moments) {
            const ReceiptMoment moment = entry.second;
            const QString text = QStringLiteral("receipt-%1").arg(round++);
            SCOPED_TRACE((text + u' ' + QString::fromUtf8(entry.first)).toStdString());
            std::optional<sample::ReplyHold> holding;
            if (moment == ReceiptMoment::ReceivedNotStored) {
                // Taken as the request arrives; the worker ends it unstored only as the server stops.
                sample::Fault failing = sample::Fault::of(sample::Fault::Kind::DropConnection).limitedTo(1);
                failing.delay = std::chrono::minutes(10);
                server.faults().inject(forumPostPath, failing);
            } else {
                holding.emplace(server, forumPostPath);
            }
            runChild({{"POSTING_KILL_POST", text}}, [&, moment](const QByteArray &, QProcess &child) {
                if (!received(text))
                    return false;
                if (moment == ReceiptMoment::StoredReplyUnread) {
                    ::kill(pid_t(child.processId()), SIGSTOP);
                    holding->release();
                    EXPECT_TRUE(waitUntil([&] { return copiesOnServer(text) == 1; })) << "stored, then killed";
                }
                return true;
            });
            if (holding) {
                holding->release();
                ASSERT_TRUE(waitUntil([&] { return copiesOnServer(text) == 1; })) << "the server stores it";
            }
            server.faults().clear(forumPostPath);

            const QByteArray relaunched = runChild(QMap<QString, QString>{{"POSTING_KILL_RESEND", "1"}}, nullptr);
            EXPECT_FALSE(relaunched.contains("LEFT " + text.toUtf8())) << "sent or found, it left the box";
            tally.count(text, copiesOnServer(text));
        }
    }
    EXPECT_EQ(tally.doubled(), QStringList()) << "doubled";
    EXPECT_EQ(tally.lost(), QStringList()) << "lost";
}

} // namespace
