/*
 * Drives single upload tasks against a local sample server and checks both the requests that
 * arrive and the notifications that come back. A test builds a draft, lets JurvanDraftUploadTask
 * make the task for it, starts it and waits on the notification log, because the outcome arrives
 * through the event loop. Pictures without an id go up first, and the record request for the
 * draft's kind follows once no picture lacks one. The log serves as wait condition and as
 * evidence, so a test that uses it for a second run has to empty it first.
 */
#include "Core/API/Drafts/DraftsTestSupport.h"

#include "Core/API/Uploads/JurvanDraftUploadTask.h"
#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/JurvanShop.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using namespace draftstest;
using feedstest::sentParameters;
using sample::Fault;

const QStringList reports{JurvanDraftUploadTaskDidUploadSomeImageNotification,
                          JurvanDraftUploadTaskUploadImageFailedNotification,
                          JurvanDraftUploadTaskUploadSucceedNotification,
                          JurvanDraftUploadTaskUploadFailedNotification};

class JurvanDraftUploadTaskTest : public DraftsApiTest
{
protected:
    // Starts the draft's task and waits for its last report.
    std::shared_ptr<JurvanDraftUploadTask> run(const std::shared_ptr<JurvanDraft> &draft)
    {
        auto task = JurvanDraftUploadTask::taskForDraft(draft);
        // The EXPECT leaves the function running, and gtest's ASSERT cannot be used where a value
        // is returned, so a missing task is handed back by hand before start() would dereference
        // it.
        EXPECT_TRUE(task);
        if (!task)
            return task;
        task->start();
        // One of the three closing reports ends the wait. The picture report is left out because
        // it is posted while the task still has work to do.
        EXPECT_TRUE(waitUntil([this] {
            return log.count(JurvanDraftUploadTaskUploadSucceedNotification) + log.count(JurvanDraftUploadTaskUploadFailedNotification)
                + log.count(JurvanDraftUploadTaskUploadImageFailedNotification) > 0;
        }));
        // Lets tasks that are already posted run, so a surplus report would reach the log before
        // the caller compares it.
        waitForPostedTasks();
        return task;
    }

    NotificationLog log{reports};
};

