#pragma once

#include "Core/API/Commerce/ProductCommentsReply.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "UICommon/Input/JurvanReplyTextView.h"
#include "UICommon/Input/JurvanReplyTextViewDelegate.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/BaseViewController/RefreshMoreTableViewController.h"
#include "ViewControllers/BaseViewController/TypedPagedListRequests.h"
#include "ViewControllers/Commerce/BuyerProductCommentsTableViewCellDelegate.h"
#include "ViewControllers/Commerce/ProductCommentList.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class JurvanUploadDataTask;
class ProductComment;
class ProductCommentUploadTask;

namespace pf {
class GestureRecognizer;
class Notification;
class PanGestureRecognizer;
class TapGestureRecognizer;
} // namespace pf

// Posted with the new message (or nothing when the reply carried none) as object.
inline const QString BuyerProductCommentsViewControllerDidCommentNotification =
    QStringLiteral("BuyerProductCommentsViewControllerDidCommentNotification");
// Posted with the deleted message as object.
inline const QString BuyerProductCommentsViewControllerDidDeleteCommentNotification =
    QStringLiteral("BuyerProductCommentsViewControllerDidDeleteCommentNotification");

// All messages of one product ("全部留言"): the most useful above the latest, paged by the
// server's cursor, with the reply bar at the bottom. Reading needs no user; writing, replying,
// liking's rise, reporting and deleting follow a row's sheet. A message goes out through its own
// ProductCommentUploadTask, and the screen hears only the tasks it started. Only what
// ProductCommentsReply reads as a page changes the list; a refusal shows its message and keeps it. Registered WithProductId
// (argument: the product id). GUI thread.
class BuyerProductCommentsViewController : public RefreshMoreTableViewController,
                                           public BuyerProductCommentsTableViewCellDelegate,
                                           public JurvanReplyTextViewDelegate
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("BuyerProductCommentsViewController");
    static inline const QString BusyText = FetchTexts::Busy;
    static inline const QString ReportingText = QStringLiteral("努力举报中…");
    static inline const QString ReportedText = QStringLiteral("成功举报，感谢您的支持！");
    static inline const QString ReportFailedText = QStringLiteral("举报失败，请重试～");
    static inline const QString DeletingText = QStringLiteral("努力删除中…");
    static inline const QString ReplyTitle = QStringLiteral("回复");
    static inline const QString CancelTitle = QStringLiteral("取消");
    static inline const QString RetryTitle = QStringLiteral("重试");
    static constexpr qreal kReplyBarHeight = 44;

    explicit BuyerProductCommentsViewController(QObject *parent = nullptr);
    ~BuyerProductCommentsViewController() override;

    QString productId() const { return m_productId; }
    void setProductId(const QString &productId) { m_productId = productId; }
    // Raise the keyboard once the screen is on screen (through the login gate).
    void setShouldShowKeyboard(bool show) { m_shouldShowKeyboard = show; }

    const ProductCommentList &comments() const { return m_comments; }
    qint32 commentsCount() const { return m_commentsCount; }
    const std::shared_ptr<ProductComment> &replyingComment() const { return m_replyingComment; }
    JurvanReplyTextView *textView() const { return m_textView; }
    pf::ActionSheet *commentSheet() const { return m_sheet; }

    void replyToComment(const std::shared_ptr<ProductComment> &comment);
    void cancelReplyToComment();
    void informWithProductCommentId(const QString &commentId);
    void deleteWithProductComment(const std::shared_ptr<ProductComment> &comment);
    void resignTextView();
    // Writing needs a signed-in user (or a VIP one where the app has a login type).
    static bool isLoginUser();

    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForHeaderInSection(pf::TableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

    void tableViewCellDidTapImageAtIndex(BuyerProductCommentsTableViewCell *cell, int index) override;
    void tableViewCellDidTapAvatar(BuyerProductCommentsTableViewCell *cell) override;
    void tableViewCellDidClickLikeButton(BuyerProductCommentsTableViewCell *cell) override;

    void textViewDidStartAudioRecord(JurvanReplyTextView *bar) override;
    void textViewDidCancelAudioRecord(JurvanReplyTextView *bar) override;
    void textViewDidStopWithAudioFileURL(JurvanReplyTextView *bar, const QUrl &fileURL, const QString &audioName,
                                         float duration) override;
    void textViewDidReturn(JurvanReplyTextView *bar) override;
    bool textViewShouldBeginEditing(JurvanReplyTextView *bar) override;
    void textViewWillMoveTo(JurvanReplyTextView *bar, const QRectF &frame, double duration) override;
    void textViewDidClickSendButton(JurvanReplyTextView *bar) override;

protected:
    void loadView() override;
    void loadTableView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void prepareForPopover() override;
    void refreshSubviewDidTriggerRefresh() override;
    void footerViewDidTriggerMore() override;
    void footerViewDidCancelMore() override;
    bool shouldDisplayDragFooterViewAtIndexPath(const pf::IndexPath &indexPath) override;

private:
    using Requests = TypedPagedListRequests<&ProductCommentsReply::pageOf>;
    using Page = Requests::Page;

    void loadTextView();
    void loadResignGestures();
    void observeUploads();
    void fetchData();
    void fetchMoreData();
    Requests::Start page(const QString &maxId) const;
    bool isUsablePage(const Page &page, const ReplyVerdict &verdict);
    void takePage(const ProductCommentsReply::Page &page);
    void updateTitleWithCount(qint32 count);
    void reloadTableView();
    void setResignGesturesEnabled(bool enabled);
    void showCommentSheet(const std::shared_ptr<ProductComment> &comment, const pf::IndexPath &indexPath);
    void sendText(const QString &text);
    std::shared_ptr<ProductCommentUploadTask> ownTask(const pf::Notification &notification) const;
    void taskUploadSucceed(const pf::Notification &notification);
    void taskUploadFailed(const pf::Notification &notification);
    void removeProductComment(const std::shared_ptr<ProductComment> &comment);
    std::shared_ptr<ProductComment> commentAt(const pf::IndexPath &indexPath) const;
    pf::IndexPath indexPathOfComment(const std::shared_ptr<ProductComment> &comment) const;
    void toast(const QString &text);
    void busyToast(const QString &text);

    QString m_productId;
    ProductCommentList m_comments;
    QList<ProductCommentList::Section> m_sections;
    qint32 m_commentsCount = 0;
    std::shared_ptr<ProductComment> m_replyingComment;
    bool m_shouldShowKeyboard = false;
    // The sends of this screen: their notifications are the only ones it takes.
    QList<std::weak_ptr<JurvanUploadDataTask>> m_tasks;
    Requests m_requests{this};
    QPointer<JurvanReplyTextView> m_textView;
    QPointer<pf::PanGestureRecognizer> m_pan;
    QPointer<pf::TapGestureRecognizer> m_tap;
    QPointer<pf::ActionSheet> m_sheet;
};
