#pragma once

#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/PagedTableList.h"
#include "ViewControllers/BaseViewController/PagedTableListDelegates.h"
#include "ViewControllers/Forum/ForumDetail/CommentCellMeasurer.h"
#include "ViewControllers/Forum/ForumDetail/CommentWithReplyTableViewCellDelegate.h"
#include "ViewControllers/Forum/ForumDetail/ForumCommentBar.h"
#include "ViewControllers/Forum/ForumDetail/ForumCommentBarDelegate.h"
#include "ViewControllers/Forum/ForumDetail/ForumFloorList.h"
#include "ViewControllers/Forum/ForumDetail/ForumFloorsPaging.h"

#include <QJsonValue>
#include <QPointer>
#include <QSet>
#include <QString>

#include <memory>

class JurvanAudioComment;
class WelmRequestOperation;

namespace pf {
class Notification;
class TableViewCell;
class View;
} // namespace pf

// The comments of one subject that is not an article (a shop, a service provider) as the
// forum's floors, oldest first: the server's comments on the "article" whose id is the
// subject's. The first page comes when the view loads, further pages through the load-more
// footer, each after the last comment the server sent (never after one posted here, which the
// server lists in its place later). The comment bar at the bottom (ForumCommentBar for the
// subject) writes comments and replies with text, emoticons, pictures or voice; a stored one
// joins the rows and is announced. A row's reply button answers it, a long press offers delete
// (own comments, or any for role 1) or report, pictures open the comment's album and avatars the
// commenter's home, both by class name. Each subject's screen names its id and what differs
// (Subject). GUI thread.
class FloorCommentsListViewController : public JVBaseViewController,
                                        public pf::TableViewDataSource,
                                        public pf::TableViewDelegate,
                                        public PagedTableListDelegates,
                                        public CommentWithReplyTableViewCellDelegate,
                                        public ForumCommentBarDelegate
{
    Q_OBJECT

public:
    // What differs between the subjects.
    struct Subject
    {
        ForumCommentBar::Target target = ForumCommentBar::Target::Shop;
        // Posted with the stored comment as object each time one of the user's comments was stored.
        QString didCommentNotification;
        // A list the server ended without any comment says so ("没有回帖" under a line).
        bool saysWhenEmpty = false;
    };

    static inline const QString Title = QStringLiteral("评论");
    static inline const QString LoadingText = QStringLiteral("正在获取数据...");
    static inline const QString LoadFailedText = QStringLiteral("加载数据失败，请稍后重试");
    static inline const QString NoMoreText = QStringLiteral("没有更多评论了");
    static inline const QString NoCommentsText = QStringLiteral("没有回帖");
    static inline const QString DeletingText = QStringLiteral("正在删除…");
    static inline const QString DeletedText = QStringLiteral("删除成功");
    static inline const QString DeleteFailedText = QStringLiteral("删除失败");
    static inline const QString ReportingText = QStringLiteral("努力举报中…");
    static inline const QString ReportedText = QStringLiteral("成功举报，感谢您的支持！");
    static inline const QString ReportFailedText = QStringLiteral("举报失败，请重试～");
    static constexpr qreal kNavigationBarHeight = 64;
    static constexpr qreal kComposerHeight = 44;
    static constexpr qreal kStandardSpacing = 8;
    static constexpr qreal kTextFooterHeight = 45;
    static constexpr qreal kDragFooterHeight = 56;

    // What the table shows under its last row.
    enum class Footer { None, Drag, NoMore, Empty };

    ~FloorCommentsListViewController() override;

    const ForumFloorList &comments() const { return m_comments; }
    const ForumFloorsPaging &paging() const { return m_floorRules; }
    Footer footer() const { return m_footer; }
    pf::TableView *tableView() const { return m_tableView; }
    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    JVDragFooterView *dragFooterView() const { return m_paged.footer(); }
    ForumCommentBar *commentBar() const { return m_commentBar; }
    pf::ActionSheet *commentSheet() const { return m_sheet; }

    // The footer for what the paging calls for: no loading or failure footer; for a list without
    // rows only the empty-list footer, where the subject shows it.
    static Footer footerFor(ForumFloorsPaging::Footer pagingFooter, bool saysWhenEmpty);
    // A new cell of the comment's kind in the shops' look.
    static CommentWithReplyTableViewCell *getCellWithComment(const JurvanAudioComment &comment,
                                                             const QString &reuseIdentifier);

    void refreshCommentList();
    void getMoreComment();
    void replyToComment(const std::shared_ptr<JurvanAudioComment> &comment);
    void deleteComment(const std::shared_ptr<JurvanAudioComment> &comment);
    void informComment(const std::shared_ptr<JurvanAudioComment> &comment);
    void navigationLeftButtonTapped();

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                      const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell,
                                  const pf::IndexPath &indexPath) override;
    void scrollViewDidScroll(pf::ScrollView *scrollView) override;
    void scrollViewDidEndDragging(pf::ScrollView *scrollView, bool willDecelerate) override;

    void commentListCellDidTapImageAtIndex(CommentWithReplyTableViewCell *cell, int index) override;
    void commentListCellLongPressed(CommentWithReplyTableViewCell *cell) override;
    void commentListCellDidTapAvatar(CommentWithReplyTableViewCell *cell) override;

    void forumCommentBarDidPostComment(ForumCommentBar *bar, const std::shared_ptr<JurvanAudioComment> &comment) override;

protected:
    explicit FloorCommentsListViewController(const Subject &subject, QObject *parent = nullptr);

    // The id the server files the comments under (sent as "articleId"); empty while the screen
    // has no subject, and then nothing loads.
    virtual QString subjectId() const = 0;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidEndPopover() override;
    PagedTableList &pagedTableList() override { return m_paged; }

private:
    void loadNavigationBar();
    void loadTableView();
    void requestComments(const QString &maxId, ForumFloorsPaging::Ticket ticket, bool firstPage);
    void firstPageArrived(ForumFloorsPaging::Ticket ticket, const QJsonValue &reply, bool failed);
    void nextPageArrived(ForumFloorsPaging::Ticket ticket, const QJsonValue &reply, bool failed);
    void takePage(const ForumFloorsPaging::Page &page, bool firstPage);
    void showFooter();
    // The text footer the footer state calls for, or none.
    pf::View *textFooterView() const;
    pf::View *footerViewWithText(const QString &text, bool hasTopLine) const;
    void commentMoreButtonTapped(const pf::Notification &notification);
    void commentDeleted(const std::shared_ptr<JurvanAudioComment> &comment);
    void cancelListRequest();
    void toast(const QString &text);
    void busyToast(const QString &text);

    Subject m_subject;
    ForumFloorList m_comments;
    // The pull footer (kept by the screen's view, hidden, while the table shows another footer or
    // none) and the paging state; the floors' rules page on it.
    PagedTableList m_paged{{{}, [this] { getMoreComment(); }, [this] { cancelListRequest(); }, {}, true}};
    ForumFloorsPaging m_floorRules{m_paged};
    CommentCellMeasurer m_measurer{&FloorCommentsListViewController::getCellWithComment};
    std::weak_ptr<WelmRequestOperation> m_listOperation;
    QSet<QString> m_deleting;
    Footer m_footer = Footer::None;
    bool m_lastRowShown = false;
    QPointer<JVNavigationBar> m_navigationBar;
    QPointer<pf::TableView> m_tableView;
    QPointer<ForumCommentBar> m_commentBar;
    QPointer<pf::ActionSheet> m_sheet;
};