struct RecordCase
{
    const char *name;
    qint32 kind;
    QString path;
    // May contain $id, the place of the id that the second picture gets from the server during the
    // run. The test fills it in, since the id is not known when the table is built.
    QList<QPair<QString, QString>> kindFields;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in place
// of its raw bytes.
void PrintTo(const RecordCase &c, std::ostream *os)
{
    *os << c.name;
}

class RecordRequests : public JurvanDraftUploadTaskTest, public ::testing::WithParamInterface<RecordCase>
{
};

// One picture already on the server, one to upload, a shop attached and the contact card set.
TEST_P(RecordRequests, SendTheKindsFieldsAfterTheMissingPicturesOnly)
{
    // The empty string marks a picture that still has to be uploaded; a1 counts as being on the
    // server.
    auto draft = this->draft(GetParam().kind, {QStringLiteral("a1"), QString()});
    auto shop = std::make_shared<JurvanShop>();
    shop->formId = QStringLiteral("7");
    shop->title = QStringLiteral("Tea");
    draft->forms = {shop};
    draft->addContactCard = true;
    // Set for each kind, yet only the Post case expects it, as targets. The comparison below is
    // exact, so another kind sending it would fail.
    draft->sharedString = QStringLiteral("11;15");

    run(draft);

    EXPECT_EQ(pictureUploads(), 1) << "a picture with an id is never uploaded again";
    const QString uploaded = draft->images->at(1)->imageId;
    ASSERT_FALSE(uploaded.isEmpty()) << "the draft sees the id its task got";
    EXPECT_EQ(log.names(), (QStringList{JurvanDraftUploadTaskDidUploadSomeImageNotification,
                                        JurvanDraftUploadTaskUploadSucceedNotification}));

    auto expected = GetParam().kindFields;
    // With an uploaded id of x9, the Post entry "a1;$id" becomes "a1;x9", and the marked-up text
    // ends its second picture marker the same way.
    for (auto &field : expected)
        field.second.replace(QStringLiteral("$id"), uploaded);
    expected += {{QStringLiteral("tagId"), QStringLiteral("11")},
                 {QStringLiteral("title"), QStringLiteral("周末集市")},
                 {QStringLiteral("loc"), QStringLiteral("0.000000,0.000000,0.000000")}};
    // sentParameters() returns its pairs sorted by key and then value, so the expected list needs
    // the same order before the two are compared.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sentParameters(lastTo(GetParam().path)), expected);
}

// The text as the three marked-up kinds send it: the draft's words, then the pictures in their
// order, then the attached shop as id and title, with a blank line between the parts.
const QString markedUp = QStringLiteral("Hi\n\n[image=a1]\n\n[image=$id]\n\n[form=7|Tea]");

// Article and Contribute share a path and differ in the field that carries 101, clipId against
// target. Post sends plain text and joins the picture ids with a semicolon, while the others name
// just the first picture in imageId.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RecordRequests,
    ::testing::Values(
        RecordCase{"Article", JurvanDraft::Article, QStringLiteral("/api/clip/post"),
                   {{"clipId", "101"}, {"card", "1"}, {"imageId", "a1"}, {"text", markedUp}}},
        RecordCase{"Post", JurvanDraft::Post, QStringLiteral("/api/contrib/post"),
                   {{"image", "a1;$id"}, {"text", "Hi"}, {"targets", "11;15"}}},
        RecordCase{"Contribution", JurvanDraft::Contribute, QStringLiteral("/api/clip/post"),
                   {{"target", "101"}, {"card", "1"}, {"imageId", "a1"}, {"text", markedUp}}},
        RecordCase{"PostToColumn", JurvanDraft::PostToArticle, QStringLiteral("/api/contrib/confirm"),
                   {{"clipId", "101"}, {"card", "1"}, {"imageId", "a1"}, {"text", markedUp}}}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST_F(JurvanDraftUploadTaskTest, APostWithoutPicturesSendsNoImageEntryAndNoCardOfZero)
{
    run(draft(JurvanDraft::Post));
    const auto fields = sentParameters(lastTo(QStringLiteral("/api/contrib/post")));
    for (const auto &field : fields) {
        EXPECT_NE(field.first, QStringLiteral("image"));
        EXPECT_NE(field.first, QStringLiteral("card"));
    }
    EXPECT_EQ(log.names(), QStringList{JurvanDraftUploadTaskUploadSucceedNotification}) << "no picture report";
}

TEST_F(JurvanDraftUploadTaskTest, KindsWithoutAServerCallFailVisiblyInsteadOfStayingUploading)
{
    for (qint32 kind : {qint32(JurvanDraft::CommentToArticle), qint32(JurvanDraft::ZonePost)}) {
        // Without this the failure of the first kind would end the wait in run() at once and also
        // stand in the exact list compared for the second.
        log.entries.clear();
        run(draft(kind));
        EXPECT_EQ(log.names(), QStringList{JurvanDraftUploadTaskUploadFailedNotification}) << kind;
    }
    EXPECT_TRUE(server.requests().to(QStringLiteral("/api/clip/post")).isEmpty());
}

TEST_F(JurvanDraftUploadTaskTest, AFailingPictureEndsWithOneImageFailedReportAndNoRecord)
{
    // The fault is spent after one request, so of three pictures one fails and two go through,
    // which gives the two picture reports expected below.
    server.faults().inject(QStringLiteral("/"), Fault::of(Fault::Kind::ServerError).limitedTo(1));
    auto draft = this->draft(JurvanDraft::Article, {QString(), QString(), QString()});

    run(draft);

    EXPECT_EQ(log.count(JurvanDraftUploadTaskDidUploadSomeImageNotification), 2);
    ASSERT_EQ(log.count(JurvanDraftUploadTaskUploadImageFailedNotification), 1);
    // A failed picture is reported with no details, unlike a cancelled record request, whose
    // report carries the error and the operation.
    EXPECT_TRUE(log.entries.last().userInfo.isEmpty());
    EXPECT_TRUE(server.requests().to(QStringLiteral("/api/clip/post")).isEmpty());

    // Started again, only the missing picture goes up before the record.
    log.entries.clear();
    // Uploads are counted over the whole test, so the second run is measured as a difference.
    const qsizetype before = pictureUploads();
    auto task = JurvanDraftUploadTask::taskForDraft(draft);
    task->start();
    ASSERT_TRUE(waitUntil([this] { return log.count(JurvanDraftUploadTaskUploadSucceedNotification) == 1; }));
    EXPECT_EQ(pictureUploads() - before, 1);
}

TEST_F(JurvanDraftUploadTaskTest, CancellingTheRecordRequestReportsItsFailureWithTheDraft)
{
    // Keeps the record request open long enough for cancel() to reach it before a reply does.
    server.faults().inject(QStringLiteral("/api/clip/post"), Fault::delayed(std::chrono::milliseconds(800)));
    auto draft = this->draft(JurvanDraft::Article);
    auto task = JurvanDraftUploadTask::taskForDraft(draft);
    task->start();
    // The newest own post is read and the mark kept first.
    ASSERT_TRUE(waitUntil([&task] { return task->isSendingRecord(); }));
    EXPECT_EQ(JurvanDraftUploadTask::draftOfOperation(task->draftUploadingOperation()), draft);

    task->cancel();

    // A cancelled record request is reported under the image-failed name, so waiting for the
    // upload-failed name would time out here.
    ASSERT_TRUE(waitUntil([this] { return log.count(JurvanDraftUploadTaskUploadImageFailedNotification) == 1; }));
    const auto &report = log.entries.last();
    EXPECT_TRUE(report.userInfo.contains(JurvanUploadDataTaskErrorUserInfoKey));
    // The report carries the operation and not the draft itself; draftOfOperation() leads from one
    // to the other.
    EXPECT_EQ(JurvanDraftUploadTask::draftOfOperation(
                  report.userInfo.value(JurvanDraftUploadTaskOperationUserInfoKey).value<JurvanDraftUploadTask::OperationPtr>()),
              draft);
}

TEST_F(JurvanDraftUploadTaskTest, ATaskIsMadeOnlyForADraftOfItsKind)
{
    EXPECT_FALSE(JurvanDraftUploadTask::taskForDraft(nullptr));
    auto task = JurvanDraftUploadTask::taskForDraft(draft(JurvanDraft::Contribute));
    ASSERT_TRUE(task);
    // The task's path is relative; the server sees the same request as /api/clip/post.
    EXPECT_EQ(task->path(), QStringLiteral("clip/post"));
    EXPECT_FALSE(JurvanDraftUploadTask().parameters()) << "no draft, no parameters";
}

} // namespace
