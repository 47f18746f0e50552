#pragma once

#include "Platform/UI/Images/Image.h"
#include "Platform/UI/TableViewCell.h"
#include "ViewControllers/Forum/ForumCommentRows.h"
#include "ViewControllers/Forum/ForumPostTextLabel.h"

#include <QColor>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

class AudioPlayView;
class JurvanAudioComment;
class JurvanImageView;
class JurvanPost;
class JurvanTagLabel;
class RLBEmojiLabel;

namespace pf {
class Button;
class ImageView;
class Label;
class TapGestureRecognizer;
} // namespace pf

// One forum post as a card: author row with badges, the text cut by the number of images, up to
// nine images, the like/comment/share/more bar and a box previewing three comments. It fetches
// nothing and changes no record: every tap is a kForumCell… notification (ForumCellNotifications.h)
// with the cell as object, for the visible list to act on. Heights come from the class
// operations, never from a cell.
class ForumCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static constexpr int kImageTagBase = 10;
    static constexpr int kCommentHeadingTag = 1309120;

    ForumCell(int style, const QString &reuseIdentifier, QWidget *parent = nullptr);

    // A null post is ignored.
    void setPost(const std::shared_ptr<JurvanPost> &post);
    std::shared_ptr<JurvanPost> post() const { return m_post; }
    // The faces of the card and the box and the views on them; lists pass white.
    void changeBackgroundColor(const QColor &color);
    // After a like tap the button stays off until the list has handled it.
    void setLikeButtonEnabled(bool enabled);

    static qreal heightForPost(const std::shared_ptr<JurvanPost> &post);
    static qreal sideGap();
    static qreal betweenGap();
    static QString detailTextWithString(const QString &text, const JurvanPost &post);
    static std::optional<QStringList> imagesForPost(const JurvanPost &post);
    static QSizeF imageContainerSizeForPost(const JurvanPost &post);
    static QSizeF commentsContainerSizeForPost(const JurvanPost &post);
    static QString emojiLabelKeyWithPost(const JurvanPost &post, const JurvanAudioComment &comment, int index);
    static RLBEmojiLabel *emojiLabelDefault(QWidget *parent = nullptr);

    int style() const { return m_style; }
    pf::View *topContainer() const { return m_topContainer; }
    pf::View *bottomContainer() const { return m_bottomContainer; }
    pf::View *imagesContainer() const { return m_imagesContainer; }
    pf::View *buttonsContainer() const { return m_buttonsContainer; }
    pf::Button *button(int index) const { return m_buttons.at(size_t(index)); }
    pf::View *commentsContainer() const { return m_commentsContainer; }
    pf::Label *moreCommentsLabel() const { return m_moreCommentsLabel; }
    pf::ImageView *iconView() const { return m_iconView; }
    pf::Label *titleLabel() const { return m_titleLabel; }
    pf::Label *timeLabel() const { return m_timeLabel; }
    pf::Label *regionLabel() const { return m_regionLabel; }
    pf::Label *detailLabel() const { return m_detailLabel; }
    pf::Label *topPropertyLabel() const { return m_topPropertyLabel; }
    pf::Label *essentialPropertyLabel() const { return m_essentialPropertyLabel; }
    JurvanTagLabel *tagLabel() const { return m_tagLabel; }
    pf::TapGestureRecognizer *commentTapGesture() const { return m_commentTapGesture; }
    // The grid's image views shown now, in order.
    QList<JurvanImageView *> shownImageViews() const;
    // The voice bubbles of the comment rows now shown.
    QList<AudioPlayView *> audioViews() const;

protected:
    void layoutSubviews() override;

private:
    struct CommentRowViews
    {
        pf::Label *name = nullptr;
        RLBEmojiLabel *text = nullptr;
        AudioPlayView *voice = nullptr;
        int voiceLikes = 0;
    };

    void buildCard();
    void buildButtons();
    void buildPreviewBox();
    pf::Label *propertyLabelWithOrigin(const QPointF &origin, const QString &text, const QColor &background);
    void updateButtonWithLiked(bool liked, qint64 count);
    void updateButtonWithCommented(bool commented, qint64 count);
    void reloadHeader();
    void reloadImagesContainer();
    void insertSubviewToImageContainer(int index, const QRectF &frame, const QString &imageId);
    void reloadCommentsContainer();
    CommentRowViews &commentRowViews(int index);
    void showVoiceRow(CommentRowViews &views, const ForumCommentRows::Row &row);
    void showTextRow(CommentRowViews &views, const ForumCommentRows::Row &row);
    static void hideVoice(CommentRowViews &views);
    static void removeVoice(CommentRowViews &views);
    void layoutHeader(qreal cardWidth);
    void layoutPreviewBox();

    void likeButtonTapped();
    void commentTapped(bool fromButton);
    void imageTapped(JurvanImageView *view);
    void post(const QString &name, const QVariantMap &userInfo = {});

    int m_style = 0;
    std::shared_ptr<JurvanPost> m_post;
    QString m_displayText;
    QStringList m_imageIds;

    pf::View *m_topContainer = nullptr;
    pf::View *m_topContainerForegroundView = nullptr;
    pf::View *m_bottomContainer = nullptr;
    pf::View *m_bottomContainerForegroundView = nullptr;
    pf::View *m_imagesContainer = nullptr;
    pf::View *m_buttonsContainer = nullptr;
    std::array<pf::Button *, 4> m_buttons{};
    pf::View *m_commentsContainer = nullptr;
    pf::Label *m_moreCommentsLabel = nullptr;
    pf::ImageView *m_commentIcon = nullptr;
    pf::Label *m_commentHeading = nullptr;
    pf::ImageView *m_iconView = nullptr;
    pf::Label *m_titleLabel = nullptr;
    pf::Label *m_timeLabel = nullptr;
    pf::Label *m_regionLabel = nullptr;
    ForumPostTextLabel *m_detailLabel = nullptr;
    pf::Label *m_topPropertyLabel = nullptr;
    pf::Label *m_essentialPropertyLabel = nullptr;
    JurvanTagLabel *m_tagLabel = nullptr;
    pf::TapGestureRecognizer *m_commentTapGesture = nullptr;
    QList<CommentRowViews> m_commentRows;
    QColor m_faceColor = Qt::white;
    // The like and comment states' icons, read once per cell rather than on every post.
    std::array<pf::Image, 4> m_stateImages;
};
