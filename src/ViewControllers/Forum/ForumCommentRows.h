#pragma once

#include <QFont>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <memory>

class JurvanAudioComment;
class JurvanPost;
class RLBEmojiLabel;

// The comment preview of a board post card: up to three rows, each the commenter's name
// ("name:  ") and either a voice bubble or the comment text cut to one line. Measuring and
// drawing walk the same rows. A text row's cut line and its size are made once per post,
// comment and index and kept in JurvanCellHelper's shared cache, so that the height and the
// row shown use one measure.
class ForumCommentRows
{
public:
    ForumCommentRows() = delete;

    static constexpr qreal kVoiceHeight = 25;
    static constexpr qreal kRowGap = 2;
    static constexpr qreal kEmoticonSide = 20;

    struct Line
    {
        QString text;
        QSizeF size;
    };
    struct Row
    {
        std::shared_ptr<JurvanAudioComment> comment;
        QString name;
        QSizeF nameSize;
        Line line; // text rows only
        qreal top = 0;
        qreal height = 0;
        bool isVoice() const;
    };

    // The rows' width in a preview box of a row this wide (the box less 10 on each side).
    static qreal width(qreal rowWidth);
    static QList<Row> rows(const JurvanPost &post, qreal width);
    // (width, the rows' height); zero without rows.
    static QSizeF size(const QList<Row> &rows, qreal width);

    // The cache key of a comment's line: the MD5 of "ForumCell+<post id>+comment+<comment id>+<index>".
    static QString lineKey(const JurvanPost &post, const JurvanAudioComment &comment, int index);
    static QFont nameFont();
    // A comment-text label: clear, 15-point skin "a", 20 x 20 emoticons of set "0".
    static RLBEmojiLabel *emojiLabelDefault(QWidget *parent = nullptr);

private:
    static Line line(const JurvanPost &post, const JurvanAudioComment &comment, int index, qreal width);
};
