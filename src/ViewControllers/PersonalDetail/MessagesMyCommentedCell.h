#pragma once

#include "Platform/UI/TableViewCell.h"
#include "UICommon/Emoji/EmojiLineCut.h"
#include "UICommon/Emoji/RLBEmojiLabel.h"
#include "UICommon/Voice/AudioPlayView.h"

#include <QColor>
#include <QPointer>
#include <QSizeF>
#include <QString>

#include <memory>

class JurvanAudioComment;

namespace pf {
class Label;
} // namespace pf

// One comment a user wrote, in the lists of the user's own comments and of another user's: the
// comment quoted on one line (or its voice bubble), then its date, "评论" and the title of the
// article it belongs to. The quote is cut to the row and measured once per comment id, and the
// row shown draws the layout that measuring left in the shared rich-text cache. The cell fetches
// nothing.
class MessagesMyCommentedCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    // The quote's label, found by this tag among the content view's subviews.
    static constexpr int kQuoteTag = 140301110;

    explicit MessagesMyCommentedCell(const QString &reuseIdentifier, QWidget *parent = nullptr);

    // A null comment, or one equal to the comment shown, changes nothing.
    void setComment(const std::shared_ptr<JurvanAudioComment> &comment);
    std::shared_ptr<JurvanAudioComment> comment() const { return m_comment; }

    // The row height; 0 without a comment.
    static qreal heightWithComment(const std::shared_ptr<JurvanAudioComment> &comment);
    // 15-point skin "a" text on a clear background, one line, 20 × 20 emoticons of the still set
    // "0".
    static RLBEmojiLabel *emojiLabelDefault(QWidget *parent = nullptr);
    // The quote ("“<text>”") cut to one line of a row that wide, less 15 on each side, and its
    // size: made on the first call for the comment's id and kept in JurvanCellHelper's cache
    // under "MessagesMyCommentedCell+<id>" (a comment without an id is measured each time).
    static EmojiLineCut::Line quote(const JurvanAudioComment &comment, qreal rowWidth);
    // How many quotes were measured rather than found kept, since the process began.
    static quint64 measuredCount();

    // The row's and the bottom line's labels' background.
    void setCellBackgroundColor(const QColor &color);

    pf::Label *dateLabel() const { return m_dateLabel; }
    pf::Label *placeHolderLabel() const { return m_placeHolderLabel; }
    pf::Label *titleLabel() const { return m_titleLabel; }
    // Null while a voice comment (or nothing) is shown.
    RLBEmojiLabel *quoteLabel() const { return m_quoteLabel; }
    // Null while a text comment (or nothing) is shown.
    AudioPlayView *audioView() const { return m_audioView; }

protected:
    void layoutSubviews() override;

private:
    void showVoice(const JurvanAudioComment &comment);
    void showQuote(const JurvanAudioComment &comment);

    std::shared_ptr<JurvanAudioComment> m_comment;
    pf::Label *m_dateLabel;
    pf::Label *m_placeHolderLabel;
    pf::Label *m_titleLabel;
    QPointer<RLBEmojiLabel> m_quoteLabel;
    QPointer<AudioPlayView> m_audioView;
};
