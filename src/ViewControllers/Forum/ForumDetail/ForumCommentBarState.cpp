/*
 * Holds the comment bar's rules as plain field changes, with no signals or widgets. The view
 * reports what happened, and each call sets the mode, panel, floor answered and pictures that go
 * together; the view then reads them back through the getters. The typed text is not kept here, so
 * calls that depend on it take it as an argument. Voice mode goes with no raised panel: switching
 * to voice lowers it, the panel openers refuse outside text mode, and editing returns to text
 * first.
 */
#include "ViewControllers/Forum/ForumDetail/ForumCommentBarState.h"

#include "Core/Model/JurvanAudioComment.h"

void ForumCommentBarState::toggleMode()
{
    if (m_mode == Mode::Text) {
        m_mode = Mode::Voice;
        m_panel = Panel::None;
    } else {
        m_mode = Mode::Text;
        m_panel = Panel::Keyboard;
    }
}

void ForumCommentBarState::openPictures()
{
    if (m_mode == Mode::Text)
        m_panel = Panel::Pictures;
}

void ForumCommentBarState::openEmoticons()
{
    if (m_mode == Mode::Text)
        m_panel = Panel::Emoticons;
}

void ForumCommentBarState::beginEditing()
{
    m_mode = Mode::Text;
    m_panel = Panel::Keyboard;
}

void ForumCommentBarState::keyboardHidden()
{
    // When pictures or emoticons have replaced the keyboard, the panel already names them and must
    // survive the keyboard's hiding.
    if (m_panel == Panel::Keyboard)
        m_panel = Panel::None;
}

void ForumCommentBarState::dismiss(bool hasText)
{
    // Text or a picture left in the draft keeps its floor, so a later send still answers the same
    // comment.
    if (!hasText && m_pictures.isEmpty())
        m_replyTarget.reset();
    m_panel = Panel::None;
}

ForumCommentBarState::ReplyResult ForumCommentBarState::replyTo(const std::shared_ptr<JurvanAudioComment> &comment)
{
    // Null changes nothing and still gives Started; only Blocked means a refusal.
    if (!comment)
        return ReplyResult::Started;
    if (comment->blockedByOther.value_or(0) != 0)
        return ReplyResult::Blocked;
    m_replyTarget = comment;
    beginEditing();
    return ReplyResult::Started;
}

void ForumCommentBarState::commentOnPost()
{
    m_replyTarget.reset();
    beginEditing();
}

void ForumCommentBarState::commentSent()
{
    m_replyTarget.reset();
    m_pictures.clear();
    m_panel = Panel::None;
}

void ForumCommentBarState::voiceSent()
{
    // Mode and pictures stay, so pictures picked before switching to voice remain for a text
    // comment.
    m_replyTarget.reset();
}

void ForumCommentBarState::addPicture(const pf::CodingPtr &picture)
{
    if (picture)
        m_pictures.append(picture);
}

void ForumCommentBarState::removePicture(const pf::CodingPtr &picture)
{
    m_pictures.removeOne(picture);
}

bool ForumCommentBarState::canSend(const QString &text) const
{
    // Spaces alone cannot be sent, but one picture with no text can.
    return !text.trimmed().isEmpty() || !m_pictures.isEmpty();
}

QString ForumCommentBarState::placeholder() const
{
    return m_replyTarget ? ReplyPlaceholder.arg(m_replyTarget->commentUserName) : m_postPlaceholder;
}

QString ForumCommentBarState::badgeText() const
{
    return m_pictures.isEmpty() ? QString() : QString::number(m_pictures.size());
}

qreal ForumCommentBarState::barLift(qreal keyboardHeight) const
{
    // With a keyboard 300 high the bar rises 300 for Keyboard, but 216 for either panel, whatever
    // the keyboard's height.
    switch (m_panel) {
    case Panel::None:
        return 0;
    case Panel::Keyboard:
        return keyboardHeight;
    case Panel::Emoticons:
    case Panel::Pictures:
        return kPanelHeight;
    }
    return 0;
}
