#include "Core/Config/JurvanUpdateManager.h"
#include "Core/Config/JurvanUpdateTask.h"
#include "Core/Config/JurvanVersionInfo.h"
#include "Core/CoreTestSupport.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

namespace {

// Intervals of a few tens of milliseconds stand for the hour and the half minute.
constexpr double shortInterval = 0.04;

class JurvanUpdateManagerTest : public ::testing::Test
{
protected:
    static std::shared_ptr<JurvanUpdateTask> task(const QString &name, int &runs)
    {
        return std::make_shared<JurvanUpdateTask>(name, shortInterval, [&runs] { ++runs; });
    }
    static inline const QString counts = JurvanUpdateManager::LatestCountsTaskName;

    JurvanUpdateManager manager;
};

TEST_F(JurvanUpdateManagerTest, ATaskRepeatsFromOneIntervalOn)
{
    int runs = 0;
    manager.addUpdateTask(task(JurvanUpdateManager::UpdateAppInfoTaskName, runs));
    EXPECT_EQ(runs, 0);
    ASSERT_TRUE(waitUntil([&] { return runs >= 3; }, 2000));
}

TEST_F(JurvanUpdateManagerTest, ARunAndAddTaskRunsAtOnceAndOnlyTheFirstOfItsName)
{
    int runs = 0;
    int secondRuns = 0;
    manager.runAndAddUpdateTask(task(counts, runs));
    EXPECT_EQ(runs, 1) << "fired at once";
    manager.runAndAddUpdateTask(task(counts, secondRuns));
    manager.addUpdateTask(task(counts, secondRuns));
    EXPECT_EQ(runs, 1) << "the name is taken: neither scheduled nor fired";

    ASSERT_TRUE(waitUntil([&] { return runs >= 3; }, 2000));
    EXPECT_EQ(secondRuns, 0);
}

TEST_F(JurvanUpdateManagerTest, RemovedTasksStopAndTheirNamesMayComeBack)
{
    int runs = 0;
    manager.runAndAddUpdateTask(task(counts, runs));
    manager.removeAllTasks();
    ASSERT_TRUE(waitUntil([&runs] { return runs > 0; }));
    waitForPostedTasks();
    EXPECT_EQ(runs, 1);

    manager.runAndAddUpdateTask(task(counts, runs));
    EXPECT_EQ(runs, 2) << "back from the background, the counts are fetched at once";
    ASSERT_TRUE(waitUntil([&] { return runs >= 3; }, 2000));
}

TEST(JurvanVersionInfoTest, FieldsAreTheReplyTexts)
{
    EXPECT_EQ(JurvanVersionInfo::fromDictionary(coretest::json("[1]")), nullptr);
    EXPECT_EQ(JurvanVersionInfo::fromDictionary(QJsonValue()), nullptr);

    const auto info = JurvanVersionInfo::fromDictionary(coretest::json(
        R"({"version": 3, "changes": "修复若干问题", "url": "http://yunxi.example/app", "minVer": null})"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->versionNum, QStringLiteral("3"));
    EXPECT_EQ(info->versionChanges, QStringLiteral("修复若干问题"));
    EXPECT_EQ(info->versionURL, QStringLiteral("http://yunxi.example/app"));
    EXPECT_TRUE(info->minVer.isNull());
}

} // namespace
