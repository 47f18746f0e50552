/*
 * Puts a comment table, a reply bar and a filter sheet under one controller, which implements
 * their delegate interfaces itself and keeps the state between them. Rows live in m_rows, paging
 * in m_paged and sending in a CommentUploadSession, so the controller's own fields hold mainly the
 * filter, the total, the reply target and the running requests. A load-more request travels from
 * m_paged through its callback to requestMoreComments(). A send travels from the reply bar to the
 * session, whose later result is a comment or a failure text. The child views sit in QPointers,
 * which are null until they are assigned.
 */
#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "UICommon/Input/JurvanReplyTextView.h"
#include "UICommon/Input/JurvanReplyTextViewDelegate.h"
#include "UICommon/Sheets/JVSDDropDownSheet.h"
#include "UICommon/Sheets/JVSDDropDownSheetDelegate.h"
#include "ViewControllers/Article/CommentList/CommentListNotifications.h"
#include "ViewControllers/Article/CommentList/CommentListRows.h"
#include "ViewControllers/Article/CommentList/CommentListRules.h"
#include "ViewControllers/Article/CommentList/CommentUploadSession.h"
#include "ViewControllers/BaseViewController/EmptyListLabel.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JVDragFooterView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/PagedTableList.h"
#include "ViewControllers/BaseViewController/PagedTableListDelegates.h"

#include <QJsonValue>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <memory>
#include <optional>

// Forward declarations are enough here because the header uses these types through pointers,
// references and smart pointers. Code that dereferences one of them has to include its full
// header.
class JVSDCommentListCell;
class JurvanAudioComment;
class JurvanPost;
class WelmRequestOperation;

namespace pf {
class Error;
class Label;
class Notification;
} // namespace pf

// The full list of an article's (or a forum post's) comments: the title with the count, a
// drop-down filter (all, from the app, from the microblog), pages of 20 with a load-more footer,
// an action sheet per comment (delete or report by the user's role, reply, copy) and the reply
// bar at the bottom, through which the reader comments, answers a comment or records a voice
// comment: the upload row at the top shows it sending, then gives way to the new comment or
// offers a re-send and a cancel. Registered by class name; the opener sets the properties.
// GUI thread.
class CommentListViewController : public JVBaseViewController,
                                  public pf::TableViewDataSource,
                                  public pf::TableViewDelegate,
                                  public PagedTableListDelegates,
                                  public JVSDDropDownSheetDelegate,
                                  public JurvanReplyTextViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(QString articleId READ articleId WRITE setArticleId)
    Q_PROPERTY(QVariantList comments READ commentRecords WRITE setCommentRecords)
    Q_PROPERTY(qint64 commentsCount READ commentsCount WRITE setCommentsCount)
    Q_PROPERTY(pf::CodingPtr post READ postRecord WRITE setPostRecord)
    Q_PROPERTY(bool showsKeyboardWhenDidAppear READ showsKeyboardWhenDidAppear WRITE setShowsKeyboardWhenDidAppear)

