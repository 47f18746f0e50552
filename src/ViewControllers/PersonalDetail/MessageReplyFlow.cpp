/*
 * Carries a reply from the bar to the upload session and brings the result back to the screen. A
 * target is chosen first, a message or a comment; the bar's callbacks then hand text or a clip to
 * the session, and sendStarted turns the immediate answer into a toast and a yes or no. The final
 * result arrives later through the two callbacks given to the session in the constructor. m_style
 * decides when the bar is put away, and m_sentText bridges the time between sending and result in
 * the message centre.
 */
#include "ViewControllers/PersonalDetail/MessageReplyFlow.h"

#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanNewMessage.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/Article/CommentList/CommentUploadSession.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/PersonalDetail/MessageReplyBar.h"
#include "ViewControllers/PersonalDetail/ReplyBarTableFollower.h"

namespace {

constexpr float kReplyResultSeconds = 2.0f;
constexpr float kReplyRefusalSeconds = 1.0f;

} // namespace

MessageReplyFlow::MessageReplyFlow(JVBaseViewController *screen, pf::TableView *table, Style style, QObject *parent)
    : QObject(parent), m_screen(screen), m_table(table), m_style(style)
{
    // The screen must not be null here, since its view is needed to build the bar. Later uses go
    // through the QPointer and check it, because an upload can answer after the screen has gone.
    m_bar = new MessageReplyBar(screen->view(), this, this);
    m_uploads = new CommentUploadSession(
        QString(),
        {[this](const std::shared_ptr<JurvanAudioComment> &) { uploadSucceeded(); },
         [this](const QString &message) { uploadFailed(message); }},
        this);
}

MessageReplyFlow::~MessageReplyFlow() = default;

// The target ------------------------------------------------------------------------------------

void MessageReplyFlow::setTargetMessage(const std::shared_ptr<JurvanNewMessage> &message)
{
    // Setting one kind of target drops the other, so at most one of m_message and m_comment is
    // set.
    m_message = message;
    m_comment.reset();
}

void MessageReplyFlow::startReply()
{
    if (!m_message) {
        JVSDUtilitiesAlerts::alertErrorMessage(NoTargetText);
        return;
    }
    m_bar->startReply(m_message->user ? m_message->user->userName : QStringLiteral(""));
}

void MessageReplyFlow::replyToComment(const std::shared_ptr<JurvanAudioComment> &comment)
{
    m_message.reset();
    m_comment = comment;
    // A null comment leaves both targets empty: the bar opens without a name, the return key then
    // does nothing and a recording is refused with a toast.
    m_bar->startReply(comment ? comment->commentUserName : QString());
}

void MessageReplyFlow::clearTarget()
{
    m_message.reset();
    m_comment.reset();
}

bool MessageReplyFlow::rowTapped()
{
    return m_bar->putAway();
}

// Sending ---------------------------------------------------------------------------------------

void MessageReplyFlow::replyBarDidReturn(MessageReplyBar *, const QString &text)
{
    if (!hasTarget())
        return;
    // The message decides the route; m_comment is used when there is none.
    const auto result = m_message ? m_uploads->sendMessageReply(text, m_message) : m_uploads->sendText(text, m_comment);
    if (sendStarted(int(result)) && m_style == Style::MessageCentre) {
        // Kept before the bar is cleared, so that uploadFailed can put the text back. In the
        // related lists the bar is not cleared here and m_sentText stays empty.
        m_sentText = text;
        m_bar->clearAndHide();
    }
}

void MessageReplyFlow::replyBarDidRecord(MessageReplyBar *, const QUrl &fileURL, const QString &audioName,
                                         float duration)
{
    // Comes before the send, so that the gesture works again even when the clip is refused.
    setPopGestureEnabled(true);
    const auto result = m_message ? m_uploads->sendMessageVoiceReply(fileURL, audioName, duration, m_message)
                                  : m_uploads->sendVoice(fileURL, audioName, duration, m_comment);
    if (sendStarted(int(result)) && m_style == Style::MessageCentre)
        m_bar->clearAndHide();
}

bool MessageReplyFlow::sendStarted(int result)
{
    using Result = CommentUploadSession::SendResult;
    switch (Result(result)) {
    case Result::Started:
    case Result::Rechecking: // the last reply is looked for: the bar waits as for a send
        if (m_style == Style::MessageCentre)
            showBusyToast();
        return true;
    case Result::Busy:
        showToast(CommentUploadSession::BusyText, kReplyRefusalSeconds);
        return false;
    case Result::Empty:
        showToast(CommentUploadSession::EmptyText, kReplyRefusalSeconds);
        return false;
    case Result::TooShort:
        showToast(CommentUploadSession::TooShortText, kReplyRefusalSeconds);
        return false;
    case Result::NoTarget:
        showToast(NoTargetText, kReplyRefusalSeconds);
        return false;
    }
    // Reached by a value outside the enum, which counts as not started.
    return false;
}

// A clip needs something to answer: without a target it would go out without an article.
bool MessageReplyFlow::replyBarShouldStartRecord(MessageReplyBar *)
{
    if (hasTarget())
        return true;
    showToast(NoTargetText, kReplyRefusalSeconds);
    return false;
}

void MessageReplyFlow::replyBarDidStartRecord(MessageReplyBar *)
{
    setPopGestureEnabled(false);
}

void MessageReplyFlow::replyBarDidCancelRecord(MessageReplyBar *)
{
    setPopGestureEnabled(true);
}

void MessageReplyFlow::replyBarWillMoveTo(MessageReplyBar *, const QRectF &from, const QRectF &to, double)
{
    ReplyBarTableFollower::follow(m_table, from, to);
}

// Results ---------------------------------------------------------------------------------------

void MessageReplyFlow::uploadSucceeded()
{
    // Forgotten on either result: a voice clip sets no m_sentText, so its failure would otherwise
    // bring back an older text.
    m_sentText.clear();
    clearTarget();
    if (m_style == Style::RelatedList)
        m_bar->clearAndHide();
    showToast(SucceededText, kReplyResultSeconds);
}

// The failed task is dropped: a new reply goes out as a new task; unless it may be on the
// server, which the next reply looks for again.
void MessageReplyFlow::uploadFailed(const QString &message)
{
    m_uploads->dropFailedSend();
    // The text returns only to an empty bar, so a new reply typed during the upload is not
    // overwritten.
    if (!m_sentText.isEmpty() && m_bar->textView()->text().isEmpty())
        m_bar->textView()->setText(m_sentText);
    m_sentText.clear();
    showToast(message, kReplyResultSeconds);
}

void MessageReplyFlow::showToast(const QString &text, float seconds)
{
    if (m_screen)
        JVSDUtilitiesToast::showToastInView(m_screen->view(), text, seconds, JVSDUtilitiesToast::kGravityCenter);
}

void MessageReplyFlow::showBusyToast()
{
    if (m_screen)
        JVSDUtilitiesToast::showToastInView(m_screen->view(), UploadingText, JVSDUtilitiesToast::kGravityCenter);
}

void MessageReplyFlow::setPopGestureEnabled(bool enabled)
{
    if (!m_screen)
        return;
    if (enabled)
        m_screen->enablePopGestureRecognizer();
    else
        m_screen->disablePopGestureRecognizer();
}
