#include "Core/API/Accounts/AccountCallsTest.h"

#include "Core/API/Catalog/JurvanSDLibraryProducts.h"
#include "Core/API/Uploads/ProductReviewUploadTask.h"
#include "Core/API/Uploads/QNImageUploadService.h"
#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/Json/JurvanAPIUtil.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

using sample::Fault;

// The review task with its pictures going to the test's own store on the local server.
class LocalReviewTask : public ProductReviewUploadTask
{
public:
    explicit LocalReviewTask(QNImageUploadService &service) : m_service(service) {}

protected:
    QNImageUploadService &uploadService() override { return m_service; }

private:
    QNImageUploadService &m_service;
};

std::shared_ptr<JurvanDraftImage> reviewPicture(const QString &imageId = QString())
{
    QImage bitmap(48, 32, QImage::Format_RGB32);
    bitmap.fill(Qt::darkGreen);
    auto image = JurvanDraftImage::withOriginImage(bitmap);
    image->imageId = imageId;
    return image;
}

class ProductReviewUploadTaskTest : public AccountCallsTest
{
protected:
    struct Ended
    {
        QString name;
        QVariant object;
        QVariantMap userInfo;
    };

    ProductReviewUploadTaskTest() : store(QUrl(server.baseUrl() + QStringLiteral("/")))
    {
        signIn(QStringLiteral("aming"));
        for (const QString &name : {ProductReviewUploadTask::ImageUploadFailedNotification,
                                    ProductReviewUploadTask::UploadSucceedNotification,
                                    ProductReviewUploadTask::UploadFailedNotification})
            pf::NotificationCenter::defaultCenter().addObserver(&observer, name, [this, name](const pf::Notification &n) {
                ended.append({name, n.object(), n.userInfo()});
            });
    }
    ~ProductReviewUploadTaskTest() override { store.clearConnectionCache(); }

    // A review of 8002 (bought in 5101 by the signed-in buyer) unless told otherwise.
    std::shared_ptr<LocalReviewTask> makeTask(const QList<pf::CodingPtr> &pictures, const QString &text = QStringLiteral("豆浆很香"),
                                              qint32 rate = 5, const QString &orderId = QStringLiteral("5101"))
    {
        auto task = std::make_shared<LocalReviewTask>(store);
        task->productId = QStringLiteral("8002");
        task->orderId = orderId;
        task->text = text;
        task->rate = rate;
        task->images = pictures;
        return task;
    }
    std::shared_ptr<LocalReviewTask> run(const std::shared_ptr<LocalReviewTask> &task)
    {
        ended.clear();
        server.requests().clear();
        task->start();
        EXPECT_TRUE(waitUntil([&] { return !ended.isEmpty(); }));
        return task;
    }
    qsizetype pictureUploads() { return server.requests().to(QStringLiteral("/")).size(); }
    qsizetype reviewsSent() { return server.requests().to(QStringLiteral("/api/product/addReview")).size(); }

    // The order's stored reviews, newest first, as the review lists read them.
    // An order's reviews come oldest first: the last one is the latest.
    QJsonArray storedReviews()
    {
        apitest::Completion fetched;
        JurvanSDLibraryProducts::getReviewsOfOrder(QStringLiteral("5101"), QStringLiteral(""), 20, fetched.block());
        EXPECT_TRUE(fetched.waitForCall());
        return fetched.reply[QStringLiteral("items")].toArray();
    }

    QNImageUploadService store;
    QObject observer;
    QList<Ended> ended;
};

TEST_F(ProductReviewUploadTaskTest, SendsTheReviewWithEveryPictureIdJoinedAndUploadsOnlyThoseWithout)
{
    struct Case
    {
        const char *name;
        QStringList ids; // "" for a picture still to upload
        QString text;
        qint32 rate;
        qsizetype uploads;
    };
    const Case cases[] = {
        {"no pictures", {}, QStringLiteral("豆浆很香"), 5, 0},
        {"one of two already uploaded", {"review.640.480.0.7", ""}, QStringLiteral("杯子有点烫"), 3, 1},
        {"no text", {"review.640.480.0.8"}, QString(), 1, 0},
    };
    for (const Case &c : cases) {
        QList<std::shared_ptr<JurvanDraftImage>> pictures;
        QList<pf::CodingPtr> entries;
        for (const QString &id : c.ids) {
            pictures.append(reviewPicture(id));
            entries.append(pictures.last());
        }
        const auto task = run(makeTask(entries, c.text, c.rate));

        ASSERT_EQ(ended.size(), 1) << c.name;
        EXPECT_EQ(ended.first().name, ProductReviewUploadTask::UploadSucceedNotification) << c.name;
        EXPECT_EQ(ended.first().object.value<std::shared_ptr<JurvanUploadDataTask>>(), task) << c.name;
        EXPECT_EQ(pictureUploads(), c.uploads) << c.name;
        QStringList sentIds;
        for (const auto &image : pictures) {
            EXPECT_FALSE(image->imageId.isEmpty()) << c.name << ": the id stays on the editor's picture";
            sentIds.append(image->imageId);
        }
        if (c.ids.size() > 1)
            EXPECT_EQ(sentIds.first(), c.ids.first()) << c.name << ": an uploaded picture keeps its id";
        Params expected{{"productId", "8002"}, {"orderId", "5101"}, {"images", sentIds.join(';')},
                        {"rate", QString::number(c.rate)}};
        if (!c.text.isNull())
            expected["review"] = c.text;
        EXPECT_EQ(paramsOf(lastTo(QStringLiteral("/api/product/addReview"))), expected) << c.name;

        const QJsonObject stored = storedReviews().last().toObject();
        EXPECT_EQ(stored[QStringLiteral("rating")].toInt(), c.rate) << c.name;
        EXPECT_EQ(stored[QStringLiteral("review")].toString(), c.text) << c.name;
        QStringList storedIds;
        for (const QJsonValue &image : stored[QStringLiteral("images")].toArray())
            storedIds.append(image[QStringLiteral("imageId")].toString());
        EXPECT_EQ(storedIds, sentIds) << c.name;
    }
}

