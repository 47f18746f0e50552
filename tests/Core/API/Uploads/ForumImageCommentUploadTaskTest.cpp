/*
 * Posts forum comments with pictures through the upload task against the sample server, and checks
 * the one notification that ends each run as well as the request that was sent. A test starts a
 * task and then reads the notification from the ended list, whose user info carries either the new
 * comment, an error message for the user or an error. The list is emptied before each case in a
 * loop, so exactly one entry means the task ended exactly once.
 */
#include "Core/API/Uploads/CommentUploadTaskTest.h"

#include "Core/API/Uploads/ForumImageCommentUploadTask.h"
#include "Core/Model/JurvanAudioComment.h"

namespace {

using sample::Fault;
using ForumCommentTask = ForumImageCommentUploadTask;

const QString kText = QStringLiteral("楼主说得好");

class ForumImageCommentUploadTaskTest : public CommentUploadTaskTest<ForumCommentTask>
{
protected:
    // Hands the base class the two ways a task can end: finished, which also covers a refused
    // comment, and a picture that failed.
    ForumImageCommentUploadTaskTest() : CommentUploadTaskTest({ForumCommentTask::FinishedNotification, ForumCommentTask::ImageFailedNotification}) {}
};

TEST_F(ForumImageCommentUploadTaskTest, SendsThePictureIdsJoinedAndTheFloorAnswered)
{
    struct Case
    {
        QStringList imageIds;
        QString commentId;
        QString images;
    };
    // Without pictures the "images" parameter is still sent, as an empty string. The ids a, b and
    // c are joined in their order to "a;b;c".
    const Case cases[] = {{{}, QString(), ""}, {{"a", "b", "c"}, "61007", "a;b;c"}};
    for (const Case &c : cases) {
        ended.clear();
        QList<pf::CodingPtr> pictures;
        for (const QString &id : c.imageIds)
            pictures.append(uploadedPicture(id));
        const auto task = start(QStringLiteral("3301"), c.commentId, kText, pictures);

        ASSERT_EQ(ended.size(), 1);
        EXPECT_EQ(ended.first().name, ForumCommentTask::FinishedNotification);
        EXPECT_EQ(ended.first().object.value<std::shared_ptr<JurvanUploadDataTask>>(), task);
        const QVariantMap userInfo = ended.first().userInfo;
        // The cast gives null when the entry is absent or holds another type, and the assertion
        // below catches both.
        const auto comment =
            std::dynamic_pointer_cast<JurvanAudioComment>(userInfo.value(ForumCommentTask::CommentKey).value<pf::CodingPtr>());
        ASSERT_TRUE(comment) << c.images.toStdString();
        EXPECT_EQ(comment->commentText, kText);
        EXPECT_FALSE(userInfo.contains(ForumCommentTask::ErrorMessageKey));
        EXPECT_FALSE(userInfo.contains(ForumCommentTask::ErrorKey));

        // The parameters are compared as a whole, so an unexpected extra one fails too.
        // "commentId" is expected only when the comment answers a floor.
        Params expected{{"articleId", "3301"}, {"text", kText}, {"share", "0"}, {"images", c.images}, {"type", "1"}};
        if (!c.commentId.isNull())
            expected["commentId"] = c.commentId;
        EXPECT_EQ(paramsOf(lastTo(QStringLiteral("/api/article/comment"))), expected);
    }
}

TEST_F(ForumImageCommentUploadTaskTest, ARefusalOrAFaultEndsWithoutAComment)
{
    struct Case
    {
        const char *name;
        QString articleId;
        std::optional<Fault> fault;
        QString errorMessage; // null: none
        bool error;
    };
    // The first three end with a message for the user although a reply arrived, the third because
    // it holds no comment. The last two end with an error and no message.
    const Case cases[] = {
        {"locked post", "3302", std::nullopt, "该帖已锁定，不能评论", false},
        {"unknown post", "999999", std::nullopt, "文章不存在", false},
        {"accepted without a comment", "3301", Fault::sized(Fault::Kind::HugeBody, 64), "评论失败请重试", false},
        {"server error", "3301", Fault::of(Fault::Kind::ServerError), QString(), true},
        {"dropped", "3301", Fault::of(Fault::Kind::DropConnection), QString(), true},
    };
    for (const Case &c : cases) {
        ended.clear();
        // A fault stays in force until it is cleared, and would otherwise hit the next case.
        server.faults().clearAll();
        if (c.fault)
            server.faults().inject(QStringLiteral("/api/article/comment"), *c.fault);
        start(c.articleId, QString(), kText, {});

        ASSERT_EQ(ended.size(), 1) << c.name;
        const QVariantMap userInfo = ended.first().userInfo;
        EXPECT_FALSE(userInfo.contains(ForumCommentTask::CommentKey)) << c.name;
        // A missing key reads as a null string, which Qt treats as equal to an empty one.
        EXPECT_EQ(userInfo.value(ForumCommentTask::ErrorMessageKey).toString(), c.errorMessage) << c.name;
        EXPECT_EQ(userInfo.contains(ForumCommentTask::ErrorKey), c.error) << c.name;
    }
}

TEST_F(ForumImageCommentUploadTaskTest, AFailedPictureSendsNoCommentAndKeepsTheIdsThatArrived)
{
    const auto uploaded = uploadedPicture(QStringLiteral("a"));
    // One picture already has its id, while the other is a blank draft that makes the task fail.
    start(QStringLiteral("3301"), QString(), kText, {uploaded, std::make_shared<JurvanDraftImage>()});

    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended.first().name, ForumCommentTask::ImageFailedNotification);
    EXPECT_EQ(uploaded->imageId, QStringLiteral("a"));
    EXPECT_TRUE(server.requests().to(QStringLiteral("/api/article/comment")).isEmpty());
}

} // namespace
