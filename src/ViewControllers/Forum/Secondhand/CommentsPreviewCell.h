#pragma once

#include "Platform/UI/View.h"

#include <QSizeF>
#include <QString>

#include <memory>

class AudioPlayView;
class JurvanAudioComment;
class RLBEmojiLabel;

// One line of a comments preview: the commenter's name in bold ("name: ", at most 150 points,
// cut with "…") and after it the comment cut to the rest of the line, or the voice bubble of a
// voice comment (25 high, the name centred on it). Without a comment the row takes no room.
// The cut texts and their sizes are made once per comment and width and kept in
// JurvanCellHelper's shared cache, so the card showing a row it was measured for shapes nothing
// again; the labels take a text only when it changes. The row keeps its bubble for the next
// voice comment (hidden meanwhile).
class CommentsPreviewCell : public pf::View
{
    Q_OBJECT

public:
    static constexpr int kAudioViewTag = 140804170;
    static constexpr qreal kMaxNameWidth = 150;
    static constexpr qreal kEmoticonSide = 20;

    // The texts shown and their sizes; the line only for a text comment.
    struct Shape
    {
        QString name;
        QSizeF nameSize;
        QString line;
        QSizeF lineSize;
    };

    explicit CommentsPreviewCell(const QRectF &frame = {}, QWidget *parent = nullptr);

    RLBEmojiLabel *textLabel() const { return m_textLabel; }
    RLBEmojiLabel *emojiLabel() const { return m_emojiLabel; }
    std::shared_ptr<JurvanAudioComment> comment() const { return m_comment; }
    // An equal comment is not stored again.
    void setComment(const std::shared_ptr<JurvanAudioComment> &comment);

    // Measures the row for the width (the screen's when 0) and lays it out on the way: the size
    // is (width, the row's height), (0, 0) without a comment.
    QSizeF fitToWidth(qreal width);

    // The shown voice comment's bubble; null for a text comment (a kept bubble waits hidden).
    AudioPlayView *bubble() const;

private:
    Shape shapeFor(qreal width);
    Shape measure(qreal width);
    qreal layOutVoice(const Shape &shape);
    qreal layOutText(const Shape &shape, qreal width);
    void showBubble();
    void hideBubble();
    void removeBubble();

    RLBEmojiLabel *m_textLabel;
    RLBEmojiLabel *m_emojiLabel;
    std::shared_ptr<JurvanAudioComment> m_comment;
    AudioPlayView *m_bubble = nullptr;
    int m_bubbleLikes = 0;
};
