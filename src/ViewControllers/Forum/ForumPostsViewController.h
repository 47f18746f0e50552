#pragma once

#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVDragFooterViewDelegate.h"
#include "ViewControllers/BaseViewController/JVDragRefreshTableHeaderView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/JVRefreshTableHeaderDelegate.h"
#include "ViewControllers/BaseViewController/PagedTableList.h"
#include "ViewControllers/BaseViewController/PagedTableListDelegates.h"
#include "ViewControllers/Forum/ForumPostActions.h"
#include "ViewControllers/Forum/ForumPostList.h"
#include "ViewControllers/Shared/Share/SharableArticleViewController.h"

#include <QPointer>
#include <QString>

#include <memory>

class JurvanPost;

namespace pf {
class Notification;
} // namespace pf

// What the discussion area and one user's posts share: the title bar, the list of board cards
// (or block-list rows) under it with the pull-to-refresh header and the load-more footer (a
// PagedTableList, whose "no more" follows the list's), the empty text, the handling of page
// replies, the opening of a post's page, and the cards' buttons (heard only while the screen is
// visible) through ForumPostActions. A post deleted or an author blocked on a post page changes
// the list. GUI thread.
class ForumPostsViewController : public SharableArticleViewController,
                                 public pf::TableViewDataSource,
                                 public pf::TableViewDelegate,
                                 public PagedTableListDelegates
{
    Q_OBJECT

public:
    static inline const QString FailedToLoadText = FetchTexts::Failed;
    static inline const QString StoredShownText = FetchTexts::FailedShowingStored;
    static inline const QString PostCellIdentifier = QStringLiteral("CellIdentifier");
    static constexpr qreal kFooterHeight = PagedTableList::kFooterHeight;

    explicit ForumPostsViewController(const ForumPostActions::Options &options, QObject *parent = nullptr);
    ~ForumPostsViewController() override;

    ForumPostList *list() const { return m_list; }
    ForumPostActions *actions() const { return m_actions.get(); }
    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    pf::TableView *tableView() const { return m_tableView; }
    pf::Label *toastLabel() const { return m_toastLabel; }
    bool isRefreshing() const { return m_paged.isRefreshing(); }
    bool isFetchingMore() const { return m_paged.isFetchingMore(); }

    // A first page of the current mode; one that runs already is given up for it.
    void fetchData();
    void fetchMoreData();
    // Shows the header loading and asks for a first page.
    void pullTableViewToRefresh();
    void resetTableRefreshSubview();
    void toast(const QString &text);

    // Takes the post's row out (animated), when it is listed.
    void removePost(const std::shared_ptr<JurvanPost> &post);

    std::shared_ptr<JurvanArticle> theArticleForShareActionView(pf::View *shareActionView) override;

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                      const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    void tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell,
                                  const pf::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void scrollViewWillBeginDragging(pf::ScrollView *scrollView) override;
    void scrollViewDidScroll(pf::ScrollView *scrollView) override;
    void scrollViewDidEndDragging(pf::ScrollView *scrollView, bool willDecelerate) override;


protected:
    PagedTableList &pagedTableList() override { return m_paged; }
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // The bar's buttons; the bar itself is shared.
    virtual void loadNavigationButtons() = 0;
    // The table's frame: under the bar, one card gap lower unless rows are flush with the bar.
    void layoutTable(bool flushWithBar);
    // A page was answered: the list has taken it; the screen shows it.
    virtual void pageAnswered(const ForumPostList::Page &page);
    // The cards' notifications the screen hears while visible.
    virtual QStringList cellNotificationNames() const;
    virtual void handleCellNotification(const pf::Notification &notification);
    // Shown while a first page loads; none by default.
    virtual QString firstPageBusyText() const { return {}; }
    // A row is about to be selected or the table dragged.
    virtual void dismissMenus() {}

private:
    void buildTable();
    void countComment(const QString &postId, int change);

    QPointer<ForumPostList> m_list;
    std::unique_ptr<ForumPostActions> m_actions;
    QPointer<JVNavigationBar> m_navigationBar;
    QPointer<pf::TableView> m_tableView;
    PagedTableList m_paged;
    QPointer<pf::Label> m_toastLabel;
    bool m_addedObserver = false;
};
