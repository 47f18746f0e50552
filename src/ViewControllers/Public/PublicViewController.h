#pragma once

#include "Core/API/Community/ConversationPages.h"
#include "Core/API/Transport/WelmRequestOperation.h"
#include "Platform/Foundation/Coding.h"
#include "Platform/ImagePicker/ImagePickerControllerDelegate.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "UICommon/Popover/JurvanPopoverViewDelegate.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/BaseViewController/JurvanNavigationBarBaseViewController.h"
#include "ViewControllers/Public/JurvanPublicSettingsViewControllerDelegate.h"
#include "ViewControllers/Public/PublicConversationRules.h"

#include <QHash>
#include <QPointer>
#include <QString>

#include <memory>

class JurvanPublic;
class JurvanPublicTask;
class JurvanPopoverView;
class ConversationSending;
class PublicConversationFeed;
class PublicInputBar;

namespace pf {
class Notification;
} // namespace pf

// One conversation: with the application's public account, with another user or inside a chat
// group. The messages (the stored ones, then those not yet confirmed) as a table of bubbles above
// the input bar; the feed keeps them current by polling. The settings (a person) or the group
// menu (a group) on the right of the bar; a one-time tip on the first opening. Cell gestures come
// as notifications while the screen shows. Every way out (back, close, the swipe, a user home
// going back to the root) stops the poll and cancels the requests, so that no reply reaches the
// screen afterwards. GUI thread.
class PublicViewController : public JurvanNavigationBarBaseViewController,
                             public pf::TableViewDataSource,
                             public pf::TableViewDelegate,
                             public pf::ImagePickerControllerDelegate,
                             public JurvanPopoverViewDelegate,
                             public JurvanPublicSettingsViewControllerDelegate
{
    Q_OBJECT
    Q_PROPERTY(QString taskId READ taskId WRITE setTaskId)
    Q_PROPERTY(int taskType READ taskType WRITE setTaskType)
    Q_PROPERTY(pf::CodingPtr task READ taskRecord WRITE setTaskRecord)

public:
    static constexpr int kGroupMenuTag = 140315150;
    static constexpr QSizeF kGroupMenuSize{110, 90};
    static constexpr qreal kMinimumBottomInset = 40;
    static inline const QString WillLeaveNotification = QStringLiteral("Notification_WillLeaveCurrentViewController");
    // After a sent message; user info {"taskId"}.
    static inline const QString TaskListUpdatedNotification = QStringLiteral("PublicTaskListUpdatedNotification");
    static inline const QString TaskIdKey = QStringLiteral("taskId");
    static inline const QString MoreImage = QStringLiteral("icon_more_column.png");
    static inline const QString MembersTitle = QStringLiteral("群成员");
    static inline const QString ClearTitle = QStringLiteral("清空");
    static inline const QString NoDeviceText = QStringLiteral("呜呜，设备不支持");
    static inline const QString CopiedText = QStringLiteral("复制成功");
    static inline const QString FetchingText = FetchTexts::Busy;
    static inline const QString FetchFailedText = FetchTexts::Failed;
    static inline const QString NoEarlierText = QStringLiteral("没有更早的数据了");

    explicit PublicViewController(QObject *parent = nullptr);
    ~PublicViewController() override;

    QString taskId() const { return m_taskId; }
    void setTaskId(const QString &taskId) { m_taskId = taskId; }
    int taskType() const { return m_taskType; }
    void setTaskType(int taskType) { m_taskType = taskType; }
    std::shared_ptr<JurvanPublicTask> task() const { return m_task; }
    void setTask(const std::shared_ptr<JurvanPublicTask> &task) { m_task = task; }
    pf::CodingPtr taskRecord() const;
    void setTaskRecord(const pf::CodingPtr &task);

    pf::TableView *tableView() const { return m_tableView; }
    PublicInputBar *inputBar() const { return m_inputBar; }
    PublicConversationFeed *feed() const { return m_feed.get(); }
    ConversationSending *sending() const { return m_sending.get(); }
    int numberOfSections() const { return m_numberOfSections; }
    // The stored messages, then those being sent or failed.
    PublicConversationRules::PublicList storedMessages() const;
    PublicConversationRules::PublicList pendingMessages() const;
    std::shared_ptr<JurvanPublic> publicForIndexPath(const pf::IndexPath &indexPath) const;

    void navigationLeftButtonTapped() override;
    void viewDidEndPopover() override;
    void navigationRightButtonTapped();
    // Another user's home went back to the root over this screen.
    void userDetailViewWillPopToRoot();

    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForHeaderInSection(pf::TableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void scrollViewWillBeginDragging(pf::ScrollView *scrollView) override;
    void scrollViewDidScroll(pf::ScrollView *scrollView) override;

    // A touch on a button is the button's: the swipe-back does not take it.
    bool gestureRecognizerShouldReceiveTouch(pf::GestureRecognizer *recognizer, const pf::Touch &touch) override;

    void imagePickerControllerDidFinishPicking(pf::ImagePickerController *picker, const QImage &picture) override;
    void imagePickerControllerDidCancel(pf::ImagePickerController *picker) override;
    void jurvanPopoverViewDidSelectRowAtIndexPath(JurvanPopoverView *popover, const pf::IndexPath &indexPath) override;
    // The settings' "清空消息": they close, then the conversation asks before clearing.
    void publicSettingsViewControllerPerformedCleanup(JurvanPublicSettingsViewController *controller) override;

protected:
    void loadView() override;
    void loadNavigationBar() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void loadTableView();
    void loadInputBar();
    void addObserveForNotifications();
    void removeMessageObservers();
    // Every exit path: the poll and every request end, the toast and the keyboard go.
    void stopWork();
    // The poll, the sends and every request end; their replies reach nobody.
    void stopRequests();
    void postWillLeave();

    void feedChanged(ConversationPages::Change change);
    void loadSending();
    void sendingToast(const QString &text, float duration, unsigned gravity);
    void showUploadProgress(const QString &localId, double fraction);
    bool separatorShownAt(int row) const;
    void scrollToBottom(bool animated);
    void keepPositionAfterEarlierPage(qreal oldContentHeight);
    void barWillMove(const QRectF &from, const QRectF &to);
    QPointF contentOffsetAtBottom() const;
    void showToast(const QString &text);

    void toggleGroupMenu();
    void pushSettings();
    void pushMembers();
    void pickPicture(int tile);

    QString senderNameFor(const JurvanPublic &message);
    void fetchUserName(const QString &userId);

    std::shared_ptr<JurvanPublic> messageOfCell(const pf::Notification &notification) const;
    void messageImageTapped(const pf::Notification &notification);
    void messageLinkTapped(const pf::Notification &notification);
    void messageTelTapped(const pf::Notification &notification);
    void cellCopyMenuTapped(const pf::Notification &notification);
    void cellAvatarTapped(const pf::Notification &notification);
    void cellDeleteMenuTapped(const pf::Notification &notification);
    // A failed message: "重试", "删除" or "取消" (the retry mark comes back).
    void cellRetryTapped(const pf::Notification &notification);
    // Asks before clearing the conversation.
    void performCleanup();

    QString m_taskId;
    int m_taskType = PublicConversationRules::PublicAccount;
    std::shared_ptr<JurvanPublicTask> m_task;
    int m_numberOfSections = 1;
    bool m_addedObserver = false;
    bool m_observesPopToRoot = false;
    bool m_busyToastShown = false;
    QPointer<pf::TableView> m_tableView;
    PublicInputBar *m_inputBar = nullptr;
    std::unique_ptr<PublicConversationFeed> m_feed;
    // Sends through the feed's pages, so it goes first.
    std::unique_ptr<ConversationSending> m_sending;
    // Names being fetched for group members, by user id.
    QHash<QString, WelmRequestOperation::Ptr> m_userInfoRequests;
};
