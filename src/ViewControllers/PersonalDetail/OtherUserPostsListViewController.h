#pragma once

#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/BaseViewController/RefreshMoreTableViewController.h"
#include "ViewControllers/BaseViewController/TypedPagedListRequests.h"
#include "ViewControllers/PersonalDetail/OtherUserPostsListRules.h"

#include <QPointer>
#include <QRectF>
#include <QString>

namespace pf {
class ActivityIndicator;
class Button;
} // namespace pf

// The articles one user published, in the server's order, in the feed's list rows; opened from a
// user's home with the entry's text as its title. It loads its first page by itself when its view
// loads (unless the user id is empty), again on a pull or the refresh button, and further pages
// from the load-more footer until OtherUserPostsListRules says the list has ended. A row opens the
// screen its article names.
class OtherUserPostsListViewController : public RefreshMoreTableViewController
{
    Q_OBJECT
    Q_PROPERTY(QString userId READ userId WRITE setUserId)

public:
    static inline const QString DefaultTitle = QStringLiteral("历史投稿");
    static inline const QString BusyText = FetchTexts::Busy;
    static inline const QString FailedText = FetchTexts::Failed;
    static constexpr int kRefreshButtonTag = 140912110;
    static constexpr QRectF kRefreshButtonFrame{274, 0, 37, 44};
    static constexpr qreal kSectionGap = 0.1;

    explicit OtherUserPostsListViewController(QObject *parent = nullptr);
    ~OtherUserPostsListViewController() override;

    QString userId() const { return m_userId; }
    void setUserId(const QString &userId) { m_userId = userId; }
    const OtherUserPostsListRules &list() const { return m_list; }
    pf::Button *refreshButton() const { return m_refreshButton; }
    pf::ActivityIndicator *activityIndicator() const { return m_activityIndicator; }

    void fetchData();
    void fetchMoreData();
    void navigationRefreshButtonTapped();
    void prepareForPopover() override;

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    void tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell,
                                  const pf::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

protected:
    void loadNavigationBar() override;
    void loadTableView() override;
    void viewDidLoad() override;

    void refreshSubviewDidTriggerRefresh() override;
    void footerViewDidTriggerMore() override;
    void footerViewDidCancelMore() override;
    bool shouldDisplayDragFooterViewAtIndexPath(const pf::IndexPath &indexPath) override;

private:
    using Requests = TypedPagedListRequests<&UserPostsReply::pageOf>;
    using Page = Requests::Page;

    Requests::Start postsPage(const QString &offset) const;
    void answered(bool usable, const ReplyVerdict &verdict);
    // The base's paging follows the list's; the rows are shown again on a later turn.
    void show(bool usable);
    void setRefreshing(bool refreshing);

    QString m_userId;
    OtherUserPostsListRules m_list;
    Requests m_requests{this};
    QPointer<pf::Button> m_refreshButton;
    QPointer<pf::ActivityIndicator> m_activityIndicator;
};
