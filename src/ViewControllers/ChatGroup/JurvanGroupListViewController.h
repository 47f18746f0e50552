#pragma once

#include "Platform/Foundation/Error.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVDragFooterViewDelegate.h"
#include "ViewControllers/BaseViewController/JurvanTableViewController.h"
#include "ViewControllers/BaseViewController/PagedTableList.h"
#include "ViewControllers/ChatGroup/GroupListRules.h"

#include <QJsonValue>
#include <QString>

#include <memory>
#include <optional>

class JurvanDiscover;
class WelmRequestOperation;

namespace pf {
class Notification;
} // namespace pf

// The chat groups of one group entry of the discover menu, page by page ("discover/groups", 20
// a page) until the list ends (GroupListRules). A tapped group opens its detail by name; the
// detail's "JurvanGroupDetailVisibleStateChangedNotification" puts its newer copy of the group
// into the tapped row. Registered by name; the discover menu makes it with its entry.
class JurvanGroupListViewController : public JurvanTableViewController, public JVDragFooterViewDelegate
{
    Q_OBJECT

public:
    static inline const QString BusyText = FetchTexts::Busy;
    static inline const QString FailedText = FetchTexts::Failed;
    static inline const QString EmptyText = QStringLiteral("暂时没有数据");
    static inline const QString DetailTitle = QStringLiteral("群简介");
    static constexpr qreal kFooterHeight = 65;
    static constexpr qreal kSeparatorLeft = 59;
    static constexpr qreal kBottomInset = 40;
    static constexpr qreal kHeaderHeight = 0.1;

    explicit JurvanGroupListViewController(std::shared_ptr<JurvanDiscover> discover = nullptr,
                                           QObject *parent = nullptr);
    ~JurvanGroupListViewController() override;

    std::shared_ptr<JurvanDiscover> discover() const { return m_discover; }
    const GroupListRules &list() const { return m_list; }
    JVDragFooterView *tableFooterView() const { return m_paged.footer(); }

    void fetchFirstPage();
    void prepareForPopover() override;
    void viewDidEndPopover() override;

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    void tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell,
                                  const pf::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void scrollViewDidScroll(pf::ScrollView *scrollView) override;
    void scrollViewDidEndDragging(pf::ScrollView *scrollView, bool willDecelerate) override;
    void refreshFooterDidTriggerRefresh(JVDragFooterView *view) override;
    bool refreshFooterDataSourceIsLoading(JVDragFooterView *view) override;

protected:
    void loadTableView() override;
    void viewDidLoad() override;

private:
    using Answered = void (JurvanGroupListViewController::*)(const QJsonValue &reply,
                                                             const std::optional<pf::Error> &error);

    void requestPage(const QString &offset, Answered answered);
    void firstPageAnswered(const QJsonValue &reply, const std::optional<pf::Error> &error);
    void nextPageAnswered(const QJsonValue &reply, const std::optional<pf::Error> &error);
    void show(bool usable);
    void groupStateChanged(const pf::Notification &notification);
    void openDetail(const JurvanGroup &group);

    std::shared_ptr<JurvanDiscover> m_discover;
    GroupListRules m_list;
    // The footer, on the rules' paging.
    PagedTableList m_paged;
    std::weak_ptr<WelmRequestOperation> m_operation;
    // Moves on when the screen leaves: answers asked before, cancellations included, are dropped.
    int m_ticket = 0;
};
