#include "Core/API/Uploads/JurvanUploadDataTask.h"
#include "Core/API/Uploads/UploadTaskWatch.h"

#include <QObject>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

const QString kFailed = QStringLiteral("UploadTaskWatchTest.failed");
const QString kSucceeded = QStringLiteral("UploadTaskWatchTest.succeeded");

// Every editor's tasks post under the same names; the watch passes on only its own task's.
class UploadTaskWatchTest : public ::testing::Test
{
protected:
    void post(const QString &name, const std::shared_ptr<JurvanUploadDataTask> &task)
    {
        pf::NotificationCenter::defaultCenter().post(name, QVariant::fromValue(task));
    }

    void watch(const std::shared_ptr<JurvanUploadDataTask> &task)
    {
        watcher.watch(task, {{kFailed, [this](const pf::Notification &) { heard.append(kFailed); }},
                             {kSucceeded, [this](const pf::Notification &) { heard.append(kSucceeded); }}});
    }

    QObject owner;
    UploadTaskWatch watcher{&owner};
    QStringList heard;
};

TEST_F(UploadTaskWatchTest, HearsOnlyTheLatestWatchedTaskUntilStopped)
{
    const auto first = std::make_shared<JurvanUploadDataTask>();
    const auto second = std::make_shared<JurvanUploadDataTask>();
    watch(first);
    post(kFailed, second);
    post(kSucceeded, nullptr);
    post(kFailed, first);
    watch(second);
    post(kSucceeded, first);
    post(kSucceeded, second);
    watcher.stop();
    post(kFailed, second);
    EXPECT_EQ(heard, QStringList({kFailed, kSucceeded}));
}

TEST_F(UploadTaskWatchTest, DoesNotKeepTheTaskAliveAndIgnoresOneMadeInItsPlace)
{
    auto task = std::make_shared<JurvanUploadDataTask>();
    const std::weak_ptr<JurvanUploadDataTask> watched = task;
    watch(task);
    task.reset();
    EXPECT_TRUE(watched.expired());
    post(kSucceeded, std::make_shared<JurvanUploadDataTask>());
    EXPECT_TRUE(heard.isEmpty());
}

} // namespace
