#pragma once

#include "ViewControllers/PostDetail/PostDetailTestSupport.h"
#include "ViewControllers/Public/PublicTestScreens.h"

#include "Core/API/Uploads/ConversationSending.h"
#include "Core/Model/JurvanPublic.h"
#include "Core/Model/JurvanPublicTask.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/Pasteboard.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/Popover/JurvanPopoverView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Public/PublicConversationFeed.h"
#include "ViewControllers/Public/PublicIconActionSheet.h"
#include "ViewControllers/Public/PublicInputBar.h"
#include "ViewControllers/Public/PublicMessageCell.h"
#include "ViewControllers/Public/PublicMessageCellNotifications.h"
#include "ViewControllers/Public/PublicTipHeader.h"
#include "ViewControllers/Public/PublicViewController.h"
#include "ViewControllers/Shared/Albums/CommonAlbumViewController.h"
#include "ViewControllers/UserHome/OtherUserHomeViewController.h"
#include "support/ScopedScreenRegistrations.h"
#include "support/TempDataRoot.h"
#include "support/WaitUntil.h"

#include <QUrl>


namespace publictest {

inline const QString LastPath = QStringLiteral("/api/mp/last");

// Conversations of the sample account "aming" against the local server, on the manual clock; the
// member list and the web page are stand-ins that keep what they were given.
class PublicViewControllerTest : public posttest::DetailPageTest
{
protected:
    PublicViewControllerTest()
    {
        pf::Timer::setManualTime(true);
        for (const char *name : {"JurvanGroupMemberListViewController", "WebViewController"}) {
            const QString className = QString::fromLatin1(name);
            registrations.registerClass(className, [this, className](const ScreenRequest &) {
                auto screen = std::make_unique<ConversationOpenedScreen>();
                screen->setObjectName(className);
                opened.append(screen.get());
                return screen;
            });
        }
        signIn(QStringLiteral("aming"));
    }
    ~PublicViewControllerTest() override
    {
        while (stack()->viewControllers().size() > 1)
            stack()->popViewController(false);
        uitest::settle();
        pf::Timer::setManualTime(false);
    }

    static PublicViewController *made(const QString &taskId, int taskType, const QString &title)
    {
        auto screen = ScreenByName::make(QStringLiteral("PublicViewController"));
        EXPECT_TRUE(ScreenByName::set(screen.get(), "taskId", taskId));
        EXPECT_TRUE(ScreenByName::set(screen.get(), "taskType", taskType));
        EXPECT_TRUE(ScreenByName::set(screen.get(), "leftNaviButtonType", 1));
        screen->setTitle(title);
        return qobject_cast<PublicViewController *>(screen.release());
    }
    // Pushed, with its first page shown and its first poll answered.
    PublicViewController *open(const QString &taskId, int taskType = PublicConversationRules::Person,
                               const QString &title = QStringLiteral("老街茶客"))
    {
        PublicViewController *screen = push(made(taskId, taskType, title));
        waitUntilIdle(screen);
        return screen;
    }
    void waitUntilIdle(PublicViewController *screen)
    {
        ASSERT_TRUE(waitUntil([screen] { return screen->feed() != nullptr; })) << "the screen is shown";
        EXPECT_TRUE(waitUntil([screen] {
            return !screen->feed()->pages().isFetching() && !screen->feed()->poller().isPolling();
        }));
        uitest::settle();
    }
    int polls() { return int(server.requests().to(LastPath).size()); }
    int requestsTo(const QString &path) { return int(server.requests().to(path).size()); }

    // The row of the message shown with this id, scrolled into view.
    PublicMessageCell *cellOf(PublicViewController *screen, const QString &publicId)
    {
        const qsizetype row =
            PublicConversationRules::rowOf(screen->storedMessages(), screen->pendingMessages(), publicId);
        if (row < 0)
            return nullptr;
        const pf::IndexPath path(screen->numberOfSections() - 1, int(row));
        screen->tableView()->scrollToRowAtIndexPath(path, pf::TableView::ScrollPosition::Middle, false);
        uitest::settle();
        return qobject_cast<PublicMessageCell *>(screen->tableView()->cellForRowAtIndexPath(path));
    }
    static std::shared_ptr<JurvanPublic> messageOf(PublicViewController *screen, const QString &publicId)
    {
        for (const auto &message : screen->storedMessages())
            if (message->publicId == publicId)
                return message;
        return nullptr;
    }
    static void post(const QString &name, const QVariant &object)
    {
        pf::NotificationCenter::defaultCenter().post(name, object);
        uitest::settle();
    }

    TempDataRoot dataRoot;
    ScopedScreenRegistrations registrations;
    QList<QPointer<ConversationOpenedScreen>> opened;
};

} // namespace publictest
