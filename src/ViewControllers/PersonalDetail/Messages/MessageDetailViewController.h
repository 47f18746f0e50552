#pragma once

#include "Core/Model/JurvanNewMessage.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "UICommon/Input/JurvanReplyTextViewDelegate.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/PersonalDetail/CheckCommentImageCell.h"
#include "ViewControllers/PersonalDetail/Messages/MessageDetailViewToolbar.h"

#include <QJsonValue>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class CommentUploadSession;
class JVNavigationBar;
class JurvanReplyTextView;
class ReplyVerdict;

namespace pf {
class Error;
class TapGestureRecognizer;
} // namespace pf

// One comment message of the message centre on a page of its own: the comment with its voice,
// else its pictures, else its text alone, and a toolbar to answer it ("回复") or to open the post
// or article it is about ("查看原文"). Answering swaps the toolbar for the reply bar; a text
// reply goes out as "回复 name：text", a voice reply as a clip, both addressed to the message. A
// failed reply of this page offers to send it again; other pages' uploads are not its concern.
// Registered by class name; the opener sets `message`. GUI thread.
class MessageDetailViewController : public JVBaseViewController,
                                    public pf::TableViewDataSource,
                                    public pf::TableViewDelegate,
                                    public JurvanReplyTextViewDelegate,
                                    public MessageDetailViewToolbarDelegate,
                                    public CheckCommentImageCellDelegate
{
    Q_OBJECT
    Q_PROPERTY(std::shared_ptr<JurvanNewMessage> message READ message WRITE setMessage)

public:
    enum class CellKind { Text, Image, Voice };

    static inline const QString TitleText = QStringLiteral("查看评论");
    static inline const QString PostTitle = QStringLiteral("帖子详情");
    static inline const QString NoMessageText = QStringLiteral("数据异常");
    static inline const QString UploadingText = QStringLiteral("努力上传中…");
    static inline const QString SucceededText = QStringLiteral("回复成功");
    static inline const QString ReplyFailedText = QStringLiteral("回复失败");
    static inline const QString NoArticleText = QStringLiteral("无法获取");
    static inline const QString FetchingText = FetchTexts::Busy;
    static inline const QString FetchFailedText = FetchTexts::Failed;
    static inline const QString ResendCancelTitle = QStringLiteral("取消");
    static inline const QString ResendConfirmTitle = QStringLiteral("确定");
    static inline const QString TextCellIdentifier = QStringLiteral("CellIdentifier");
    static inline const QString ImageCellIdentifier = QStringLiteral("CellIdentifierImage");
    static inline const QString AudioCellIdentifier = QStringLiteral("CellIdentifierAudio");
    static constexpr qreal kReplyBarHeight = 44;
    static constexpr double kSlideSeconds = 0.3;

    explicit MessageDetailViewController(QObject *parent = nullptr);
    ~MessageDetailViewController() override;

    const std::shared_ptr<JurvanNewMessage> &message() const { return m_message; }
    void setMessage(const std::shared_ptr<JurvanNewMessage> &message);

    // Voice first, then pictures, then the text alone.
    static CellKind cellKind(const JurvanNewMessage &message);
    static qreal rowHeight(const JurvanNewMessage &message);
    // The re-upload question for the failure's words.
    static QString resendQuestion(const QString &message);

    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    pf::TableView *tableView() const { return m_tableView; }
    JurvanReplyTextView *textView() const { return m_textView; }
    MessageDetailViewToolbar *toolbar() const { return m_toolbar; }
    pf::TapGestureRecognizer *tap() const { return m_tap; }
    CommentUploadSession *uploads() const { return m_uploads; }

    void replyWithSourceMessage(const std::shared_ptr<JurvanNewMessage> &message);
    void pushToArticleDetailWithMessage(const std::shared_ptr<JurvanNewMessage> &message);
    void setToolbarHidden(bool hidden, bool animated);
    void setTextViewHidden(bool hidden, bool animated);
    void viewTapped();

    void toolbarDidClickReplyButton(MessageDetailViewToolbar *toolbar) override;
    void toolbarDidClickOpenSourceButton(MessageDetailViewToolbar *toolbar) override;
    void checkCommentImageCell(CheckCommentImageCell *cell, qint32 index) override;

    bool textViewShouldBeginEditing(JurvanReplyTextView *bar) override;
    void textViewDidEndEditing(JurvanReplyTextView *bar) override;
    void textViewDidReturn(JurvanReplyTextView *bar) override;
    void textViewDidClickSendButton(JurvanReplyTextView *bar) override { textViewDidReturn(bar); }
    void textViewWillMoveTo(JurvanReplyTextView *bar, const QRectF &frame, double duration) override;
    void textViewDidStartAudioRecord(JurvanReplyTextView *bar) override;
    void textViewDidCancelAudioRecord(JurvanReplyTextView *bar) override;
    void textViewDidStopWithAudioFileURL(JurvanReplyTextView *bar, const QUrl &fileURL, const QString &audioName,
                                         float duration) override;

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                      const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void buildNavigationBar();
    void buildToolbar();
    void buildTable();
    void buildReplyBar();
    void slide(pf::View *view, bool hidden, bool animated);
    void backToReading();
    // Answers a reply the session refused or started; true when it started.
    bool sent(int result);
    void uploadSucceeded();
    void uploadFailed(const QString &message);
    void articleFetched(const ReplyVerdict &verdict);
    void pushPost();
    void push(std::unique_ptr<QObject> screen);
    void showToast(const QString &text, float seconds);
    void showBusyToast(const QString &text);

    std::shared_ptr<JurvanNewMessage> m_message;
    JVNavigationBar *m_navigationBar = nullptr;
    QPointer<pf::TableView> m_tableView;
    JurvanReplyTextView *m_textView = nullptr;
    MessageDetailViewToolbar *m_toolbar = nullptr;
    pf::TapGestureRecognizer *m_tap = nullptr;
    CommentUploadSession *m_uploads;
};
