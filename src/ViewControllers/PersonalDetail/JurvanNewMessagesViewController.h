#pragma once

#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "UICommon/Segmented/JurvanSegmentedView.h"
#include "UICommon/Segmented/JurvanSegmentedViewDelegate.h"
#include "ViewControllers/BaseViewController/EmptyListLabel.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/PagedTableList.h"
#include "ViewControllers/BaseViewController/PagedTableListDelegates.h"
#include "ViewControllers/PersonalDetail/JurvanNewMessagesTableViewCellDelegate.h"
#include "ViewControllers/PersonalDetail/MessageReplyFlow.h"
#include "ViewControllers/PersonalDetail/NewMessagesList.h"
#include "ViewControllers/PersonalDetail/NewMessagesRules.h"

#include <QPointer>
#include <QString>

#include <memory>

class JurvanNewMessage;
class MessageSubjectFetches;

namespace pf {
class Notification;
} // namespace pf

// The message centre: what the server reports to the signed-in user, in two segments ("全部" and
// "收到的评论"), pages with a load-more footer, new messages merged in at the top whenever the
// app's counts change. A tap opens what a message is about (a post, an article, an order, a
// coupon's users, a product); a comment opens a sheet to reply in place, read the thread or open
// the source; an avatar opens the sender's home. Registered by class name; the opener sets the
// title. GUI thread.
class JurvanNewMessagesViewController : public JVBaseViewController,
                                        public pf::TableViewDataSource,
                                        public pf::TableViewDelegate,
                                        public JurvanSegmentedViewDelegate,
                                        public PagedTableListDelegates,
                                        public JurvanNewMessagesTableViewCellDelegate
{
    Q_OBJECT

public:
    static inline const QStringList SegmentTitles{QStringLiteral("全部"), QStringLiteral("收到的评论")};
    static inline const QStringList CommentActionTitles{QStringLiteral("回复"), QStringLiteral("查看评论"),
                                                        QStringLiteral("查看原文")};
    static inline const QString CancelTitle = QStringLiteral("取消");
    static inline const QString FetchingText = FetchTexts::Busy;
    static inline const QString FailedToLoadText = FetchTexts::Failed;
    static inline const QString NoSubjectText = QStringLiteral("无法获取");
    static inline const QString PostTitle = QStringLiteral("帖子详情");
    static constexpr qreal kSegmentsHeight = 40;
    static constexpr qreal kSegmentsInset = 88.5;
    static constexpr qreal kFirstSegmentGap = 25;
    static constexpr qreal kSeparatorLeftInset = 55;
    static constexpr qreal kFooterHeight = PagedTableList::kFooterHeight;

    explicit JurvanNewMessagesViewController(QObject *parent = nullptr);
    ~JurvanNewMessagesViewController() override;

    NewMessagesList *list() const { return m_list; }
    MessageReplyFlow *reply() const { return m_reply; }
    MessageSubjectFetches *subjectFetches() const { return m_fetches; }
    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    JurvanSegmentedView *segmentedView() const { return m_segmentedView; }
    pf::TableView *tableView() const { return m_tableView; }
    // Says the answered list is empty.
    EmptyListLabel *emptyListLabel() const { return m_paged.emptyListLabel(); }
    JVDragFooterView *tableFooterView() const { return m_paged.footer(); }
    // The server's type of the selected segment.
    QString selectedType() const;

    void navigationLeftButtonTapped();
    // What a tap on the row's message opens: its subject, the comment sheet, the product page.
    void openMessage(const std::shared_ptr<JurvanNewMessage> &message);
    void pushToOtherUserHomeWithMessage(const JurvanNewMessage &message);

    void segmentedViewWillSelectItemAtIndexPath(JurvanSegmentedView *view, const pf::IndexPath &indexPath) override;

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                      const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    void tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell,
                                  const pf::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void scrollViewDidScroll(pf::ScrollView *scrollView) override;
    void scrollViewDidEndDragging(pf::ScrollView *scrollView, bool willDecelerate) override;

    void messagesCommentTableViewCellDidClickImageView(JurvanNewMessagesTableViewCell *cell) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void viewDidEndPopover() override;
    PagedTableList &pagedTableList() override { return m_paged; }

private:
    void buildNavigationBar();
    void buildSegments();
    void buildTable();
    void addObservers();
    void startedFirstPage(bool busyToast);
    void pageAnswered(const NewMessagesList::Page &page);
    void askForMore();
    void removeComment(const pf::Notification &notification);
    void openSubject(const std::shared_ptr<JurvanNewMessage> &message);
    void showCommentActions(const std::shared_ptr<JurvanNewMessage> &message);
    void replyTo(const std::shared_ptr<JurvanNewMessage> &message);
    void pushMessageDetail(const std::shared_ptr<JurvanNewMessage> &message);
    void openSource(const std::shared_ptr<JurvanNewMessage> &message);
    void pushPost(const JurvanNewMessage &message);
    void fetchArticle(const QString &articleId);
    void fetchOrder(const QString &orderId, int messageType);
    void pushCouponUsers(const JurvanNewMessage &message);
    void pushProduct(const JurvanNewMessage &message);
    // Pushes a screen that hides the bottom bar; nothing when the class is not registered.
    void push(std::unique_ptr<QObject> screen);
    void showToast(const QString &text);
    void showBusyToast();

    NewMessagesList *m_list;
    MessageSubjectFetches *m_fetches;
    // On the list's paging: a first page of the segment shown (or a switch waiting) counts as its
    // refresh, during which the footer asks nothing.
    PagedTableList m_paged;
    QPointer<MessageReplyFlow> m_reply;
    bool m_addedObservers = false;
    QPointer<JVNavigationBar> m_navigationBar;
    QPointer<JurvanSegmentedView> m_segmentedView;
    QPointer<pf::TableView> m_tableView;
};
