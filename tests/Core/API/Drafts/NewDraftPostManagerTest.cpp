/*
 * Follows drafts through the sending queue on a local sample server, from filing in DraftBox over
 * addDraft() to a closing status. The tests compare places that have to agree: the draft's
 * postStatus, the posted notifications, the queue's own lists and the lists kept in the store.
 * Store writes run in the background, so reads wait for the write queue first. Delayed replies
 * hold a request open while a test pauses the queue or adds a draft again, and reachability is a
 * flag owned by the fixture.
 */
#include "Core/API/Drafts/DraftsTestSupport.h"

#include "Core/API/Community/JurvanSDLibraryDrafts.h"
#include "Core/API/Drafts/DraftBox.h"
#include "Core/API/Drafts/DraftPostNotifications.h"
#include "Core/API/Drafts/DraftPostStatus.h"
#include "Core/API/Drafts/NewDraftPostManager.h"
#include "Core/Model/JurvanDraftImage.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Platform/Foundation/ArchiveWriteQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "support/WaitUntil.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <gtest/gtest.h>

namespace {

using namespace draftstest;
using sample::Fault;

const QStringList queueReports{DraftPostFinishedNotification, DraftPostFailedNotification,
                               DraftPostManagerNetworkFailedNotification, DraftProgressChangedNotification};

class NewDraftPostManagerTest : public DraftsApiTest
{
protected:
    // The check reads the flag each time it is called, so a test can cut the network after the
    // queue has been built.
    NewDraftPostManagerTest() { queue.setReachabilityCheck([this] { return reachable; }); }

    bool waitForEnd(const std::shared_ptr<JurvanDraft> &draft)
    {
        // Every status except Uploading and Waiting counts as an end, Paused and Kept included.
        // Call it after addDraft() has moved the draft on, or it returns true at once.
        return waitUntil([&draft] {
            return draft->postStatus != DraftPostStatus::Uploading && draft->postStatus != DraftPostStatus::Waiting;
        });
    }
    // The drafts the store holds for a kind, as a new process would read them.
    static QStringList storedIds(const QString &listName)
    {
        // Without this wait the read could overtake a write that is still queued and return the
        // older list.
        pf::ArchiveWriteQueue::waitForDone();
        QStringList ids;
        for (const auto &draft : JurvanSDLibraryDrafts::localDraftsWithName(listName))
            ids.append(draft->draftId());
        return ids;
    }
    qsizetype recordsTo(const QString &path) { return server.requests().to(path).size(); }

