#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"

#include "support/WaitUntil.h"

#include <QTimer>

#include <thread>

#include <gtest/gtest.h>

namespace {

pf::NotificationCenter &center()
{
    return pf::NotificationCenter::defaultCenter();
}

} // namespace

TEST(NotificationCenter, MainThreadPostDeliversSynchronouslyWithItsContents)
{
    QObject owner;
    QList<pf::Notification> received;
    center().addObserver(&owner, "ClipCountsDidChangeNotification", [&](const pf::Notification &n) { received.append(n); });
    center().addObserver(&owner, "OtherNotification", [&](const pf::Notification &n) { received.append(n); });

    const QVariantMap info{{"user", QVariantMap{{"level", 2}}}};
    center().post("ClipCountsDidChangeNotification", QVariantList{1, 2}, info);
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0].name(), "ClipCountsDidChangeNotification");
    EXPECT_EQ(received[0].object().toList(), (QVariantList{1, 2}));
    EXPECT_EQ(received[0].userInfo(), info);

    center().post("ClipCountsDidChangeNotification");
    ASSERT_EQ(received.size(), 2);
    EXPECT_FALSE(received[1].object().isValid());
}

TEST(NotificationCenter, PostFromAWorkerThreadArrivesOnTheMainThread)
{
    QObject owner;
    int deliveries = 0;
    bool onMain = false;
    center().addObserver(&owner, "DraftPostFinishedNotification", [&](const pf::Notification &n) {
        ++deliveries;
        onMain = pf::MainQueue::isMainThread() && n.userInfo().value("draft") == 3;
    });
    std::thread([] { center().post("DraftPostFinishedNotification", {}, {{"draft", 3}}); }).join();
    EXPECT_EQ(deliveries, 0);
    ASSERT_TRUE(waitUntil([&] { return deliveries == 1; }));
    EXPECT_TRUE(onMain);
}

TEST(NotificationCenter, ObserverGoesWithItsOwner)
{
    int heard = 0;
    auto *owner = new QObject;
    center().addObserver(owner, "Notification_VipStatusChanged", [&](const pf::Notification &) { ++heard; });
    center().post("Notification_VipStatusChanged");
    EXPECT_EQ(heard, 1);

    // A post from a worker is queued while the owner still lives, then the owner goes.
    std::thread([] { center().post("Notification_VipStatusChanged"); }).join();
    delete owner;
    processEventsFor(30);
    center().post("Notification_VipStatusChanged");
    EXPECT_EQ(heard, 1);
}

TEST(NotificationCenter, RemovalByNameAndDuringDelivery)
{
    QObject owner;
    auto *doomed = new QObject;
    QStringList heard;
    center().addObserver(&owner, "A", [&](const pf::Notification &) {
        heard << "owner A";
        delete doomed; // an earlier handler may destroy a later observer's owner
        doomed = nullptr;
    });
    center().addObserver(doomed, "A", [&](const pf::Notification &) { heard << "doomed A"; });
    center().addObserver(&owner, "B", [&](const pf::Notification &) { heard << "owner B"; });
    center().post("A");
    center().removeObserver(&owner, "A");
    center().post("A");
    center().post("B");
    center().removeObserver(&owner);
    center().post("B");
    EXPECT_EQ(heard, (QStringList{"owner A", "owner B"}));
}

TEST(NotificationCenter, ObjectFilterMatchesTheSameObjectOnly)
{
    QObject owner;
    QTimer task; // registered as a QTimer pointer, posted as a QObject pointer
    QTimer otherTask;
    int heard = 0;
    center().addObserver(&owner, "JurvanUploadTaskDidFinish", QVariant::fromValue(&task),
                         [&](const pf::Notification &) { ++heard; });
    center().post("JurvanUploadTaskDidFinish", QVariant::fromValue(&otherTask));
    center().post("JurvanUploadTaskDidFinish");
    center().post("JurvanUploadTaskDidFinish", QVariant::fromValue(static_cast<QObject *>(&task)));
    EXPECT_EQ(heard, 1);
}