TEST_F(ProductReviewUploadTaskTest, ARefusalOrAFaultEndsWithTheServersTextOrTheDefault)
{
    struct Case
    {
        const char *name;
        qint32 rate;
        QString orderId;
        std::optional<Fault> fault;
        QString message;
    };
    const Case cases[] = {
        {"no stars", 0, QStringLiteral("5101"), std::nullopt, QStringLiteral("请选择评分")},
        {"another buyer's order", 4, QStringLiteral("5201"), std::nullopt, QStringLiteral("订单中没有这件商品")},
        {"an own order without the product", 4, QStringLiteral("5102"), std::nullopt, QStringLiteral("订单中没有这件商品")},
        {"server error", 4, QStringLiteral("5101"), Fault::of(Fault::Kind::ServerError), QStringLiteral("上传失败")},
        {"malformed reply", 4, QStringLiteral("5101"), Fault::of(Fault::Kind::MalformedJson), QStringLiteral("上传失败")},
    };
    const qsizetype before = storedReviews().size();
    for (const Case &c : cases) {
        server.faults().clearAll();
        if (c.fault)
            server.faults().inject(QStringLiteral("/api/product/addReview"), *c.fault);
        const auto task = run(makeTask({}, QStringLiteral("还行"), c.rate, c.orderId));

        ASSERT_EQ(ended.size(), 1) << c.name;
        EXPECT_EQ(ended.first().name, ProductReviewUploadTask::UploadFailedNotification) << c.name;
        EXPECT_EQ(ended.first().object.value<std::shared_ptr<JurvanUploadDataTask>>(), task) << c.name;
        EXPECT_EQ(ended.first().userInfo.value(JurvanUploadDataTaskMessageUserInfoKey).toString(), c.message) << c.name;
    }
    server.faults().clearAll();
    EXPECT_EQ(storedReviews().size(), before);
}

TEST_F(ProductReviewUploadTaskTest, AFailedPictureSendsNothingAndALaterTaskUploadsOnlyIt)
{
    const auto good = reviewPicture();
    const auto broken = std::make_shared<JurvanDraftImage>();
    const QList<pf::CodingPtr> pictures{good, broken};
    run(makeTask(pictures));

    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended.first().name, ProductReviewUploadTask::ImageUploadFailedNotification);
    EXPECT_TRUE(ended.first().userInfo.isEmpty());
    EXPECT_EQ(reviewsSent(), 0);
    const QString goodId = good->imageId;
    EXPECT_FALSE(goodId.isEmpty());

    broken->originImage = QImage(16, 16, QImage::Format_RGB32);
    run(makeTask(pictures));
    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended.first().name, ProductReviewUploadTask::UploadSucceedNotification);
    EXPECT_EQ(pictureUploads(), 1);
    EXPECT_EQ(good->imageId, goodId);
    EXPECT_EQ(paramsOf(lastTo(QStringLiteral("/api/product/addReview"))).at("images"), goodId + ';' + broken->imageId);
}

TEST_F(ProductReviewUploadTaskTest, ACancelledTaskReportsNothingAndSendsNoReview)
{
    server.faults().inject(QStringLiteral("/"), Fault::delayed(std::chrono::milliseconds(400)));
    const auto task = makeTask({reviewPicture(), reviewPicture()});
    task->start();
    ASSERT_TRUE(waitUntil([&] { return pictureUploads() == 2; }));
    task->cancel();
    ASSERT_TRUE(waitUntil([&] { return task->imageRequestNum() == 0; }));
    waitForPostedTasks();

    EXPECT_TRUE(ended.isEmpty());
    EXPECT_EQ(reviewsSent(), 0);
}

TEST_F(ProductReviewUploadTaskTest, OnlyTheReviewerMarksAReviewDeleted)
{
    run(makeTask({}, QStringLiteral("删掉试试")));
    const QString reviewId = storedReviews().last()[QStringLiteral("reviewId")].toVariant().toString();

    signIn(QStringLiteral("xiaoyu"));
    apitest::Completion foreign;
    JurvanSDLibraryProducts::removeReview(reviewId, QStringLiteral("8002"), foreign.block());
    ASSERT_TRUE(foreign.waitForCall());
    EXPECT_EQ(foreign.reply[QStringLiteral("code")].toInt(), 2);

    signIn(QStringLiteral("aming"));
    apitest::Completion own;
    JurvanSDLibraryProducts::removeReview(reviewId, QStringLiteral("8002"), own.block());
    ASSERT_TRUE(own.waitForCall());
    EXPECT_TRUE(JurvanAPIUtil::isExecutionSucceedByCheckReturnCode(own.reply));
    // A removed review stays listed as deleted, so the order shows it as such.
    const QJsonObject removed = storedReviews().last().toObject();
    EXPECT_EQ(removed[QStringLiteral("reviewId")].toVariant().toString(), reviewId);
    EXPECT_EQ(removed[QStringLiteral("status")].toInt(), -1);
}

} // namespace