    bool reachable = true;
    NewDraftPostManager queue;
    NotificationLog log{queueReports};
};

struct DraftReplyCase
{
    const char *reply;
    bool published;
    QString message;
};

TEST(NewDraftPostManagerReplies, OnlyAnExplicitSuccessPublishes)
{
    // A code decides before a result does: code 0 publishes even beside result 3, and the text "0"
    // counts as zero. Code 1 also publishes, with a message that the draft is being reviewed.
    // Result 0 is enough when there is no code, but result 2, a bare message, the fraction 0.5 and
    // an array are not. The message of -3 ends in the code itself, and a refusal without a known
    // text leaves the message empty.
    const QList<DraftReplyCase> cases{
        {R"({"code":0})", true, QStringLiteral("发布成功")},
        {R"({"code":"0","result":3})", true, QStringLiteral("发布成功")},
        {R"({"code":1})", true, QStringLiteral("已投稿，审核中...")},
        {R"({"code":2})", false, QString()},
        {R"({"code":-3})", false, QStringLiteral("发布失败，请检查您有此栏目的投稿权限(-3)")},
        {R"({"result":0})", true, QStringLiteral("发布成功")},
        // A refusal that carries no code is not taken as published.
        {R"({"result":2,"message":"内容不能为空"})", false, QString()},
        {R"({"message":"x"})", false, QString()},
        {R"({"code":0.5})", false, QString()},
        {R"([0])", false, QString()},
    };
    for (const DraftReplyCase &c : cases) {
        const QJsonDocument document = QJsonDocument::fromJson(c.reply);
        // object() of a document that holds an array is an empty object, so the array case needs
        // its own branch to reach outcomeOfReply() as an array.
        const QJsonValue reply = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
        const auto outcome = NewDraftPostManager::outcomeOfReply(reply);
        EXPECT_EQ(outcome.published, c.published) << c.reply;
        EXPECT_EQ(outcome.message, c.message) << c.reply;
    }
}

TEST_F(NewDraftPostManagerTest, APublishedDraftLeavesEveryListAndTheStoreWithProgressInSteps)
{
    auto draft = this->draft(JurvanDraft::Contribute, {QString(), QString(), QString()});
    DraftBox::fileDraft(draft);
    // Shows that the draft is in the store beforehand, so that the empty list at the end proves a
    // removal.
    EXPECT_EQ(storedIds(JurvanSDLibraryDrafts::AllDraftsName), QStringList{draft->draftId()});
    QList<double> progress;
    QObject watch;
    pf::NotificationCenter::defaultCenter().addObserver(&watch, DraftProgressChangedNotification,
                                                        [&](const pf::Notification &) { progress.append(draft->progress); });

    queue.addDraft(draft);
    ASSERT_TRUE(waitForEnd(draft));

    EXPECT_EQ(draft->postStatus, DraftPostStatus::Published);
    EXPECT_EQ(draft->progress, 1.0);
    // Three pictures and one record make four steps of 0.25. The last step sets progress to 1.0
    // without a progress report, as the finished report takes its place. Quarters are exact in
    // binary, so comparing the doubles directly works.
    EXPECT_EQ(progress, (QList<double>{0, 0.25, 0.5, 0.75}));
    ASSERT_EQ(log.count(DraftPostFinishedNotification), 1);
    EXPECT_EQ(log.entries.last().userInfo.value(DraftPostManagerErrorMessageUserInfoKey).toString(), QStringLiteral("发布成功"));
    EXPECT_TRUE(queue.allDrafts().isEmpty());
    EXPECT_TRUE(storedIds(JurvanSDLibraryDrafts::AllDraftsName).isEmpty());
    EXPECT_TRUE(queue.runningList().isEmpty());
}

TEST_F(NewDraftPostManagerTest, ARefusedDraftStaysInItsListWithTheServersReason)
{
    auto draft = this->draft(JurvanDraft::PostToArticle);
    draft->clipId = QStringLiteral("999"); // no such column: the server refuses with code -1
    DraftBox::fileDraft(draft);

    queue.addDraft(draft);
    ASSERT_TRUE(waitForEnd(draft));

    EXPECT_EQ(draft->postStatus, DraftPostStatus::Refused);
    ASSERT_EQ(log.count(DraftPostFailedNotification), 1);
    EXPECT_EQ(log.entries.last().userInfo.value(DraftPostManagerErrorMessageUserInfoKey).toString(),
              QStringLiteral("发布失败，请检查您有此栏目的投稿权限(-1)"));
    // A refusal leaves the stored draft where it was filed; drafts of the PostToArticle kind are
    // found under the confirm list.
    EXPECT_EQ(storedIds(JurvanSDLibraryDrafts::ConfirmDraftsName), QStringList{draft->draftId()});
}

TEST_F(NewDraftPostManagerTest, WithoutNetworkNothingIsQueuedAndTheUserIsToldOnce)
{
    reachable = false;
    auto draft = this->draft(JurvanDraft::Post);
    // Gives the draft a known status, so the check below can show that addDraft() left it
    // untouched.
    draft->postStatus = DraftPostStatus::Kept;

    queue.addDraft(draft);

    // The exact list also rules out a progress or failure report next to the network one.
    EXPECT_EQ(log.names(), QStringList{DraftPostManagerNetworkFailedNotification});
    EXPECT_EQ(draft->postStatus, DraftPostStatus::Kept);
    EXPECT_TRUE(queue.runningList().isEmpty());
}

TEST_F(NewDraftPostManagerTest, ResendWhileSendingOrWaitingSendsNothingMore)
{
    // Holds the first draft in flight while the same draft is added again and the second one has
    // to wait.
    server.faults().inject(QStringLiteral("/api/contrib/post"), Fault::delayed(std::chrono::milliseconds(300)));
    auto sending = this->draft(JurvanDraft::Post);
    queue.addDraft(sending);
    queue.addDraft(sending);
    // Lowered once the first draft is already being sent, so the next one finds no free place and
    // stays Waiting.
    queue.setMaxConcurrentDraftCount(1);
    auto waiting = this->draft(JurvanDraft::Post);
    queue.addDraft(waiting);
    queue.addDraft(waiting);
    EXPECT_EQ(waiting->postStatus, DraftPostStatus::Waiting);
    EXPECT_EQ(queue.drafts().size(), 1);

    ASSERT_TRUE(waitForEnd(sending));
    ASSERT_TRUE(waitForEnd(waiting));
    // Four calls of addDraft() for two drafts end in two record requests.
    EXPECT_EQ(recordsTo(QStringLiteral("/api/contrib/post")), 2);
    EXPECT_EQ(waiting->postStatus, DraftPostStatus::Published);
}

TEST_F(NewDraftPostManagerTest, GoingToTheBackgroundLeavesARecordRequestOnItsWayToEnd)
{
    // The held-back reply makes sure that pause() and resume() both come before the draft can end.
    server.faults().inject(QStringLiteral("/api/clip/post"), Fault::delayed(std::chrono::milliseconds(300)));
    auto draft = this->draft(JurvanDraft::Article);
    DraftBox::fileDraft(draft);
    queue.start();
    queue.addDraft(draft);
    ASSERT_TRUE(waitUntil([this] { return recordsTo(QStringLiteral("/api/clip/post")) == 0 && !queue.runningList().isEmpty(); }));

    queue.pause();
    queue.resume();

    ASSERT_TRUE(waitForEnd(draft));
    EXPECT_EQ(draft->postStatus, DraftPostStatus::Published);
    EXPECT_EQ(recordsTo(QStringLiteral("/api/clip/post")), 1) << "never sent again";
}

TEST_F(NewDraftPostManagerTest, PausedPictureUploadsResumeWithoutUploadingAPictureTwice)
{
    // Each picture reply is held for 200 ms. Pausing after 50 ms therefore catches the uploads
    // before they are answered, and the 300 ms of events that follow outlast the delay, so a late
    // reply would show up as a changed status.
    server.faults().inject(QStringLiteral("/"), Fault::delayed(std::chrono::milliseconds(200)));
    auto draft = this->draft(JurvanDraft::Article, {QStringLiteral("a1"), QString(), QStringLiteral("b2"), QString()});
    DraftBox::fileDraft(draft);
    queue.start();
    queue.addDraft(draft);
    processEventsFor(50);

    queue.pause();
    EXPECT_EQ(draft->postStatus, DraftPostStatus::Paused);
    processEventsFor(300);
    EXPECT_EQ(draft->postStatus, DraftPostStatus::Paused) << "a cancelled picture reports nothing";
    queue.resume();

    ASSERT_TRUE(waitForEnd(draft));
    EXPECT_EQ(draft->postStatus, DraftPostStatus::Published);
    // Two pictures lack an id, and each may be sent once before the pause and once after it: 2 x 2
    // = 4. Sending a1 or b2 again could exceed that, and their ids are checked below too.
    EXPECT_LE(pictureUploads(), 4) << "only the two pictures without an id, at most twice each";
    EXPECT_EQ(draft->images->at(0)->imageId, QStringLiteral("a1"));
    EXPECT_EQ(draft->images->at(2)->imageId, QStringLiteral("b2"));
    EXPECT_FALSE(draft->images->at(3)->imageId.isEmpty());
}

TEST_F(NewDraftPostManagerTest, ARestoredDraftThatWasSendingIsPausedAndNeverSentOnItsOwn)
{
    auto draft = this->draft(JurvanDraft::Post);
    // Files the draft in the state it would have if the process ended in the middle of sending.
    draft->postStatus = DraftPostStatus::Uploading;
    DraftBox::fileDraft(draft);
    pf::ArchiveWriteQueue::waitForDone();
    // Drops the lists in memory after the write has finished, so unarchive() has to take the draft
    // from the store and cannot find the old object.
    JurvanAppStatus::sharedInstance().postDrafts.reset();

    NewDraftPostManager restarted;
    restarted.unarchive();
    restarted.start();
    restarted.resume();
    // Gives an unwanted request time to go out before the check that none did.
    processEventsFor(100);

    const auto restored = restarted.allDrafts();
    ASSERT_EQ(restored.size(), 1);
    EXPECT_EQ(restored.first()->postStatus, DraftPostStatus::Paused);
    EXPECT_EQ(recordsTo(QStringLiteral("/api/contrib/post")), 0);

    restarted.addDraft(restored.first());
    ASSERT_TRUE(waitForEnd(restored.first()));
    EXPECT_EQ(restored.first()->postStatus, DraftPostStatus::Published) << "the user can resend it";
}

TEST_F(NewDraftPostManagerTest, AnOlderCopyNeverReplacesTheDraftTheListsHold)
{
    auto draft = this->draft(JurvanDraft::Article);
    DraftBox::fileDraft(draft);
    pf::ArchiveWriteQueue::waitForDone();
    // The write of this new status is not waited for, so loading may still meet the earlier copy
    // in the store. The object held in memory has to win either way.
    draft->postStatus = DraftPostStatus::Refused;
    DraftBox::storeDraft(draft);

    JurvanAppStatus::sharedInstance().loadAllDrafts();

    const auto held = JurvanAppStatus::sharedInstance().draftListOfType(JurvanDraft::Article);
    ASSERT_EQ(held->size(), 1);
    // Compares pointers, not contents: an equal copy would fail, because status changes made on
    // the queue's object would no longer show in the list.
    EXPECT_EQ(held->first(), draft) << "the very object the queue follows";
    DraftBox::removeDraft(draft);
    EXPECT_TRUE(storedIds(JurvanSDLibraryDrafts::ArticleDraftsName).isEmpty()) << "a deleted draft stays deleted";
}

} // namespace
