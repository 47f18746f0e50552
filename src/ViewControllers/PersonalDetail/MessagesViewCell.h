#pragma once

#include "Platform/UI/TableViewCell.h"
#include "UICommon/Emoji/RLBEmojiLabel.h"
#include "UICommon/Voice/AudioPlayView.h"

#include <QColor>
#include <QPointer>
#include <QString>

#include <memory>

class JurvanActivity;
class JurvanAudioComment;

namespace pf {
class ImageView;
class Label;
} // namespace pf

// A row of the related-to-me lists: activity on the user's forum posts. The style is fixed when
// the cell is made, so a list dequeues each style under its own identifier. The comment style
// shows who commented on a post or answered a comment (avatar, name, date, the comment as text
// with emoticons or as a voice bubble, and the line it refers to); the like style shows how many
// like a post, its excerpt and the date. Heights come from the class operations, from records
// alone. The cell fetches nothing but the avatar.
class MessagesViewCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    enum Style : qint32 { CommentStyle = 0, ActivityLikeStyle = 2 };
    // The comment text's label, found by this tag among the content view's subviews.
    static constexpr int kCommentTextTag = 140301120;
    static constexpr int kPostExcerptLimit = 50;

    // Style 2 builds the like row; any other value the comment row.
    MessagesViewCell(qint32 style, const QString &reuseIdentifier, QWidget *parent = nullptr);

    qint32 style() const { return m_style; }

    // Comment style: someone commented on the user's post, or answered the user's comment. An
    // activity without a comment changes nothing.
    void setCommentActivity(const std::shared_ptr<JurvanActivity> &activity);
    void setReplyActivity(const std::shared_ptr<JurvanActivity> &activity);
    // Like style: someone liked the user's post. A null activity changes nothing.
    void setActivity(const std::shared_ptr<JurvanActivity> &activity);

    std::shared_ptr<JurvanActivity> commentActivity() const { return m_commentActivity; }
    std::shared_ptr<JurvanActivity> replyActivity() const { return m_replyActivity; }
    std::shared_ptr<JurvanActivity> activity() const { return m_activity; }

    // Row heights; 0 without a record.
    static qreal heightForComment(const std::shared_ptr<JurvanAudioComment> &comment);
    static qreal heightForActivity(const std::shared_ptr<JurvanActivity> &activity);
    // "我 发布的帖子: <text>" ("[图片]" for a null text), cut to 49 UTF-16 units and "…" when
    // longer than 50, never inside a character.
    static QString postTextWithText(const QString &text);
    static qreal appWidth();
    // 15-point skin "a" text on a clear background, any number of lines, 20 × 20 emoticons of
    // the still set "0".
    static RLBEmojiLabel *emojiLabelDefault(QWidget *parent = nullptr);

    // The row's and the name label's background.
    void setCellBackgroundColor(const QColor &color);

    // Null where the style has none.
    pf::View *avatarRing() const { return m_avatarRing; }
    pf::ImageView *avatarView() const { return m_avatarView; }
    pf::Label *nameLabel() const { return m_nameLabel; }
    pf::Label *dateLabel() const { return m_dateLabel; }
    pf::Label *commentLabel() const { return m_commentLabel; }
    pf::Label *sourceLabel() const { return m_sourceLabel; }
    // The comment text shown, or null while a voice comment (or nothing) is shown.
    RLBEmojiLabel *commentTextLabel() const { return m_commentTextLabel; }
    // The voice bubble, or null while none is shown.
    AudioPlayView *audioCommentView() const { return m_audioCommentView; }

protected:
    void layoutSubviews() override;

private:
    enum class Shown { Nothing, Comment, Reply, Like };

    void initForComment();
    void initForActivityLike();
    void showComment(const JurvanActivity &activity, Shown kind);
    void showVoice(const JurvanAudioComment &comment);
    void showText(const JurvanAudioComment &comment);
    void removeVoice();
    void layoutCommentRow();
    void layoutLikeRow();
    void layoutAvatar();
    QString sourceText() const;

    qint32 m_style;
    Shown m_shown = Shown::Nothing;
    std::shared_ptr<JurvanActivity> m_activity;
    std::shared_ptr<JurvanActivity> m_commentActivity;
    std::shared_ptr<JurvanActivity> m_replyActivity;
    pf::View *m_avatarRing = nullptr;
    pf::ImageView *m_avatarView = nullptr;
    pf::Label *m_nameLabel = nullptr;
    pf::Label *m_dateLabel = nullptr;
    pf::Label *m_commentLabel = nullptr;
    pf::Label *m_sourceLabel = nullptr;
    QPointer<RLBEmojiLabel> m_commentTextLabel;
    QPointer<AudioPlayView> m_audioCommentView;
};
