#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/API/Uploads/JurvanMultiImageDataUploadTask.h"
#include "Core/API/Uploads/QNImageUploadService.h"
#include "Core/CoreTestSupport.h"
#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/JurvanImage.h"
#include "support/LocalServer.h"
#include "support/WaitUntil.h"

#include <QImage>

#include <gtest/gtest.h>

using sample::Fault;

namespace {

// A task that notes which hooks ran, in order, and uploads through the test's service.
class RecordingTask : public JurvanMultiImageDataUploadTask
{
public:
    explicit RecordingTask(QNImageUploadService &service) : m_service(service) {}

    QStringList events;

protected:
    QNImageUploadService &uploadService() override { return m_service; }
    void allImagesUploaded() override { events.append(QStringLiteral("all")); }
    void someImageUploadFailed() override { events.append(QStringLiteral("failed")); }
    void didUploadImageCount(qint64 uploaded, qint64 total) override
    {
        events.append(QStringLiteral("%1/%2").arg(uploaded).arg(total));
    }

private:
    QNImageUploadService &m_service;
};

std::shared_ptr<JurvanDraftImage> draftImage(bool withPicture = true)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    return withPicture ? JurvanDraftImage::withOriginImage(picture) : std::make_shared<JurvanDraftImage>();
}

class JurvanMultiImageDataUploadTaskTest : public ::testing::Test
{
protected:
    JurvanMultiImageDataUploadTaskTest()
        : service(QUrl(server.baseUrl() + QStringLiteral("/"))), task(std::make_shared<RecordingTask>(service))
    {
        JurvanHttpClient::setAPIHost(server.host());
    }
    ~JurvanMultiImageDataUploadTaskTest() override
    {
        service.clearConnectionCache();
        JurvanHttpClient::sharedClient().clearConnectionCache();
    }

    bool waitForEnd() const
    {
        return waitUntil([this] { return task->events.contains(QStringLiteral("all")) || task->events.contains(QStringLiteral("failed")); });
    }
    qsizetype uploadRequests() { return server.requests().to(QStringLiteral("/")).size(); }

    LocalServer server;
    QNImageUploadService service;
    std::shared_ptr<RecordingTask> task;
};

TEST_F(JurvanMultiImageDataUploadTaskTest, ATaskWithNothingToUploadIsDoneBeforeStartReturns)
{
    task->start();
    EXPECT_EQ(task->events, QStringList{QStringLiteral("all")});

    auto uploaded = draftImage();
    uploaded->imageId = QStringLiteral("t.40.30.0.9");
    auto other = std::make_shared<RecordingTask>(service);
    other->images = {uploaded, std::make_shared<JurvanImage>()};
    other->start();
    EXPECT_EQ(other->events, QStringList{QStringLiteral("all")});
    processEventsFor(50);
    EXPECT_EQ(uploadRequests(), 0);
}

TEST_F(JurvanMultiImageDataUploadTaskTest, AFailedPictureIsReportedOnceAfterTheLastAndAloneSentAgain)
{
    const auto first = draftImage();
    const auto broken = draftImage(false);
    const auto third = draftImage();
    task->images = {first, broken, third};
    task->start();
    ASSERT_TRUE(waitForEnd());
    waitForPostedTasks();

    EXPECT_EQ(task->events, (QStringList{QStringLiteral("1/3"), QStringLiteral("2/3"), QStringLiteral("failed")}));
    EXPECT_FALSE(first->imageId.isEmpty());
    EXPECT_TRUE(broken->imageId.isEmpty());
    EXPECT_EQ(task->imageRequestNum(), 0);

    task->events.clear();
    broken->originImage = QImage(8, 8, QImage::Format_RGB32);
    const QString firstId = first->imageId;
    task->start();
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(task->events, (QStringList{QStringLiteral("3/3"), QStringLiteral("all")}));
    EXPECT_EQ(first->imageId, firstId);
    EXPECT_EQ(uploadRequests(), 3);
}

TEST_F(JurvanMultiImageDataUploadTaskTest, WithoutAnyTokenTheFailureIsReportedOnce)
{
    server.faults().inject(QStringLiteral("/api/upload/qiniu"), Fault::of(Fault::Kind::ServerError));
    task->images = {draftImage(), draftImage()};
    task->start();
    ASSERT_TRUE(waitForEnd());
    waitForPostedTasks();

    EXPECT_EQ(task->events, QStringList{QStringLiteral("failed")});
}

TEST_F(JurvanMultiImageDataUploadTaskTest, CancellingWhilePicturesTravelEndsInSilence)
{
    server.faults().inject(QStringLiteral("/"), Fault::delayed(std::chrono::milliseconds(800)));
    task->images = {draftImage(), draftImage()};
    task->start();
    ASSERT_TRUE(waitUntil([&] { return uploadRequests() == 2; }));
    ASSERT_EQ(task->imageUploadingOperations().size(), 2);
    const auto inFlight = task->imageUploadingOperations();
    task->cancel();
    processEventsFor(1200);

    EXPECT_TRUE(task->events.isEmpty());
    EXPECT_TRUE(task->imageUploadingOperations().isEmpty());
    EXPECT_TRUE(inFlight.at(0)->isCancelled() && inFlight.at(1)->isCancelled());
    EXPECT_EQ(task->imageRequestNum(), 0);
}

} // namespace
