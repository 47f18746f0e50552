/*
 * Shows a voice comment as a bubble where the base cell puts its text. The base setMessage() still
 * fills the header, the avatar and the hidden text label; after it, the bubble takes its duration
 * and name from the message's audio record.
 */
#include "ViewControllers/PersonalDetail/CheckCommentVoiceCell.h"

#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanNewMessage.h"
#include "UICommon/Emoji/RLBEmojiLabel.h"
#include "UICommon/Voice/AudioPlayView.h"

CheckCommentVoiceCell::CheckCommentVoiceCell(const QString &reuseIdentifier, QWidget *parent)
    : CheckCommentCell(reuseIdentifier, parent), m_audioPlayView(new AudioPlayView)
{
    setUserInteractionEnabled(true);
    contentView()->setUserInteractionEnabled(true);
    contentView()->addSubview(m_audioPlayView);
    // The bubble takes the text's place: a text under it would show through.
    textLabel()->setHidden(true);
}

void CheckCommentVoiceCell::setMessage(const JurvanNewMessage &message)
{
    CheckCommentCell::setMessage(message);
    // Without an audio record the bubble gets 0 and an empty name, so a reused cell drops the
    // values of its earlier clip.
    m_audioPlayView->setDuration(message.audioMsg ? message.audioMsg->duration : 0);
    m_audioPlayView->setAudioName(message.audioMsg ? message.audioMsg->commentId : QString());
}

void CheckCommentVoiceCell::layoutSubviews()
{
    CheckCommentCell::layoutSubviews();
    // Only the position is set here; the bubble keeps its own size.
    m_audioPlayView->setFrame(QRectF(QPointF(kTextLeft, kTextTop), m_audioPlayView->frame().size()));
}
