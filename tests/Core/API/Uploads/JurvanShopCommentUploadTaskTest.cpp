/*
 * Checks how the shop comment task turns a text and a list of picture ids into one comment
 * request, and what its end notification carries. Collecting notifications and starting the task
 * are left to the shared comment fixture. The list of results is not emptied between cases by that
 * start, so the looping tests clear it themselves.
 */
#include "Core/API/Uploads/CommentUploadTaskTest.h"

#include "Core/API/Uploads/JurvanShopCommentUploadTask.h"
#include "Core/Model/JurvanAudioComment.h"

namespace {

using sample::Fault;
using ShopCommentTask = JurvanShopCommentUploadTask;

// The base fixture is given the three notification names of this task type, which makes the shared
// code work for shop comments.
class JurvanShopCommentUploadTaskTest : public CommentUploadTaskTest<ShopCommentTask>
{
protected:
    JurvanShopCommentUploadTaskTest()
        : CommentUploadTaskTest({ShopCommentTask::SucceedNotification, ShopCommentTask::FailedNotification, ShopCommentTask::ImageFailedNotification})
    {
    }
};

TEST_F(JurvanShopCommentUploadTaskTest, SendsTheShopsCommentWithThePictureIdsJoined)
{
    struct Case
    {
        QStringList imageIds;
        QString commentId;
        QString text;
        QString images;
    };
    // A null comment id stands for a comment on the shop itself, and "7803" for a reply to a
    // comment. The second case shows that a picture is enough without any text.
    const Case cases[] = {
        {{}, QString(), "豆浆很香", ""},
        {{"a"}, QString(), "", "a"},
        {{"a", "b", "c"}, "7803", "同意", "a;b;c"},
    };
    for (const Case &c : cases) {
        ended.clear();
        QList<pf::CodingPtr> pictures;
        for (const QString &id : c.imageIds)
            pictures.append(uploadedPicture(id));
        const auto task = start(QStringLiteral("6001"), c.commentId, c.text, pictures);

        ASSERT_EQ(ended.size(), 1) << c.images.toStdString();
        EXPECT_EQ(ended.first().name, ShopCommentTask::SucceedNotification);
        // The notification must hold the very task that was started, so that a listener can tell
        // several uploads apart.
        EXPECT_EQ(ended.first().object.value<std::shared_ptr<JurvanUploadDataTask>>(), task);
        const auto comment = std::dynamic_pointer_cast<JurvanAudioComment>(
            ended.first().userInfo.value(JurvanUploadDataTaskDataUserInfoKey).value<pf::CodingPtr>());
        ASSERT_TRUE(comment);
        EXPECT_EQ(comment->commentText, c.text);
        // The request contains no user name, so this one comes with the comment that the server
        // returns.
        EXPECT_EQ(comment->commentUserName, QStringLiteral("溪畔阿明"));

        // The picture list is sent even when it is empty, whereas the comment id is added only
        // when there is one.
        Params expected{{"articleId", "6001"}, {"text", c.text}, {"share", "0"}, {"images", c.images}, {"type", "2"}};
        if (!c.commentId.isNull())
            expected["commentId"] = c.commentId;
        EXPECT_EQ(paramsOf(lastTo(QStringLiteral("/api/article/comment"))), expected);
    }
}

TEST_F(JurvanShopCommentUploadTaskTest, ARefusalOrAFaultEndsWithItsMessageOrError)
{
    struct Case
    {
        const char *name;
        QString shopId;
        QString text;
        std::optional<Fault> fault;
        QString message; // null: none
        bool error;
    };
    // A refusal brings the server's text and no error object, while a fault brings an error object
    // and no text. Empty text is refused here because there is no picture to go with it.
    const Case cases[] = {
        {"unknown shop", "999999", "好吃", std::nullopt, "店铺不存在", false},
        {"nothing to say", "6001", "", std::nullopt, "评论内容不能为空", false},
        {"server error", "6001", "好吃", Fault::of(Fault::Kind::ServerError), QString(), true},
    };
    for (const Case &c : cases) {
        ended.clear();
        server.faults().clearAll();
        if (c.fault)
            server.faults().inject(QStringLiteral("/api/article/comment"), *c.fault);
        const auto task = start(c.shopId, QString(), c.text, {});

        ASSERT_EQ(ended.size(), 1) << c.name;
        EXPECT_EQ(ended.first().name, ShopCommentTask::FailedNotification) << c.name;
        EXPECT_EQ(ended.first().object.value<std::shared_ptr<JurvanUploadDataTask>>(), task) << c.name;
        const QVariantMap userInfo = ended.first().userInfo;
        EXPECT_FALSE(userInfo.contains(JurvanUploadDataTaskDataUserInfoKey)) << c.name;
        EXPECT_EQ(userInfo.value(JurvanUploadDataTaskMessageUserInfoKey).toString(), c.message) << c.name;
        EXPECT_EQ(userInfo.contains(JurvanUploadDataTaskErrorUserInfoKey), c.error) << c.name;
    }
}

TEST_F(JurvanShopCommentUploadTaskTest, AFailedPictureSendsNoComment)
{
    // The second picture has no id and no bitmap, so its upload fails. The comment must then be
    // held back entirely, not sent with the first picture alone.
    start(QStringLiteral("6001"), QString(), QStringLiteral("看图"),
          {uploadedPicture(QStringLiteral("a")), std::make_shared<JurvanDraftImage>()});

    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended.first().name, ShopCommentTask::ImageFailedNotification);
    EXPECT_TRUE(server.requests().to(QStringLiteral("/api/article/comment")).isEmpty());
}

} // namespace
