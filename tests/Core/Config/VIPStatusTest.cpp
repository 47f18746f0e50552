#include "Core/Config/ConfigTestSupport.h"

#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/VIPStatus.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "support/WaitUntil.h"

#include <QThread>

namespace {

class VIPStatusTest : public AppStateTest
{
protected:
    VIPStatusTest()
    {
        pf::NotificationCenter::defaultCenter().addObserver(&m_observer, VIPStatus::ChangedNotification,
                                                            [this](const pf::Notification &notification) {
                                                                ++m_posts;
                                                                m_vipWhenPosted = JurvanAppStatus::sharedInstance().isVipNow();
                                                                m_objectWhenPosted = notification.object();
                                                            });
    }

    QObject m_observer;
    int m_posts = 0;
    bool m_vipWhenPosted = true;
    QVariant m_objectWhenPosted{1};
};

TEST_F(VIPStatusTest, StoredFlagBelongsToOneApp)
{
    VIPStatus::setIsVIPUser(true);
    EXPECT_TRUE(JurvanAppStatus::sharedInstance().isVipNow());
    EXPECT_TRUE(defaults().boolForKey("12_VIP"));
    WelmAppInfoManager::defaultManager().setAppId("34");
    EXPECT_FALSE(VIPStatus::isVIPUser());
    WelmAppInfoManager::defaultManager().setAppId(AppId);
    EXPECT_TRUE(VIPStatus::isVIPUser());
}

TEST_F(VIPStatusTest, SwitchPostsOnceAfterTheFlagChanged)
{
    VIPStatus::setIsVIPUser(true);
    VIPStatus::changeVIPStaus(false);
    EXPECT_EQ(m_posts, 1);
    EXPECT_FALSE(m_vipWhenPosted);
    EXPECT_FALSE(m_objectWhenPosted.isValid());
    EXPECT_FALSE(VIPStatus::isVIPUser());
}

TEST_F(VIPStatusTest, SwitchesAskedFromAnotherThreadRunOnTheGuiThreadOnce)
{
    VIPStatus::setIsVIPUser(true);
    QThread *worker = QThread::create([] {
        VIPStatus::changeVIPStaus(false);
        VIPStatus::changeVIPStaus(false);
    });
    worker->start();
    worker->wait();
    delete worker;
    EXPECT_EQ(m_posts, 0) << "nothing runs before the GUI thread takes it";
    ASSERT_TRUE(waitUntil([this] { return m_posts > 0; }));
    waitForPostedTasks();
    EXPECT_EQ(m_posts, 1);
    EXPECT_FALSE(JurvanAppStatus::sharedInstance().isVipNow());
}

} // namespace
