#pragma once

#include "ViewControllers/PersonalDetail/MessageReplyBarDelegate.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class CommentUploadSession;
class JVBaseViewController;
class JurvanAudioComment;
class JurvanNewMessage;
class MessageReplyBar;

namespace pf {
class TableView;
} // namespace pf

// Answering in place on a message screen: the reply bar, the target answered and the uploads.
// The message centre answers a message (its comment, on its post or article) and the
// related-to-me lists answer a comment; either way the text goes out as "回复 name：text", blank
// text is refused, a voice clip needs a target, and only this screen's own uploads are heard.
// The centre shows "努力上传中…" and puts the bar away as it sends; the lists put it away only
// on success. GUI thread.
class MessageReplyFlow : public QObject, public MessageReplyBarDelegate
{
    Q_OBJECT

public:
    enum class Style { MessageCentre, RelatedList };

    static inline const QString NoTargetText = QStringLiteral("数据异常");
    static inline const QString UploadingText = QStringLiteral("努力上传中…");
    static inline const QString SucceededText = QStringLiteral("回复成功");

    // The bar goes into the screen's view; the table (may be null) follows it.
    MessageReplyFlow(JVBaseViewController *screen, pf::TableView *table, Style style, QObject *parent = nullptr);
    ~MessageReplyFlow() override;

    MessageReplyBar *bar() const { return m_bar; }
    CommentUploadSession *uploads() const { return m_uploads; }

    // The message centre: the tapped message is the target until the sheet's other buttons or a
    // success clear it; "回复" starts the reply (an alert "数据异常" without a target).
    void setTargetMessage(const std::shared_ptr<JurvanNewMessage> &message);
    void startReply();
    // The related lists: "回复" on a row; without a comment the bar opens with no target.
    void replyToComment(const std::shared_ptr<JurvanAudioComment> &comment);
    void clearTarget();
    const std::shared_ptr<JurvanNewMessage> &targetMessage() const { return m_message; }
    const std::shared_ptr<JurvanAudioComment> &targetComment() const { return m_comment; }
    bool hasTarget() const { return m_message || m_comment; }

    // A tap on a row: true when it only put the bar away (the row's action waits for a second tap).
    bool rowTapped();

    void replyBarDidReturn(MessageReplyBar *bar, const QString &text) override;
    void replyBarDidRecord(MessageReplyBar *bar, const QUrl &fileURL, const QString &audioName,
                           float duration) override;
    bool replyBarShouldStartRecord(MessageReplyBar *bar) override;
    void replyBarDidStartRecord(MessageReplyBar *bar) override;
    void replyBarDidCancelRecord(MessageReplyBar *bar) override;
    void replyBarWillMoveTo(MessageReplyBar *bar, const QRectF &from, const QRectF &to, double duration) override;

private:
    // The refusals and the centre's busy toast; true when the upload started.
    bool sendStarted(int result);
    void uploadSucceeded();
    void uploadFailed(const QString &message);
    void showToast(const QString &text, float seconds);
    void showBusyToast();
    void setPopGestureEnabled(bool enabled);

    QPointer<JVBaseViewController> m_screen;
    QPointer<pf::TableView> m_table;
    Style m_style;
    MessageReplyBar *m_bar = nullptr;
    CommentUploadSession *m_uploads = nullptr;
    std::shared_ptr<JurvanNewMessage> m_message;
    std::shared_ptr<JurvanAudioComment> m_comment;
};
