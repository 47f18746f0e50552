#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "UICommon/Scrolling/JurvanFocusImageViewDelegate.h"
#include "UICommon/Segmented/JurvanSegmentedView.h"
#include "UICommon/Segmented/JurvanSegmentedViewDelegate.h"
#include "ViewControllers/BaseViewController/EmptyListLabel.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/PagedTableList.h"
#include "ViewControllers/BaseViewController/PagedTableListDelegates.h"
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardBar.h"
#include "ViewControllers/Shared/ColumnBoard/ColumnBoardLists.h"
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchBarDelegate.h"
#include "ViewControllers/Shared/ColumnSearch/FeedTableHeader.h"
#include "ViewControllers/Shared/FeedForum/JurvanFFArticleTableViewCellDelegate.h"

#include <QPointer>
#include <QString>

#include <memory>

class ColumnBoardLoader;
class JurvanArticle;
class JurvanClip;

namespace pf {
class Notification;
} // namespace pf

// One column as a forum board (layouts 128 and 256): its pinned posts in section 0, its other
// posts as feed-style rows in section 1, the column search, headline carousel and empty prompt
// in the table header, the sub-column tags under the bar, pull-to-refresh and load-more paging,
// the refresh and post buttons. Posts open on the forum post page (a plain article page from the
// routing is replaced by one), whose comment, delete and trade notifications edit the lists.
// A "posted" notice brings the first page again: the editor's post is no article record, and
// the server's list places the new post where it belongs. GUI thread.
class JurvanFeedForumViewController : public JVBaseViewController,
                                      public pf::TableViewDataSource,
                                      public pf::TableViewDelegate,
                                      public PagedTableListDelegates,
                                      public JurvanSegmentedViewDelegate,
                                      public JurvanFFArticleTableViewCellDelegate,
                                      public JurvanFocusImageViewDelegate,
                                      public ColumnSearchBarDelegate
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr clip READ clipRecord WRITE setClipRecord)
    // Set by the frame on every column screen; a board shows its column whatever they say.
    Q_PROPERTY(int sourceType MEMBER m_sourceType)
    Q_PROPERTY(int layoutType MEMBER m_layoutType)
    Q_PROPERTY(bool clipHasNewData MEMBER m_clipHasNewData)

public:
    static inline const QString DefaultTitle = QStringLiteral("讨论区板块");
    static constexpr int kRefreshButtonTag = 140912110;
    static constexpr int kFirstPinnedLineTag = 1411131201;
    static constexpr int kLastPinnedLineTag = 1411131202;
    static constexpr int kFirstPostLineTag = 1411131203;
    static constexpr qreal kFooterHeight = 56;

    explicit JurvanFeedForumViewController(QObject *parent = nullptr);
    ~JurvanFeedForumViewController() override;

    // The column shown; a plain screen of a tab shows its tab column. Titles the screen.
    std::shared_ptr<JurvanClip> clip() const;
    void setClip(const std::shared_ptr<JurvanClip> &clip);
    pf::CodingPtr clipRecord() const;
    void setClipRecord(const pf::CodingPtr &record);

    // The column, its tags and its first page again (the drawer's centre shows another column).
    Q_INVOKABLE void reloadData();
    // Shows that the list loads and asks for the first page, unless one loads already.
    void pullTableViewToRefresh();
    void reloadTableView();
    void showArticleDetail(const std::shared_ptr<JurvanArticle> &article);

    const ColumnBoardLists &lists() const { return m_lists; }
    ColumnBoardLoader *loader() const { return m_loader; }
    QString selectedTagId() const;
    pf::TableView *tableView() const { return m_tableView; }
    // Says the answered list is empty.
    EmptyListLabel *emptyListLabel() const { return m_emptyListLabel; }
    FeedTableHeader *header() const { return m_header; }
    ColumnBoardBar *bar() const { return m_bar; }
    JurvanSegmentedView *segmentedView() const { return m_segmentedView; }
    JVDragFooterView *tableFooterView() const { return m_paged.footer(); }

    void navigationLeftButtonTapped();
    void navigationRightButtonTapped();

    // Table.
    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    void tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell, const pf::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void scrollViewDidScroll(pf::ScrollView *scrollView) override;
    void scrollViewWillBeginDragging(pf::ScrollView *scrollView) override;
    void scrollViewDidEndDragging(pf::ScrollView *scrollView, bool willDecelerate) override;
    void scrollViewWillBeginDecelerating(pf::ScrollView *scrollView) override;
    bool scrollViewShouldScrollToTop(pf::ScrollView *scrollView) override;

    void segmentedViewDidSelectItemAtIndexPath(JurvanSegmentedView *view, const pf::IndexPath &indexPath) override;

    // Rows.
    void jurvanFFArticleTableViewCellDidSelectImageAtIndex(JurvanFFArticleTableViewCell *cell, int index,
                                                           const QStringList &images) override;
    void jurvanFFArticleTableViewCellDidClickCommentArea(JurvanFFArticleTableViewCell *cell) override;
    void jurvanFFArticleTableViewCellDidClickUserArea(JurvanFFArticleTableViewCell *cell) override;

    // Carousel.
    void focusImageViewDidSelectImageWithItemId(JurvanFocusImageView *view, const QString &itemId) override;
    void focusImageViewWillReloadData(JurvanFocusImageView *view) override;

    // Column search.
    void searchBarDidSelectSearchResultItem(ColumnSearchBar *bar, const std::shared_ptr<JurvanSearchResultItem> &item) override;
    pf::View *expandToViewForSearchBar(ColumnSearchBar *bar) override;
    pf::View *collapseToViewForSearchBar(ColumnSearchBar *bar) override;
    QString clipIdForSearchingWithSearchBar(ColumnSearchBar *bar) override;
    void searchBarWillBeginExpend(ColumnSearchBar *bar) override;
    void searchBarWillBeginCollapse(ColumnSearchBar *bar) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    PagedTableList &pagedTableList() override { return m_paged; }

private:
    void loadTableView();
    void addSubcolumnView();
    void adjustTableViewFrame();
    void startFirstPage();
    void startNextPage();
    // A first page now; one that loads already gives way to it.
    void refreshReplacingTheRunningPage();
    void firstPageArrived(bool failed);
    void nextPageArrived(bool failed);
    void resetTableRefreshSubview();
    void reloadTableLater();
    void selectRowOfCell(pf::TableViewCell *cell);
    void observePostPage(QObject *page, bool madeByRouting);
    void articleDidChangeComment(const pf::Notification &notification);
    void articleBeenDeleted(const pf::Notification &notification);
    void articleDidChangeTradeState(const pf::Notification &notification);
    static void markLine(pf::TableViewCell *cell, int tag, bool shown, bool atBottom);

    std::shared_ptr<JurvanClip> m_clip;
    ColumnBoardLists m_lists{true};
    ColumnBoardLoader *m_loader;
    // The refresh header and load-more footer, on the loader's paging.
    PagedTableList m_paged;
    QPointer<ColumnBoardBar> m_bar;
    QPointer<FeedTableHeader> m_header;
    QPointer<pf::TableView> m_tableView;
    QPointer<EmptyListLabel> m_emptyListLabel;
    QPointer<JurvanSegmentedView> m_segmentedView;
    int m_sourceType = 1;
    int m_layoutType = 0;
    bool m_clipHasNewData = false;
};
