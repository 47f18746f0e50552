#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "UICommon/Scrolling/JurvanFocusImageViewDelegate.h"
#include "UICommon/Segmented/JurvanSegmentedViewDelegate.h"
#include "ViewControllers/BaseViewController/EmptyListLabel.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/PagedTableList.h"
#include "ViewControllers/BaseViewController/PagedTableListDelegates.h"
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardLists.h"
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchBarDelegate.h"
#include "ViewControllers/Shared/ColumnSearch/SearchListScrollRelay.h"
#include "ViewControllers/Shared/Share/SharableArticleViewController.h"

#include <QPointer>
#include <QString>

#include <memory>

class ColumnBoardBar;
class FeedTableHeader;
class ColumnBoardLoader;
class JurvanArticle;
class JurvanClip;
class JurvanSHArticleDetailViewController;
class JurvanSegmentedView;
class SecondhandCellActions;

namespace pf {
class Notification;
} // namespace pf

// The second-hand market of a column (layout 64): its posts as forum-style cards under a bar with
// refresh and post buttons, the sub-column tags above and the search bar, headline carousel and
// empty prompt in the table's header. Paging, the device copy for a failed first page, headline
// filtering and the header are the column boards' (ColumnBoardLoader, ColumnBoardLists,
// FeedTableHeader); the cards' taps are SecondhandCellActions'. A post opens where the routing
// says, the article and forum post pages giving way to the second-hand post page. Comments and
// deletions elsewhere reach the list by notification. Made for its column, or plain with the
// column set later ("clip", or the tab's column). GUI thread.
class JurvanSecondhandViewController : public SharableArticleViewController,
                                       public pf::TableViewDataSource,
                                       public SearchListScrollRelay,
                                       public PagedTableListDelegates,
                                       public JurvanSegmentedViewDelegate,
                                       public JurvanFocusImageViewDelegate,
                                       public ColumnSearchBarDelegate
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr clip READ clipRecord WRITE setClipRecord)

public:
    static inline const QString ClassName = QStringLiteral("JurvanSecondhandViewController");
    static inline const QString DefaultTitle = QStringLiteral("二手交易");
    static inline const QString CellIdentifier = QStringLiteral("CellIdentifier");
    static constexpr int RefreshButtonTag = 140807170;

    explicit JurvanSecondhandViewController(QObject *parent = nullptr);
    ~JurvanSecondhandViewController() override;

    std::shared_ptr<JurvanClip> clip() const { return m_clip; }
    // Titles the screen with the column's name.
    void setClip(const std::shared_ptr<JurvanClip> &clip);
    pf::CodingPtr clipRecord() const;
    void setClipRecord(const pf::CodingPtr &record);

    pf::TableView *tableView() const { return m_tableView; }
    // Says the answered list is empty.
    EmptyListLabel *emptyListLabel() const { return m_emptyListLabel; }
    JurvanSegmentedView *segmentedView() const { return m_segmentedView; }
    ColumnBoardBar *bar() const { return m_bar; }
    FeedTableHeader *header() const { return m_header; }
    ColumnBoardLoader *loader() const { return m_loader; }
    SecondhandCellActions *cellActions() const { return m_cellActions; }
    JVDragFooterView *tableFooterView() const { return m_paged.footer(); }
    // The posts shown: the loaded ones less the headlines and the deleted.
    const ColumnBoardLists::ArticleList &data() const { return m_lists.common(); }
    QString selectedTagId() const;

    void pullTableViewToRefresh();
    void fetchData();
    void fetchMoreData();
    void pushControllerWithArticle(const std::shared_ptr<JurvanArticle> &article);

    void navigationLeftButtonTapped();
    void navigationRightButtonTapped();

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    void tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell,
                                  const pf::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

    void segmentedViewDidSelectItemAtIndexPath(JurvanSegmentedView *view, const pf::IndexPath &indexPath) override;
    void focusImageViewDidSelectImageWithItemId(JurvanFocusImageView *view, const QString &itemId) override;
    void focusImageViewWillReloadData(JurvanFocusImageView *view) override;

    void searchBarDidSelectSearchResultItem(ColumnSearchBar *bar,
                                            const std::shared_ptr<JurvanSearchResultItem> &item) override;
    pf::View *expandToViewForSearchBar(ColumnSearchBar *bar) override;
    pf::View *collapseToViewForSearchBar(ColumnSearchBar *bar) override;
    QString clipIdForSearchingWithSearchBar(ColumnSearchBar *bar) override;
    void searchBarWillBeginExpend(ColumnSearchBar *bar) override;
    void searchBarWillBeginCollapse(ColumnSearchBar *bar) override;

    std::shared_ptr<JurvanArticle> theArticleForShareActionView(pf::View *shareActionView) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    PagedTableList &pagedTableList() override { return m_paged; }

private:
    void loadTableView();
    void addSubcolumnView();
    void adjustTableViewFrame();
    void reloadTableView();
    void reloadTableHeaderView();
    void addObservers();
    void firstPageArrived(bool failed, const ColumnBoardLists::ArticleList &articles);
    void nextPageArrived(bool failed, const ColumnBoardLists::ArticleList &articles);
    void didCommentArticle(const pf::Notification &notification);
    void didDestroyArticle(const pf::Notification &notification);
    void showToast(const QString &text);

    std::shared_ptr<JurvanClip> m_clip;
    ColumnBoardLists m_lists{false};
    ColumnBoardLoader *m_loader;
    // The refresh header and load-more footer, on the loader's paging.
    PagedTableList m_paged;
    SecondhandCellActions *m_cellActions;
    ColumnBoardBar *m_bar = nullptr;
    FeedTableHeader *m_header = nullptr;
    // The window may take the views down before the screen goes.
    QPointer<pf::TableView> m_tableView;
    QPointer<EmptyListLabel> m_emptyListLabel;
    JurvanSegmentedView *m_segmentedView = nullptr;
    // The post page opened last: while it is there, it counts the comments of its post.
    QPointer<JurvanSHArticleDetailViewController> m_openedPage;
};