public:
    using Comments = CommentListRules::Comments;

    static inline const QString ClassName = QStringLiteral("CommentListViewController");
    static inline const QString CountChangedNotification = Notification_CommentListNumChange;
    static inline const QString DidRemoveCommentNotification = QStringLiteral("CommentListViewDidRemoveComment");
    // CommentUploadSession::succeed() writes this same key as its own literal when it adds the
    // post to its notification, so a change of the text here has to be made there as well.
    static inline const QString PostUserInfoKey = QStringLiteral("post");
    static inline const QString ArticleIdUserInfoKey = QStringLiteral("articleId");
    static inline const QString CommentCellIdentifier = QStringLiteral("commentListCellIdentifier");
    static inline const QString UploaderCellIdentifier = QStringLiteral("UploaderIdentifier");
    // Taken from CommentListRows rather than spelled again, so the marker compared here and the
    // one held in the rows cannot drift apart.
    static inline const QString UploaderMarker = CommentListRows::UploaderMarker;
    static inline const QString FetchingText = FetchTexts::Busy;
    static inline const QString FailedToLoadText = FetchTexts::Failed;
    static inline const QString NoCommentsText = QStringLiteral("暂无评论");
    static inline const QString ReportingText = QStringLiteral("努力举报中…");
    static inline const QString ReportedText = QStringLiteral("成功举报，感谢您的支持！");
    static inline const QString ReportFailedText = QStringLiteral("举报失败，请重试～");
    static inline const QString DeleteFailedText = QStringLiteral("删除失败");
    static inline const QString CopiedText = QStringLiteral("复制成功");
    static inline const QString BlockedText = QStringLiteral("你已被对方屏蔽，无法回复");
    static inline const QStringList FilterTitles{QStringLiteral("全部评论"), QStringLiteral("来自应用的评论"),
                                                 QStringLiteral("来自微博的评论")};
    static constexpr qreal kReplyBarHeight = 44;
    static constexpr qreal kFilterItemHeight = 45;
    static constexpr qreal kFooterHeight = 56;

    explicit CommentListViewController(QObject *parent = nullptr);
    ~CommentListViewController() override;

    QString articleId() const { return m_articleId; }
    // Stores the id and nothing more: no request starts and the loaded rows stay as they are. A
    // CommentUploadSession receives its article id as a constructor argument, so a session built
    // earlier is not reached by this setter; set the id first.
    void setArticleId(const QString &articleId) { m_articleId = articleId; }
    const Comments &comments() const { return m_rows.comments(); }
    // Replaces the comments held in m_rows without touching m_commentsCount. A caller that also
    // knows a new total has to pass it through setCommentsCount().
    void setComments(const Comments &comments) { m_rows.setComments(comments); }
    QVariantList commentRecords() const;
    // Records that are not comments are left out.
    void setCommentRecords(const QVariantList &records);
    qint64 commentsCount() const { return m_commentsCount; }
    // Negative totals are raised to zero, so -1 is stored as 0 and 35 stays 35. The explicit
    // qint64 makes both arguments of std::max one type, which the template needs.
    void setCommentsCount(qint64 count) { m_commentsCount = std::max<qint64>(count, 0); }
    const std::shared_ptr<JurvanPost> &post() const { return m_post; }
    // The property carries the post as a generic pf::CodingPtr, so it can be set by name through
    // the meta-object system; C++ callers that need the concrete type use post().
    pf::CodingPtr postRecord() const;
    void setPostRecord(const pf::CodingPtr &record);
    bool showsKeyboardWhenDidAppear() const { return m_showsKeyboardWhenDidAppear; }
    void setShowsKeyboardWhenDidAppear(bool shows) { m_showsKeyboardWhenDidAppear = shows; }

    CommentListRules::Filter filter() const { return m_filter; }
    // Both paging flags are read straight from m_paged. Keeping no copy in the controller means
    // there is no second value to update when a page arrives or a request ends.
    bool isNoMore() const { return m_paged.isNoMore(); }
    bool isFetchingMore() const { return m_paged.isFetchingMore(); }
    // This getter and the other view getters read QPointers, so they return null before the view
    // has been assigned and again after Qt has destroyed it. Check the result when calling outside
    // the life of the view.
    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    pf::TableView *tableView() const { return m_tableView; }
    JVDragFooterView *tableFooterView() const { return m_paged.footer(); }
    // NoCommentsText in the table while the list is known to hold no comment.
    EmptyListLabel *emptyLabel() const { return m_emptyLabel; }
    JurvanReplyTextView *textView() const { return m_textView; }
    JVSDDropDownSheet *dropDownSheet() const { return m_dropDownSheet; }

    void fetchComments();
    void fetchMoreComments();
    void checkCommentsCount();
    void reloadTitle();
    void resetTextView();
    void resetAllOperations();

    void copyComment(const std::shared_ptr<JurvanAudioComment> &comment);
    void deleteComment(const std::shared_ptr<JurvanAudioComment> &comment);
    void informComment(const std::shared_ptr<JurvanAudioComment> &comment);
    // Opens the reply bar on the comment, unless its author has blocked the reader.
    void replyComment(const std::shared_ptr<JurvanAudioComment> &comment);
    // Null means that no comment is being answered. The session makes the same distinction: a null
    // reply target sends a comment with an empty commentId, a set one sends a reply to it.
    const std::shared_ptr<JurvanAudioComment> &replyTarget() const { return m_replyComment; }
    CommentUploadSession *uploadSession() const { return m_uploads; }
    // Asks the rows, not the session. The session keeps its own state for the upload, so code that
    // starts, cancels or finishes a send has to bring the row and the session along together.
    bool hasUploadRow() const { return m_rows.hasUploadRow(); }

    bool textViewShouldBeginEditing(JurvanReplyTextView *bar) override;
    void textViewDidReturn(JurvanReplyTextView *bar) override;
    // The send button and the return key share one path, so a rule added to textViewDidReturn()
    // holds for both.
    void textViewDidClickSendButton(JurvanReplyTextView *bar) override { textViewDidReturn(bar); }
    void textViewWillMoveTo(JurvanReplyTextView *bar, const QRectF &frame, double duration) override;
    bool textViewShouldStartAudioRecord(JurvanReplyTextView *bar) override;
    void textViewDidStartAudioRecord(JurvanReplyTextView *bar) override;
    void textViewDidCancelAudioRecord(JurvanReplyTextView *bar) override;
    // The duration is in seconds, the unit CommentUploadSession::sendVoice() takes. That method
    // answers TooShort for a duration of zero or less or an empty audioName, and NoTarget when
    // neither the session nor the answered comment supplies an article id.
    void textViewDidStopWithAudioFileURL(JurvanReplyTextView *bar, const QUrl &fileURL, const QString &audioName,
                                         float duration) override;

    void navigationLeftButtonTapped();
    void navigationCenterButtonTapped();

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

    void dropDownSheetDidSelectTitle(JVSDDropDownSheet *sheet, const QString &title,
                                     const pf::IndexPath &indexPath) override;
    void dropDownSheetWillDismiss(JVSDDropDownSheet *sheet) override;
    pf::View *anchorPointViewInDropDownSheet(JVSDDropDownSheet *sheet) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidEndPopover() override;
    // Gives the paging base class access to the one PagedTableList of this controller. The
    // reference points at a member, so it stays valid exactly as long as the controller.
    PagedTableList &pagedTableList() override { return m_paged; }

