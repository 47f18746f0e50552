/*
 * Makes the record request of a draft fail once, sends the draft again, and then asks the server
 * how many copies it holds. A case files the draft in the DraftBox, injects the fault, hands the
 * draft to the queue and waits for the Failed status before it takes its road. The second test
 * covers the opposite risk: an older post with the same words must not pass for the one being
 * resent.
 */
#include "Core/API/Drafts/DraftsTestSupport.h"

#include "Core/API/Community/JurvanSDLibraryUserPoints.h"
#include "Core/API/Drafts/DraftBox.h"
#include "Core/API/Drafts/DraftPostNotifications.h"
#include "Core/API/Drafts/DraftPostStatus.h"
#include "Core/API/Drafts/NewDraftPostManager.h"
#include "Core/API/Feeds/JurvanSDLibraryPosts.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/Support/CodingList.h"
#include "Platform/Foundation/ArchiveWriteQueue.h"
#include "support/CopyTally.h"
#include "support/WaitUntil.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

// A post request that the server stored while its answer was lost (dropped, 500) or that never
// reached the store, then the draft sent again as the user does it from the drafts box, or as
// the next launch finds it: every post ends exactly once on the server, and no picture is
// uploaded twice.
namespace {

using namespace draftstest;
using FaultKind = sample::Fault::Kind;

enum class Road {
    Resend,            // "重新发送" in the drafts box, in the same process
    Launch,            // a restart: the launch looks, then the user resends what is left
    ResendLookRefused, // the first resend cannot read the own posts, the second can
};

struct LostReplyCase {
    qint32 kind;
    FaultKind fault;
    Road road;
};

const char *roadName(Road road)
{
    switch (road) {
    case Road::Resend:
        return "resend";
    case Road::Launch:
        return "launch";
    case Road::ResendLookRefused:
        return "resend, look refused once";
    }
    return "";
}

QString recordPathOf(qint32 kind)
{
    return kind == JurvanDraft::Post ? QStringLiteral("/api/contrib/post") : QStringLiteral("/api/clip/post");
}

// Path the queue reads to look for an earlier send of the kind; a fault here makes the look fail
// without touching the record request.
QString ownPostsPathOf(qint32 kind)
{
    return kind == JurvanDraft::Post ? QStringLiteral("/api/contrib/byme") : QStringLiteral("/api/user/posts");
}

class DraftLostReplyTest : public DraftsApiTest
{
protected:
    DraftLostReplyTest() { queue->setReachabilityCheck([] { return true; }); }

    // Failed counts as ended too, so a wait after a resend only means something once addDraft has
    // moved the draft out of its old Failed status.
    static bool hasEnded(const std::shared_ptr<JurvanDraft> &draft)
    {
        return draft->postStatus != DraftPostStatus::Uploading && draft->postStatus != DraftPostStatus::Waiting;
    }

    // The process ends and starts again: the lists come back from the store, a new queue starts.
    std::shared_ptr<JurvanDraft> relaunch(const std::shared_ptr<JurvanDraft> &draft)
    {
        // Writes still queued must reach the store before the lists are emptied, or unarchive
        // would read back an older state.
        pf::ArchiveWriteQueue::waitForDone();
        auto &status = JurvanAppStatus::sharedInstance();
        for (auto *list : {&status.allDrafts, &status.articleDrafts, &status.postDrafts, &status.zonePostDrafts,
                           &status.confirmDrafts})
            list->reset();
        queue = std::make_unique<NewDraftPostManager>();
        queue->setReachabilityCheck([] { return true; });
        queue->unarchive();
        queue->start();
        EXPECT_TRUE(waitUntil([this] { return !queue->isLookingForEarlierPosts(); }));
        // The restored draft is another object, so it is matched by value; null tells the caller
        // that the box no longer holds the draft.
        for (const auto &restored : DraftBox::allDrafts()) {
            if (*restored == *draft)
                return restored;
        }
        return nullptr;
    }

    // The copies of the text among the user's newest own posts of the kind.
    int copiesOnServer(qint32 kind, const QString &text)
    {
        int copies = 0;
        bool answered = false;
        if (kind == JurvanDraft::Post) {
            JurvanSDLibraryPosts::getContribByMeWithOffset({}, {}, [&](const QVariantMap &result) {
                for (const auto &post : CodingList::fromVariant<JurvanPost>(result.value(QStringLiteral("data"))).value_or(
                         QList<std::shared_ptr<JurvanPost>>()))
                    copies += post->postText == text;
                answered = true;
            });
        } else {
            JurvanSDLibraryUserPoints::getPostsWithUserId(
                AmingUserId, {}, 0, [&](const QJsonValue &reply, const std::optional<pf::Error> &) {
                    // A reply without an items array adds nothing, as toArray then gives an empty
                    // array. The match is by prefix, which is why the texts carry numbers of fixed
                    // width.
                    for (const QJsonValue &item : reply[QStringLiteral("items")].toArray())
                        copies += item[QStringLiteral("content")].toString().startsWith(text);
                    answered = true;
                });
        }
        EXPECT_TRUE(waitUntil([&] { return answered; }));
        return copies;
    }

