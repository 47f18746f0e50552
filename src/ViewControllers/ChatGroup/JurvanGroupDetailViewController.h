#pragma once

#include "UICommon/Tables/JurvanTableViewDataSource.h"
#include "UICommon/Tables/JurvanTableViewDataSourceDelegate.h"
#include "ViewControllers/BaseViewController/JurvanTableViewController.h"
#include "ViewControllers/Shared/Chat/JurvanUBTHGroupView.h"

#include <QPointer>
#include <QString>

#include <memory>

class JurvanGroup;
class ReplyVerdict;
struct GroupInfoReply;
class WelmRequestOperation;

namespace pf {
class Button;
} // namespace pf

// "群简介": one chat group for the signed-in user, fetched by the id of its group conversation.
// The header shows the group; "群成员" opens the member list; a member gets "群设置" with the
// push switch, "进群聊天" and "退出此群", anyone else "申请加入" (with the application's state
// under it). A successful apply or quit fetches the group again; a changed standing is posted
// (JurvanGroupDetailNotifications.h). The push setting is sent whenever the screen goes away.
class JurvanGroupDetailViewController : public JurvanTableViewController, public JurvanTableViewDataSourceDelegate
{
    Q_OBJECT
    Q_PROPERTY(QString taskId READ taskId WRITE setTaskId)
    Q_PROPERTY(bool isMember READ isMember WRITE setIsMember)

public:
    static inline const QString TitleText = QStringLiteral("群简介");
    static constexpr qreal kTableBottomInset = 40;

    explicit JurvanGroupDetailViewController(const QString &taskId = {}, QObject *parent = nullptr);
    ~JurvanGroupDetailViewController() override;

    QString taskId() const { return m_taskId; }
    // Read when the view loads.
    void setTaskId(const QString &taskId) { m_taskId = taskId; }
    const std::shared_ptr<JurvanGroup> &group() const { return m_group; }
    bool isMember() const { return m_isMember; }
    void setIsMember(bool isMember) { m_isMember = isMember; }
    bool groupPushable() const { return m_groupPushable; }
    JurvanUBTHGroupView *headerView() const { return m_headerView; }
    const JurvanTableViewDataSource &rows() const { return m_rows; }

    // Shows the group, posting the change of standing when one was shown before.
    void setGroup(const std::shared_ptr<JurvanGroup> &group);

    void dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource) override;
    void prepareForPopover() override;
    void viewDidEndPopover() override;

    // The table's delegate: the model's answers, and the scrolling forwarded to the header.
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForHeaderInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForFooterInSection(pf::TableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void scrollViewDidScroll(pf::ScrollView *scrollView) override;

protected:
    void loadTableView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void fetchGroup(const QString &groupId);
    void groupDidArrive(const GroupInfoReply &info);
    void reloadTable();
    void refreshHeader();
    pf::View *makeSectionHeader(const QString &text);
    pf::View *makeFooter();
    void joinOrQuitTapped(pf::Button *button);
    void applyToGroup(const QString &groupId);
    void quitGroup(const QString &groupId);
    void enterConversation();
    void openMemberList();
    void savePush();
    void cancelRequests();
    void showFailure(const QString &text);

    QString m_taskId;
    std::shared_ptr<JurvanGroup> m_group;
    bool m_isMember = false;
    bool m_groupPushable = false;
    // The setting the server holds as far as the screen knows: a refused save goes back to it.
    bool m_savedPushable = false;
    JurvanTableViewDataSource m_rows;
    QPointer<JurvanUBTHGroupView> m_headerView;
    std::weak_ptr<WelmRequestOperation> m_groupOperation;
    std::weak_ptr<WelmRequestOperation> m_applyOperation;
    // Replies to requests of an earlier round (before a cancel) are dropped.
    int m_requestRound = 0;
};