private:
    using Completion = std::function<void(const QJsonValue &, const std::optional<pf::Error> &)>;

    void buildNavigationBar();
    void buildReplyBar();
    void buildTable();
    // Starts a list request; a newer request makes the reply of an older one void.
    void requestComments(const QString &maxId, const std::function<void(std::optional<Comments>)> &handle);
    void requestMoreComments();
    void setNoMore();
    void showCommentActions(const std::shared_ptr<JurvanAudioComment> &comment);
    void removeCommentRow(const std::shared_ptr<JurvanAudioComment> &comment);
    void commentListCellAvatarTapped(const pf::Notification &notification);
    void addObservers();
    void removeObservers();
    void showToastWithMessage(const QString &message);
    void showBusyToast(const QString &message);
    void showCenterToast(const QString &message, float seconds);
    void buildUploadSession();
    // Answers a send of the reply bar: the row for a started upload, a toast otherwise.
    void sent(CommentUploadSession::SendResult result);
    void insertUploadRow();
    void replaceUploadRow(const std::shared_ptr<JurvanAudioComment> &comment);
    void removeUploadRow();
    // Takes the argument of the session's succeeded callback. That comment can be null, because an
    // upload may be accepted without a readable stored comment in its notification, so test it
    // before putting it in the list. The session has already returned to its idle state by the
    // time it calls back, and a new send is admitted again.
    void uploadSucceeded(const std::shared_ptr<JurvanAudioComment> &comment);
    // Takes the argument of the session's failed callback. The message can be empty: a service
    // provider's clip that fails outside the server's own error domain brings no words, and the
    // page supplies its own. The session still holds the task at this point, which is what makes a
    // re-send possible.
    void uploadFailed(const QString &message);
    void showUploadState(JVSDCommentListCell *cell) const;
    // The re-send and cancel buttons of this page's own upload row only.
    JVSDCommentListCell *ownUploadCell(const pf::Notification &notification) const;

    QString m_articleId;
    // Declared before m_paged, whose last-row test reads it, so it is destroyed after it. That
    // test compares the row with count() - 1: with 20 rows, row 19 asks for the next page, and
    // with no rows the value is -1, which matches no row.
    CommentListRows m_rows;
    // A total kept apart from the number of loaded rows, since the list arrives in pages: 20 rows
    // may be loaded while the total is 135.
    qint64 m_commentsCount = 0;
    std::shared_ptr<JurvanPost> m_post;
    bool m_showsKeyboardWhenDidAppear = false;
    CommentListRules::Filter m_filter = CommentListRules::Filter::All;
    // A first page counts as its refresh: no further page is asked while it loads.
    PagedTableList m_paged{{{}, [this] { requestMoreComments(); }, {},
                            [this](const pf::IndexPath &indexPath) { return indexPath.row() == m_rows.count() - 1; }}};
    bool m_addedObserver = false;
    bool m_removedTextObserver = false;
    quint64 m_fetchGeneration = 0;
    // Weak, so the controller does not keep a request alive. Call lock() and test the result
    // before using it: it is null when no request was stored or when the last owner has let go.
    std::weak_ptr<WelmRequestOperation> m_fetchCommentsOperation;
    std::weak_ptr<WelmRequestOperation> m_informCommentOperation;
    // QPointers do not own. Each turns null by itself when its object is destroyed, for example
    // together with its parent, so a late callback can test it instead of touching a dead view.
    QPointer<JVNavigationBar> m_navigationBar;
    QPointer<pf::TableView> m_tableView;
    QPointer<EmptyListLabel> m_emptyLabel;
    QPointer<JurvanReplyTextView> m_textView;
    QPointer<JVSDDropDownSheet> m_dropDownSheet;
    // Shared ownership keeps the answered comment alive while the reader types, even if a reload
    // replaces the rows it came from.
    std::shared_ptr<JurvanAudioComment> m_replyComment;
    // Non-owning as well. The session is a QObject that accepts a parent, and it removes its
    // notification observers when it is destroyed.
    QPointer<CommentUploadSession> m_uploads;
};