    // Built after the base fixture has emptied the draft lists, and destroyed before that fixture
    // withdraws the upload service.
    std::unique_ptr<NewDraftPostManager> queue = std::make_unique<NewDraftPostManager>();
};

TEST_F(DraftLostReplyTest, ASendWhoseAnswerWasLostIsLookedForAndNeverPostedTwice)
{
    // Two kinds, four faults and three roads make 24 cases. Two of the faults store the post
    // before the answer is lost, the other two store nothing, and from either state the resend has
    // to end with one copy.
    QList<LostReplyCase> cases;
    for (const qint32 kind : {qint32(JurvanDraft::Post), qint32(JurvanDraft::Contribute)}) {
        for (const FaultKind fault : {FaultKind::StoredThenDropped, FaultKind::StoredThenServerError,
                                      FaultKind::DropConnection, FaultKind::ServerError}) {
            for (const Road road : {Road::Resend, Road::Launch, Road::ResendLookRefused})
                cases.append({kind, fault, road});
        }
    }
    CopyTally tally;
    int index = 0;
    for (const LostReplyCase &testCase : cases) {
        // Padded to three digits, as in lost-reply-001: unpadded, lost-reply-1 would also match
        // lost-reply-10 in the prefix count.
        const QString text = QStringLiteral("lost-reply-%1").arg(index++, 3, 10, QLatin1Char('0'));
        SCOPED_TRACE(QStringLiteral("%1 kind %2 fault %3 %4")
                         .arg(text)
                         .arg(testCase.kind)
                         .arg(int(testCase.fault))
                         .arg(QString::fromLatin1(roadName(testCase.road)))
                         .toStdString());
        auto draft = this->draft(testCase.kind, {QString(), QString()});
        draft->content = text;
        DraftBox::fileDraft(draft);
        const QString recordPath = recordPathOf(testCase.kind);
        // Limited to one request, so the first send fails and a later one gets through.
        server.faults().inject(recordPath, sample::Fault::of(testCase.fault).limitedTo(1));
        queue->addDraft(draft);
        ASSERT_TRUE(waitUntil([&] { return hasEnded(draft); }));
        ASSERT_EQ(draft->postStatus, DraftPostStatus::Failed) << "the answer was lost";
        // The total runs on from case to case, so the check below needs this reading and not a
        // fixed 2.
        const qsizetype uploads = pictureUploads();

        if (testCase.road == Road::Launch) {
            draft = relaunch(draft);
        } else if (testCase.road == Road::ResendLookRefused) {
            // With the look refused, the queue cannot know whether the post was stored; an
            // unchanged record count shows that it did not send on a guess.
            const qsizetype records = server.requests().to(recordPath).size();
            server.faults().inject(ownPostsPathOf(testCase.kind), sample::Fault::of(FaultKind::ServerError).limitedTo(1));
            queue->addDraft(draft);
            ASSERT_TRUE(waitUntil([&] { return hasEnded(draft); }));
            EXPECT_EQ(draft->postStatus, DraftPostStatus::Failed) << "not sent while it cannot be looked for";
            EXPECT_EQ(server.requests().to(recordPath).size(), records);
            server.faults().clear(ownPostsPathOf(testCase.kind));
        }
        // After a launch the draft is null if it has already left the box; there is nothing to
        // resend then, but the copies are still counted below.
        if (draft) {
            queue->addDraft(draft); // "重新发送"
            ASSERT_TRUE(waitUntil([&] { return hasEnded(draft); }));
            EXPECT_EQ(draft->postStatus, DraftPostStatus::Published);
        }
        EXPECT_TRUE(DraftBox::allDrafts().isEmpty()) << "ended as sent";
        EXPECT_EQ(pictureUploads(), uploads) << "no picture uploaded twice";

        tally.count(text, copiesOnServer(testCase.kind, text));
    }
    EXPECT_EQ(tally.doubled(), QStringList()) << "doubled";
    EXPECT_EQ(tally.lost(), QStringList()) << "lost";
}

// The first copy is published untroubled; the second loses its connection, fails and is resent.
// Taking the first copy for it would leave one post, and sending it twice would leave three.
TEST_F(DraftLostReplyTest, ADraftPostedAfterTheFirstSendIsNotTakenForAnEarlierPostOfTheSameText)
{
    // The user posted these very words before: a send that never reached the store is resent.
    for (int copy = 0; copy < 2; ++copy) {
        auto draft = this->draft(JurvanDraft::Post);
        draft->content = QStringLiteral("same words");
        DraftBox::fileDraft(draft);
        if (copy == 1)
            server.faults().inject(QStringLiteral("/api/contrib/post"), sample::Fault::of(FaultKind::DropConnection).limitedTo(1));
        queue->addDraft(draft);
        ASSERT_TRUE(waitUntil([&] { return hasEnded(draft); }));
        if (copy == 1) {
            ASSERT_EQ(draft->postStatus, DraftPostStatus::Failed);
            queue->addDraft(draft);
            ASSERT_TRUE(waitUntil([&] { return hasEnded(draft); }));
        }
        EXPECT_EQ(draft->postStatus, DraftPostStatus::Published);
    }
    EXPECT_EQ(copiesOnServer(JurvanDraft::Post, QStringLiteral("same words")), 2) << "both posts, once each";
}

} // namespace
