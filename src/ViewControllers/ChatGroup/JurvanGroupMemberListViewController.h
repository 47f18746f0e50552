#pragma once

#include "Platform/Foundation/Error.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/BaseViewController/JurvanTableViewController.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class JurvanUser;
class WelmRequestOperation;

// The members of one chat group ("mp/members", the whole list in one reply), opened by the group
// detail's member row and the group conversation's menu; registered by name with the property
// "groupId" (the creator sets the title). A row opens the member's home, its "发消息" a
// conversation with the member; one's own row has neither.
class JurvanGroupMemberListViewController : public JurvanTableViewController
{
    Q_OBJECT
    Q_PROPERTY(QString groupId READ groupId WRITE setGroupId)

public:
    using Members = QList<std::shared_ptr<JurvanUser>>;

    static inline const QString BusyText = FetchTexts::Busy;
    static inline const QString FailedText = FetchTexts::Failed;
    static inline const QString EmptyText = QStringLiteral("暂时没有数据");
    static constexpr qreal kSectionFooterHeight = 0.1;

    explicit JurvanGroupMemberListViewController(const QString &groupId = {}, QObject *parent = nullptr);
    ~JurvanGroupMemberListViewController() override;

    QString groupId() const { return m_groupId; }
    void setGroupId(const QString &groupId) { m_groupId = groupId; }
    const Members &members() const { return m_members; }
    std::shared_ptr<JurvanUser> memberAt(int row) const;

    void fetchMembers();
    void prepareForPopover() override;
    void viewDidEndPopover() override;

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    void tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell,
                                  const pf::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

protected:
    void loadTableView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void membersAnswered(const QJsonValue &reply, const std::optional<pf::Error> &error);

    QString m_groupId;
    Members m_members;
    std::weak_ptr<WelmRequestOperation> m_operation;
    // Moves on when the screen leaves: answers asked before, cancellations included, are dropped.
    int m_ticket = 0;
};
