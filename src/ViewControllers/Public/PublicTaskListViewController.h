#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/Foundation/Error.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/Public/PublicTaskListRules.h"

#include <QJsonValue>
#include <QList>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class JVNavigationBar;
class JurvanClip;
class PublicTaskListCell;
class WelmRequestOperation;

namespace pf {
class Notification;
} // namespace pf

// The user's conversations: a discovery entry, the recent groups and the recent people. It shows
// the stored list at once, then the server's ("mp/list" with task "-1"), and opens the
// conversation a push named (showTaskId) once a reply holds it. A row opens its conversation, an
// icon the other user's home or the group's detail; a swipe deletes a row (restored with
// "删除失败" when the server refuses). Other screens' reports of a sent message, a cleared
// conversation or a left group update the rows. GUI thread.
class PublicTaskListViewController : public JVBaseViewController,
                                     public pf::TableViewDataSource,
                                     public pf::TableViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(QString showTaskId READ showTaskId WRITE setShowTaskId)
    Q_PROPERTY(pf::CodingPtr clip READ clipRecord WRITE setClipRecord)

public:
    static inline const QString SettingsTitle = QStringLiteral("设置");
    static inline const QString PrivacyTitle = QStringLiteral("消息和隐私");
    static inline const QString GroupDetailTitle = QStringLiteral("群简介");
    static inline const QString WillLeaveNotification = QStringLiteral("Notification_WillLeaveCurrentViewController");
    static constexpr QRectF kSettingsButtonFrame{255, 6, 55, 31};
    static constexpr int kShowTaskDelayMs = 200;

    explicit PublicTaskListViewController(QObject *parent = nullptr);
    ~PublicTaskListViewController() override;

    QString showTaskId() const { return m_showTaskId; }
    void setShowTaskId(const QString &taskId) { m_showTaskId = taskId; }
    pf::CodingPtr clipRecord() const;
    void setClipRecord(const pf::CodingPtr &clip);

    // Shows the stored list, then asks the server; the conversation named by showTaskId opens
    // once the reply holds it.
    Q_INVOKABLE void showTask();
    // A size above 0 asks for that many conversations.
    void fetchListWithSize(qint64 size);
    void pushToShowTask(const PublicTaskListRules::Task &task);
    void closeButtonTapped();
    void navigationRightButtonTapped();
    void viewDidEndPopover() override;
    // Leftward strokes belong to the rows' delete swipe, not to the swipe back.
    bool gestureRecognizerShouldBegin(pf::GestureRecognizer *recognizer) override;

    const PublicTaskListRules &rules() const { return m_rules; }
    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    pf::TableView *tableView() const { return m_tableView; }
    pf::Button *settingsButton() const { return m_settingsButton; }
    // From the list request until its answer has been handled.
    bool isListRequestRunning() const { return m_awaitedList != 0; }

    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForHeaderInSection(pf::TableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void loadNavigationBar();
    void observeListChanges();
    void showStoredList();
    void listAnswered(const QJsonValue &reply, const std::optional<pf::Error> &error);
    void openDiscovery();
    void deleteConfirmed(PublicTaskListCell *cell);
    void deleteAnswered(const PublicTaskListRules::Removal &removal, bool succeeded);
    void cellIconViewTapped(const pf::Notification &notification);
    void groupVisibleStateChanged();
    void taskListUpdated(const pf::Notification &notification);
    void taskMessageClear(const pf::Notification &notification);
    void markRead(const PublicTaskListRules::Task &task);
    void resetAllOperations();
    void reloadTable();
    qint64 firstRequestSize() const;
    std::shared_ptr<JurvanClip> clip() const;

    PublicTaskListRules m_rules;
    QString m_showTaskId;
    std::shared_ptr<JurvanClip> m_clip;
    JVNavigationBar *m_navigationBar = nullptr;
    QPointer<pf::TableView> m_tableView;
    QPointer<pf::Button> m_settingsButton;
    std::weak_ptr<WelmRequestOperation> m_listOperation;
    // The number of the list request whose answer counts; 0 when none is awaited.
    int m_awaitedList = 0;
    int m_listRequests = 0;
    QList<std::weak_ptr<WelmRequestOperation>> m_deleteOperations;
    // The group whose detail page its icon opened.
    PublicTaskListRules::Task m_openedGroup;
    // Moves on when the screen leaves: answers to what was asked before land nowhere.
    int m_ticket = 0;
};
