#pragma once

#include "Platform/UI/View.h"

#include <memory>

class AudioPlayView;
class JurvanAudioComment;
class RLBEmojiLabel;

// One line of a comments preview: the commenter's name in bold ("name: ", at most 150 points,
// cut with "…") and after it the comment cut to the rest of the line, or the voice bubble of a
// voice comment (25 high, the name centred on it). Without a comment the row takes no room.
class CommentsPreviewCell : public pf::View
{
    Q_OBJECT

public:
    static constexpr int kAudioViewTag = 140804170;
    static constexpr qreal kMaxNameWidth = 150;
    static constexpr qreal kEmoticonSide = 20;

    explicit CommentsPreviewCell(const QRectF &frame = {}, QWidget *parent = nullptr);

    RLBEmojiLabel *textLabel() const { return m_textLabel; }
    RLBEmojiLabel *emojiLabel() const { return m_emojiLabel; }
    std::shared_ptr<JurvanAudioComment> comment() const { return m_comment; }
    // An equal comment is not stored again.
    void setComment(const std::shared_ptr<JurvanAudioComment> &comment);

    // Measures the row for the width (the screen's when 0) and lays it out on the way: the size
    // is (width, the row's height), (0, 0) without a comment.
    QSizeF fitToWidth(qreal width);

private:
    qreal layOutVoice(qreal nameWidth, qreal nameHeight);
    qreal layOutText(qreal width, qreal nameWidth, qreal nameHeight);

    RLBEmojiLabel *m_textLabel;
    RLBEmojiLabel *m_emojiLabel;
    std::shared_ptr<JurvanAudioComment> m_comment;
};
