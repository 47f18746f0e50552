#pragma once

#include "Core/Routing/ArticleLinkRouter.h"
#include "Platform/Foundation/Coding.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/PagedTableList.h"
#include "ViewControllers/BaseViewController/PagedTableListDelegates.h"
#include "ViewControllers/Forum/ForumDetail/CommentCellMeasurer.h"
#include "ViewControllers/Forum/ForumDetail/CommentWithReplyTableViewCellDelegate.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticleTableHeaderView.h"
#include "ViewControllers/Forum/ForumDetail/ForumArticleViewDelegate.h"
#include "ViewControllers/Forum/ForumDetail/ForumCommentBar.h"
#include "ViewControllers/Forum/ForumDetail/ForumCommentBarDelegate.h"
#include "ViewControllers/Forum/ForumDetail/ForumFloorList.h"
#include "ViewControllers/Forum/ForumDetail/ForumFloorsPaging.h"
#include "ViewControllers/Shared/Share/SharableArticleViewController.h"

#include <QColor>
#include <QPointer>
#include <QString>

#include <memory>

class ArticleAdBanner;
class ArticleLinkRouteOpener;
class DetailPageTaps;
class ForumArticlePageActions;
class JurvanArticle;
class JurvanAudioComment;
class WelmRequestOperation;

namespace pf {
class Notification;
class TableViewCell;
} // namespace pf

// The page of one post of a feed-style forum: its own bar ("查看帖子", back, the post menu), a
// table whose header is the post's body (ForumArticleView) under an optional banner and whose
// rows are the floors, loaded page by page ("article/cmt", oldest or newest first as chosen for
// the post, only the author's when asked), and the comment bar over the bottom. What the page
// does on the menu, the body's buttons and the floors is ForumArticlePageActions; links of the
// body go through the forum's link table. Registered by class name: the routing opens it
// WithArticle for a post of a column laid out 128 or 256 (a trade post for 256). GUI thread.
class ForumArticleDetailViewController : public SharableArticleViewController,
                                         public pf::TableViewDataSource,
                                         public pf::TableViewDelegate,
                                         public PagedTableListDelegates,
                                         public ForumArticleViewDelegate,
                                         public CommentWithReplyTableViewCellDelegate,
                                         public ForumCommentBarDelegate
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr article READ articleRecord WRITE setArticleRecord)
    Q_PROPERTY(bool isTransactionArticle READ isTransactionArticle WRITE setIsTransactionArticle)

