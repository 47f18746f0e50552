#include "Core/API/Accounts/AccountCallsTest.h"

#include "Core/API/Uploads/ProductCommentUploadTask.h"
#include "Core/Model/ProductComment.h"

namespace {

using sample::Fault;
using ProductCommentTask = ProductCommentUploadTask;

class ProductCommentUploadTaskTest : public AccountCallsTest
{
protected:
    struct Ended
    {
        QString name;
        std::shared_ptr<JurvanUploadDataTask> task;
        QVariantMap userInfo;
    };

    ProductCommentUploadTaskTest()
    {
        signIn(QStringLiteral("aming"));
        for (const QString &name : {ProductCommentTask::SucceedNotification, ProductCommentTask::FailedNotification})
            pf::NotificationCenter::defaultCenter().addObserver(&observer, name, [this, name](const pf::Notification &n) {
                ended.append({name, n.object().value<std::shared_ptr<JurvanUploadDataTask>>(), n.userInfo()});
            });
    }

    std::shared_ptr<ProductCommentTask> make(const QString &productId, const QString &commentId, const QString &text)
    {
        auto task = std::make_shared<ProductCommentTask>();
        task->productId = productId;
        task->commentId = commentId;
        task->text = text;
        return task;
    }

    void startAndWait(const std::shared_ptr<ProductCommentTask> &task, qsizetype endings = 1)
    {
        const qsizetype before = ended.size();
        task->start();
        EXPECT_TRUE(waitUntil([&] { return ended.size() >= before + endings; }));
    }

    QObject observer;
    QList<Ended> ended;
};

TEST_F(ProductCommentUploadTaskTest, AMessageOrAReplyIsStoredAndAnnouncedWithTheServersReply)
{
    struct Case
    {
        QString commentId; // null: a new message
        QString text;
    };
    const Case cases[] = {{QString(), QStringLiteral("辣度刚好")}, {QStringLiteral("8960"), QStringLiteral("回复 小鱼爱吃面: 同问")}};
    for (const Case &c : cases) {
        ended.clear();
        const auto task = make(QStringLiteral("8001"), c.commentId, c.text);
        startAndWait(task);

        Params expected{{"articleId", "8001"}, {"text", c.text}, {"type", "3"}};
        if (!c.commentId.isNull())
            expected["commentId"] = c.commentId;
        EXPECT_EQ(paramsOf(lastTo(QStringLiteral("/api/article/comment"))), expected) << "no commentId for a new one";

        ASSERT_EQ(ended.size(), 1);
        EXPECT_EQ(ended.first().name, ProductCommentTask::SucceedNotification);
        EXPECT_EQ(ended.first().task, task);
        const QVariantMap data = ended.first().userInfo.value(JurvanUploadDataTaskDataUserInfoKey).toMap();
        const auto comment = std::dynamic_pointer_cast<ProductComment>(data.value(ProductCommentTask::CommentKey).value<pf::CodingPtr>());
        ASSERT_TRUE(comment);
        EXPECT_EQ(comment->content, c.text);
        EXPECT_EQ(comment->userId, QStringLiteral("2001"));
        EXPECT_FALSE(comment->hot);
        EXPECT_EQ(data.value(QStringLiteral("code")).toInt(), 0) << "the rest of the reply stays";
        EXPECT_GT(data.value(QStringLiteral("count")).toInt(), 45);
    }
}

TEST_F(ProductCommentUploadTaskTest, ARefusalAFaultOrAReplyWithoutTheMessageFails)
{
    struct Case
    {
        const char *name;
        QString productId;
        std::optional<Fault> fault;
        QString message;
    };
    const Case cases[] = {
        {"closed product", "8012", std::nullopt, "该商品已下架，不能留言"},
        {"code 0 without the message", "8011", std::nullopt, "留言审核中"},
        {"unknown product", "999999", std::nullopt, "商品不存在"},
        {"server error", "8001", Fault::of(Fault::Kind::ServerError), "上传失败"},
        {"malformed reply", "8001", Fault::of(Fault::Kind::MalformedJson), "上传失败"},
    };
    for (const Case &c : cases) {
        ended.clear();
        server.faults().clearAll();
        if (c.fault)
            server.faults().inject(QStringLiteral("/api/article/comment"), *c.fault);
        const auto task = make(c.productId, QString(), QStringLiteral("好吃"));
        startAndWait(task);

        ASSERT_EQ(ended.size(), 1) << c.name;
        EXPECT_EQ(ended.first().name, ProductCommentTask::FailedNotification) << c.name;
        EXPECT_EQ(ended.first().task, task) << c.name;
        EXPECT_FALSE(ended.first().userInfo.contains(JurvanUploadDataTaskDataUserInfoKey)) << c.name;
        EXPECT_EQ(ended.first().userInfo.value(JurvanUploadDataTaskMessageUserInfoKey).toString(), c.message) << c.name;
    }
}

TEST_F(ProductCommentUploadTaskTest, StartingAgainSendsTheSameMessageAgainAndEachAnswerIsTold)
{
    server.faults().inject(QStringLiteral("/api/article/comment"), [] {
        Fault fault = Fault::of(Fault::Kind::ServerError);
        fault.times = 1;
        return fault;
    }());
    const auto task = make(QStringLiteral("8001"), QString(), QStringLiteral("再试一次"));
    startAndWait(task);
    startAndWait(task);

    ASSERT_EQ(ended.size(), 2);
    EXPECT_EQ(ended.at(0).name, ProductCommentTask::FailedNotification);
    EXPECT_EQ(ended.at(1).name, ProductCommentTask::SucceedNotification);
    const auto sent = server.requests().to(QStringLiteral("/api/article/comment"));
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(paramsOf(sent.at(0)), paramsOf(sent.at(1)));
}

} // namespace
