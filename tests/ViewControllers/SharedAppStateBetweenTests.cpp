// The state the screens share across one process, put back between the tests of this program as
// a fresh start of the app would have it, so that every test meets the same app whatever ran
// before it in the process (a whole or shuffled run as well as one test per process).
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/MainBundle.h"
#include "Core/Config/VIPStatus.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "UICommon/Emoticons/JurvanEmoticonManager.h"

#include "support/TestRunner.h"
#include "support/ResourceFolder.h"

#include <gtest/gtest.h>

namespace {

class SharedAppStateBetweenTests : public ::testing::EmptyTestEventListener
{
    void OnTestProgramStart(const ::testing::UnitTest &) override
    {
        // The app reads its emoticon sets once, from its shipped resources; the first test to
        // show a text with faces would otherwise fix the sets for the whole process, empty when
        // that test runs without the resources.
        const QString previous = MainBundle::resourceFolder();
        MainBundle::setResourceFolder(testsupport::resourcesFolder());
        JurvanEmoticonManager::globalEmoticons();
        MainBundle::setResourceFolder(previous);
    }

    void OnTestStart(const ::testing::TestInfo &) override
    {
        // What is kept per user (the badge counts) is read again from the test's empty data
        // root, as after a change of user.
        pf::NotificationCenter::defaultCenter().post(VIPStatus::ChangedNotification);
    }

    void OnTestEnd(const ::testing::TestInfo &) override { JurvanAppStatus::sharedInstance().clearStatus(); }
};

[[maybe_unused]] const bool sharedAppStateListenerAdded = [] {
    addSharedStateListener(new SharedAppStateBetweenTests);
    return true;
}();

} // namespace
