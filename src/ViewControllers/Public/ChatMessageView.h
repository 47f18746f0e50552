#pragma once

#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/View.h"
#include "UICommon/Emoji/RLBEmojiLabelDelegate.h"

#include <QPointer>
#include <QSizeF>

#include <memory>

class JurvanPublic;
class RLBEmojiLabel;

namespace pf {
class ImageView;
} // namespace pf

// The bubble of a conversation message that is not voice: a text (links and phone numbers
// tappable), a picture (with its download spinner and upload overlay) or a sticker (a local
// emoticon, else the animated GIF from the server). Direction 1 hangs from the left (received),
// 0 from the right (sent). Taps are posted through the notification centre
// (PublicMessageCellNotifications.h). Heights come from the class operation, never from a shown
// bubble. GUI thread.
class ChatMessageView : public pf::View, public RLBEmojiLabelDelegate
{
    Q_OBJECT

public:
    static constexpr int UploadOverlayTag = 1024;
    static constexpr int UploadPercentTag = 1025;
    static constexpr qreal TextWidth = 177;

    explicit ChatMessageView(int direction, QWidget *parent = nullptr);
    ~ChatMessageView() override;

    int direction() const { return m_direction; }
    std::shared_ptr<JurvanPublic> publicMessage() const { return m_message; }
    // Lays the bubble out for the message; the message already shown (not a sticker) changes
    // nothing.
    void setPublicMessage(const std::shared_ptr<JurvanPublic> &message);
    // The bubble's size for the message shown.
    QSizeF suggestSize() const;
    // The bubble image's highlight; not kept otherwise.
    void setSelected(bool selected);
    // p in [0, 1): the part not uploaded yet is covered from the top, with "p%"; 1 or below 0
    // removes the cover.
    void setUploadProgress(qreal progress);
    void setUploadProgress(qreal progress, bool percentHidden);

    pf::ImageView *backgroundImageView() const { return m_backgroundImageView; }
    pf::ImageView *postImage() const { return m_postImage; }
    RLBEmojiLabel *emojiLabel() const { return m_emojiLabel; }
    // The spinner over a picture still downloading; null when none.
    pf::ActivityIndicator *loadingView() const { return m_loadingView; }

    // A picture's pixel size to the points it is shown at: halved for the screen's scale, then
    // fitted into 100 x 100; a zero or missing size gives 100 x 100.
    static QSizeF constrainedSizeForImageSize(const QSizeF &pixels);
    // The bubble's height for a message, without a bubble: texts are measured once on one
    // template label set up as the shown one.
    static qreal heightForPublicMessage(const JurvanPublic &message);
    // Whether the message is drawn as a sticker (both sticker fields set).
    static bool isSticker(const JurvanPublic &message);

    void imageTapped();
    bool emojiLabelDidSelectLinkWithURL(RLBEmojiLabel *label, const QUrl &url) override;
    bool emojiLabelDidSelectLinkWithPhoneNumber(RLBEmojiLabel *label, const QString &phoneNumber) override;

private:
    void buildSubViews();
    void buildEmojiLabel();
    void layoutImage(const JurvanPublic &message);
    void layoutSticker(const JurvanPublic &message);
    void layoutText(const JurvanPublic &message);
    void placePostImage(const QSizeF &size);
    void addSubLoadingView();
    void removeSubLoadingView();

    int m_direction;
    std::shared_ptr<JurvanPublic> m_message;
    pf::ImageView *m_backgroundImageView = nullptr;
    pf::ImageView *m_postImage = nullptr;
    RLBEmojiLabel *m_emojiLabel = nullptr;
    QPointer<pf::ActivityIndicator> m_loadingView;
};
