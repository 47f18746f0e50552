#pragma once

#include "Platform/UI/TableViewCell.h"
#include "UICommon/Voice/AudioPlayView.h"

#include <QPointer>
#include <QString>

#include <memory>

class JurvanAudioComment;
class JurvanUploadDataTask;
class RLBEmojiLabel;

namespace pf {
class Button;
class ImageView;
class Label;
} // namespace pf

// The row of one comment under an article. The comment style shows the author's round avatar,
// name and level, the platform the comment came from, the relative time, a "精彩" badge on pinned
// comments, and the text with emoticons (RLBEmojiLabel) or the voice bubble (with any text above
// it). The uploader style stands for the user's own comment while it is sent: the user's avatar,
// "发送中……", or "发送失败" with cancel and send-again buttons. Taps on the avatar and the two buttons
// are posted as notifications with the cell as their object; the screen reads the cell's comment
// or task. Heights come from the class functions, laid out exactly as the cell lays out. GUI
// thread.
class JVSDCommentListCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static constexpr qint32 UploaderStyle = 1;
    static inline const QString kJVSDCommentListCellAvatarTapped = QStringLiteral("kJVSDCommentListCellAvatarTapped");
    static inline const QString kJVSDCommentListUploaderCancelNotification =
        QStringLiteral("kJVSDCommentListUploaderCancelNotification");
    static inline const QString kJVSDCommentListUploaderReuploadNotification =
        QStringLiteral("kJVSDCommentListUploaderReuploadNotification");
    static inline const QString SendingText = QStringLiteral("发送中……");
    static inline const QString FailedText = QStringLiteral("发送失败");
    static inline const QString PinnedBadgeText = QStringLiteral("精彩");
    static constexpr qreal kTextWidth = 255;
    static constexpr qreal kUploaderHeight = 61;

    // Style 1 builds the uploader row, any other value the comment row.
    JVSDCommentListCell(qint32 style, const QString &reuseIdentifier, QWidget *parent = nullptr);
    // A comment row.
    explicit JVSDCommentListCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    // A label for comment text: 255 points wide, 15-point text in skin "a", 20 × 20 emoticons of
    // the still set "0", any number of lines.
    static RLBEmojiLabel *emojiLabelDefault(QWidget *parent = nullptr);
    // 0 without a comment.
    static qreal heightForCellWithComment(const std::shared_ptr<JurvanAudioComment> &comment);
    static qreal heightForUploader() { return kUploaderHeight; }

    qint32 style() const { return m_style; }
    const std::shared_ptr<JurvanAudioComment> &comment() const { return m_comment; }
    // A comment with the id of the one shown changes nothing (even when other fields differ).
    void setComment(const std::shared_ptr<JurvanAudioComment> &comment);
    const std::shared_ptr<JurvanUploadDataTask> &task() const { return m_task; }
    void setTask(const std::shared_ptr<JurvanUploadDataTask> &task) { m_task = task; }

    // Uploader rows only: sending (no buttons) and failed (both buttons).
    void setUploaderToUpload();
    void setUploaderToFaile();

    void userImageViewTapped();
    void cancelButtonTapped();
    void reuploadButtonTapped();

    // A badge of 25 × 13 points at the origin, white 10-point text centred on the colour; hidden.
    static pf::Label *propertyLabelWithOrigin(const QPointF &origin, const QString &text, const QColor &color);

    pf::ImageView *userImageView() const { return m_userImageView; }
    pf::Label *timeLabel() const { return m_timeLabel; }
    pf::Label *userNameLabel() const { return m_userNameLabel; }
    pf::Label *userLevelLabel() const { return m_userLevelLabel; }
    AudioPlayView *audioCommentView() const { return m_audioCommentView; }
    pf::ImageView *sourceImageView() const { return m_sourceImageView; }
    RLBEmojiLabel *emojiLabel() const { return m_emojiLabel; }
    pf::Label *topPropertyLabel() const { return m_topPropertyLabel; }
    pf::Button *cancelButton() const { return m_cancelButton; }
    pf::Button *reuploadButton() const { return m_reuploadButton; }

private:
    void buildCommentStyle();
    void buildUploaderStyle();
    void post(const QString &name);
    // Lays the name and the level tag out; answers the bottom of the name.
    void showName(bool withSource);
    // Sets the text and places the label at the top; answers the top below it.
    qreal showText(qreal top);
    void showVoice(qreal top);

    qint32 m_style = 0;
    std::shared_ptr<JurvanAudioComment> m_comment;
    std::shared_ptr<JurvanUploadDataTask> m_task;
    pf::ImageView *m_userImageView = nullptr;
    pf::Label *m_timeLabel = nullptr;
    pf::Label *m_userNameLabel = nullptr;
    pf::Label *m_userLevelLabel = nullptr;
    QPointer<AudioPlayView> m_audioCommentView;
    pf::ImageView *m_sourceImageView = nullptr;
    RLBEmojiLabel *m_emojiLabel = nullptr;
    pf::Label *m_topPropertyLabel = nullptr;
    pf::Button *m_cancelButton = nullptr;
    pf::Button *m_reuploadButton = nullptr;
};