public:
    static inline const QString ClassName = QStringLiteral("ForumArticleDetailViewController");
    static inline const QString Title = QStringLiteral("查看帖子");
    static inline const QString DidCommentArticleNotification =
        QStringLiteral("ForumArticleDetailViewControllerDidCommentArticleNotification");
    static inline const QString DidDeleteArticleNotification =
        QStringLiteral("ForumArticleDetailViewControllerDidDeleteArticleNotification");
    static inline const QString DidBlockUserNotification =
        QStringLiteral("ForumArticleDetailViewControllerDidBlockUserNotification");
    static inline const QString DidChangeTradeStateNotification =
        QStringLiteral("ForumArticleDetailViewControllerDidChangeTradeStateNotification");
    static inline const QString MoreImageName = QStringLiteral("forum_detail_more");
    static inline const QString BackImageName = QStringLiteral("image_button_back_navi_article");
    static constexpr qreal kNavigationBarHeight = 64;
    static constexpr qreal kCommentBarHeight = 44;
    static constexpr qreal kTextFooterHeight = 45;
    static constexpr qreal kDragFooterHeight = 56;
    static constexpr qreal kBarAlpha = 0.95;
    static constexpr QColor kBackgroundColor{0xF6, 0xF4, 0xF4};
    static constexpr QColor kCellBackgroundColor{0xFA, 0xFA, 0xFA};
    static constexpr QColor kFooterTextColor{0xBC, 0xBC, 0xBC};

    explicit ForumArticleDetailViewController(QObject *parent = nullptr);
    ~ForumArticleDetailViewController() override;

    const std::shared_ptr<JurvanArticle> &article() const { return m_article; }
    void setArticle(const std::shared_ptr<JurvanArticle> &article) { m_article = article; }
    pf::CodingPtr articleRecord() const;
    void setArticleRecord(const pf::CodingPtr &record);
    bool isTransactionArticle() const { return m_transactionArticle; }
    void setIsTransactionArticle(bool trade) { m_transactionArticle = trade; }
    std::shared_ptr<JurvanArticle> theArticleForShareActionView(pf::View *shareActionView) override;

    const ForumFloorList &floors() const { return m_floors; }
    const ForumFloorsPaging &paging() const { return m_floorRules; }
    bool onlyAuthorComment() const { return m_onlyAuthor; }
    bool descendSortComment() const { return m_descend; }
    pf::TableView *tableView() const { return m_tableView; }
    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    ForumArticleTableHeaderView *headerView() const { return m_headerView; }
    JVDragFooterView *dragFooterView() const { return m_paged.footer(); }
    ForumArticlePageActions *actions() const { return m_actions; }
    ForumCommentBar *commentBar() const { return m_commentBar; }
    ForumArticleView *articleView() const;

    void refreshCommentList();
    void getMoreComments();
    // The menu's filter and order: each starts a new first page; the order is kept for the post.
    void setOnlyAuthorComment(bool onlyAuthor);
    void setDescendSortComment(bool descend);
    bool isForumArticleCommentsDescend() const;
    void setForumArticleCommentsDescend(bool descend);

    void insertComment(const std::shared_ptr<JurvanAudioComment> &comment);
    // Takes the floor out of the rows and the table, wherever it stands now.
    void removeComment(const std::shared_ptr<JurvanAudioComment> &comment);
    // The post as it is now: a new post after a trade change; the body shows it afresh.
    void reloadArticle(const std::shared_ptr<JurvanArticle> &article);
    // The body shows the post's opinion and counts again.
    void refreshArticleCounts();
    void layoutHeaderView();
    void addAdBannerToArticleHeader(pf::View *banner);
    // Cancels both requests, stops listening and leaves the page.
    void dismiss();
    void navigationLeftButtonTapped() { dismiss(); }

    // A text footer of the screen's width, 45 high: the bold 14-point grey text centred, a
    // spinner left of it, a hairline on top.
    static pf::View *footerViewWithText(const QString &text, bool hasTopLine, bool showActivityView);

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                      const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell,
                                  const pf::IndexPath &indexPath) override;
    void scrollViewDidScroll(pf::ScrollView *scrollView) override;
    void scrollViewDidEndDragging(pf::ScrollView *scrollView, bool willDecelerate) override;

    void forumArticleViewDidTapAvatar(ForumArticleView *view) override;
    void forumArticleViewDidTapLikeIcon(ForumArticleView *view) override;
    void forumArticleViewDidTapShareIcon(ForumArticleView *view) override;
    void forumArticleViewDidTapCommentIcon(ForumArticleView *view) override;
    void forumArticleViewDidTapImageId(ForumArticleView *view, const QString &imageId) override;
    void forumArticleViewDidTapURL(ForumArticleView *view, const QString &url) override;
    void forumArticleViewDidTapTel(ForumArticleView *view, const QString &tel) override;
    void forumArticleViewDidFinishLoad(ForumArticleView *view) override;
    void forumArticleViewDidTapGroupProductView(ForumArticleView *view, const QString &productId) override;
    void forumArticleViewDidTapWebLink(ForumArticleView *view, const QUrl &url) override;

    void commentListCellDidTapImageAtIndex(CommentWithReplyTableViewCell *cell, int index) override;
    void commentListCellLongPressed(CommentWithReplyTableViewCell *cell) override;
    void commentListCellDidTapAvatar(CommentWithReplyTableViewCell *cell) override;

    void forumCommentBarDidPostComment(ForumCommentBar *bar, const std::shared_ptr<JurvanAudioComment> &comment) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    PagedTableList &pagedTableList() override { return m_paged; }

private:
    void loadNavigationBar();
    void loadTableView();
    void loadAdBanner();
    void recordView();
    void requestFloors(const QString &maxId, ForumFloorsPaging::Ticket ticket, bool firstPage);
    void firstPageArrived(ForumFloorsPaging::Ticket ticket, const QJsonValue &reply, bool failed);
    void nextPageArrived(ForumFloorsPaging::Ticket ticket, const QJsonValue &reply, bool failed);
    void takePage(const ForumFloorsPaging::Page &page, bool firstPage);
    // The footer the paging and the rows call for.
    void showFooter();
    void cancelRequests();
    // A reply button of a floor of this page's own table.
    void commentMoreButtonTapped(const pf::Notification &notification);
    ArticleLinkRouter linkRouter() const;
    void makeLinkOpener();

    std::shared_ptr<JurvanArticle> m_article;
    bool m_transactionArticle = false;
    bool m_onlyAuthor = false;
    bool m_descend = false;
    bool m_lastRowShown = false;
    ForumFloorList m_floors;
    // The pull footer (kept by the page's view, hidden, while the table shows a text footer) and
    // the paging state; the floors' rules page on it.
    PagedTableList m_paged{{{}, [this] { getMoreComments(); }, [this] { cancelRequests(); }, {}, true}};
    ForumFloorsPaging m_floorRules{m_paged};
    std::weak_ptr<WelmRequestOperation> m_floorsOperation;
    CommentCellMeasurer m_measurer;
    QPointer<JVNavigationBar> m_navigationBar;
    QPointer<pf::TableView> m_tableView;
    QPointer<ForumArticleTableHeaderView> m_headerView;
    QPointer<ArticleAdBanner> m_adBanner;
    QPointer<DetailPageTaps> m_taps;
    QPointer<ForumCommentBar> m_commentBar;
    QPointer<ArticleLinkRouteOpener> m_linkOpener;
    ForumArticlePageActions *m_actions = nullptr;
};
