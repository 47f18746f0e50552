#include "ViewControllers/Public/ChatMessageView.h"

#include "Core/Model/Json/JsonNumber.h"
#include "Core/Model/JurvanPublic.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/ImageCacheAccess.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Images/HexColor.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/ViewRest.h"
#include "UICommon/Emoji/RLBEmojiLabel.h"
#include "UICommon/Emoticons/JurvanEmoticon.h"
#include "UICommon/Emoticons/JurvanEmoticonBundle.h"
#include "UICommon/Emoticons/JurvanEmoticonManager.h"
#include "ViewControllers/Public/PublicMessageCellNotifications.h"
#include "ViewControllers/Public/StickerImageLoader.h"

#include <QCache>
#include <QMarginsF>

#include <algorithm>

namespace {

constexpr int SentDirection = 0;
constexpr int ReceivedDirection = 1;
constexpr int PictureType = 1;
constexpr qreal FontSize = 15;
constexpr qreal LineSpacing = 2;
constexpr qreal PictureSide = 100;
constexpr qreal TextTop = 7;
constexpr qreal PictureTop = 5;
constexpr QSizeF TextPadding(25, 14);
constexpr QSizeF PicturePadding(15, 10);
constexpr qreal TextHeightExtra = 17;
constexpr qreal SpinnerMinimumSide = 50;
constexpr unsigned ReceivedTextColor = 0x111111;
constexpr unsigned ReceivedLinkColor = 0x3BADFB;
const QMarginsF BubbleCaps(15, 25, 15, 7);

qreal pictureX(int direction)
{
    return direction == ReceivedDirection ? 10 : 5;
}

qreal textX(int direction)
{
    return direction == ReceivedDirection ? 15 : 10;
}

int typeOf(const JurvanPublic &message)
{
    return message.type ? JsonNumber::toInt32(*message.type) : 0;
}

// Set up as every bubble's label is; the colours do not change the size.
void setUpEmojiLabel(RLBEmojiLabel *label)
{
    label->setBackgroundColor(Qt::transparent);
    label->setEmoticons(JurvanEmoticonManager::globalEmoticons().emoticonBundleIDs());
    label->setFont(pf::Font::system(FontSize));
    label->setLineSpacing(LineSpacing);
    // Links come in after the text was laid out; in the text's own font they keep its size, so
    // the row measured without them still fits.
    label->setHighlightFont(pf::Font::system(FontSize));
    label->setNumberOfLines(0);
    label->setDataDetectorType(EmoticonPreprocessor::PhoneNumber | EmoticonPreprocessor::Link);
}

qreal measuredTextHeight(const QString &text)
{
    // Never shown and never deleted: a widget must not outlive the application object.
    static RLBEmojiLabel *const measuring = [] {
        auto *label = new RLBEmojiLabel(QRectF(0, 0, ChatMessageView::TextWidth, 0));
        setUpEmojiLabel(label);
        // Links do not change the size (see setUpEmojiLabel): nothing to look for here.
        label->setDataDetectorType(0);
        return label;
    }();
    static QCache<QString, qreal> heights(4000);
    if (const qreal *kept = heights.object(text))
        return *kept;
    measuring->setFrame(QRectF(0, 0, ChatMessageView::TextWidth, 0));
    measuring->setText(text);
    const qreal height = measuring->frame().height();
    heights.insert(text, new qreal(height));
    return height;
}

std::shared_ptr<JurvanEmoticonBundle> stickerBundle(const JurvanPublic &message)
{
    return JurvanEmoticonManager::globalEmoticons().bundleWithId(message.stickerId);
}

QSizeF stickerSize(const JurvanEmoticonBundle *bundle)
{
    return bundle ? QSizeF(bundle->emoticonWidth(), bundle->emoticonHeight()) : QSizeF(PictureSide, PictureSide);
}

void showAnimated(pf::ImageView *view, const pf::AnimatedImage &image)
{
    view->stopAnimating();
    view->setImage(image.firstFrame());
    if (image.frames().size() > 1) {
        view->setAnimationImages(image.frames());
        view->setAnimationDuration(image.duration());
        view->startAnimating();
    } else {
        view->setAnimationImages({});
    }
}

} // namespace

ChatMessageView::ChatMessageView(int direction, QWidget *parent)
    : pf::View(parent), m_direction(direction)
{
    buildSubViews();
}

ChatMessageView::~ChatMessageView() = default;

void ChatMessageView::buildSubViews()
{
    setUserInteractionEnabled(true);
    const QString bubble = m_direction != SentDirection ? QStringLiteral("message_left_bg") : QStringLiteral("message_right_bg");
    m_backgroundImageView = new pf::ImageView(
        UIImageThemes::imageWithCurrentThemeNamed(bubble).resizableWithCapInsets(BubbleCaps), this);
    m_backgroundImageView->setUserInteractionEnabled(true);
    buildEmojiLabel();
    m_postImage = new pf::ImageView(this);
    m_postImage->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    m_postImage->setClipsToBounds(true);
    m_postImage->setUserInteractionEnabled(true);
    m_postImage->setHidden(true);
    auto *tap = new pf::TapGestureRecognizer(m_postImage);
    tap->addAction([this](pf::GestureRecognizer *) { imageTapped(); });
    m_postImage->addGestureRecognizer(tap);
}

void ChatMessageView::buildEmojiLabel()
{
    m_emojiLabel = new RLBEmojiLabel(QRectF(0, 0, TextWidth, 0), this);
    setUpEmojiLabel(m_emojiLabel);
    m_emojiLabel->setTextColor(m_direction != SentDirection ? pf::HexColor::fromRgb(ReceivedTextColor)
                                                            : QColor(Qt::white));
    m_emojiLabel->setLinkColor(m_direction == ReceivedDirection ? pf::HexColor::fromRgb(ReceivedLinkColor)
                                                                : QColor(Qt::white));
    m_emojiLabel->setTheDelegate(this);
}

bool ChatMessageView::isSticker(const JurvanPublic &message)
{
    return !message.stickerId.isEmpty() && !message.stickerIcon.isEmpty();
}

void ChatMessageView::setPublicMessage(const std::shared_ptr<JurvanPublic> &message)
{
    if (!message || (message == m_message && message->stickerId.isEmpty() && message->stickerIcon.isEmpty()))
        return;
    if (message != m_message)
        setUploadProgress(1);
    m_message = message;
    // Another message's sticker still on its way no longer keeps this bubble busy.
    pf::ViewRest::setLoading(this, {});
    m_backgroundImageView->setHidden(isSticker(*message));
    if (typeOf(*message) == PictureType)
        layoutImage(*message);
    else if (isSticker(*message))
        layoutSticker(*message);
    else
        layoutText(*message);
}

void ChatMessageView::placePostImage(const QSizeF &size)
{
    m_emojiLabel->setHidden(true);
    m_postImage->cancelImageLoad();
    m_postImage->stopAnimating();
    m_postImage->setAnimationImages({});
    m_postImage->setImage({});
    m_postImage->setFrame(QRectF(QPointF(pictureX(m_direction), PictureTop), size));
    m_postImage->setHidden(false);
    m_backgroundImageView->setFrame(QRectF(QPointF(), size + PicturePadding));
}

void ChatMessageView::layoutImage(const JurvanPublic &message)
{
    const QSizeF size = constrainedSizeForImageSize(message.imageSize());
    placePostImage(size);
    pf::RemoteImageSlot::Request request;
    request.options = pf::ImageLoader::Option::RetryFailed;
    if (message.isLocalResource) {
        request.url = ImageURLs::imageURLWithImageId(message.message, QSizeF());
        removeSubLoadingView();
    } else {
        request.url = ImageURLs::imageURLWithImageId(message.message, size);
        if (ImageCacheAccess::isCachedImageForURL(request.url))
            removeSubLoadingView();
        else
            addSubLoadingView();
        const QPointer<ChatMessageView> bubble(this);
        request.completion = [bubble](const pf::ImageLoadResult &) {
            if (bubble)
                bubble->removeSubLoadingView();
        };
    }
    m_postImage->loadImage(request);
}

void ChatMessageView::layoutSticker(const JurvanPublic &message)
{
    removeSubLoadingView();
    const auto bundle = stickerBundle(message);
    placePostImage(stickerSize(bundle.get()));
    const auto emoticon = bundle ? bundle->emoticonFromText(message.stickerIcon) : nullptr;
    const pf::AnimatedImage local = emoticon ? emoticon->emoticonImage() : pf::AnimatedImage();
    // A row shown again (a reload, scrolling back) draws a fetched sticker at once.
    const pf::AnimatedImage kept =
        local.isNull() ? StickerImageLoader::shared().cachedImage(message.stickerId, message.stickerIcon) : local;
    if (!kept.isNull()) {
        showAnimated(m_postImage, kept);
        return;
    }
    const QString stickerId = message.stickerId;
    const QString icon = message.stickerIcon;
    const QString loading = QStringLiteral("sticker %1 %2").arg(stickerId, icon);
    pf::ViewRest::setLoading(this, loading);
    StickerImageLoader::shared().load(stickerId, icon, this, [this, stickerId, icon, loading](const pf::AnimatedImage &image) {
        if (pf::ViewRest::loading(this) == loading)
            pf::ViewRest::setLoading(this, {});
        // A bubble given another message meanwhile keeps what it shows.
        if (!m_message || m_message->stickerId != stickerId || m_message->stickerIcon != icon || image.isNull())
            return;
        showAnimated(m_postImage, image);
    });
}

void ChatMessageView::layoutText(const JurvanPublic &message)
{
    removeSubLoadingView();
    m_postImage->cancelImageLoad();
    m_postImage->stopAnimating();
    m_postImage->setHidden(true);
    m_emojiLabel->setFrame(QRectF(0, 0, TextWidth, 0));
    m_emojiLabel->setText(message.message);
    m_emojiLabel->setFrame(QRectF(QPointF(textX(m_direction), TextTop), m_emojiLabel->frame().size()));
    m_emojiLabel->setHidden(false);
    m_backgroundImageView->setFrame(QRectF(QPointF(), m_emojiLabel->frame().size() + TextPadding));
}

QSizeF ChatMessageView::suggestSize() const
{
    if (!m_emojiLabel->isHidden())
        return m_emojiLabel->frame().size() + TextPadding;
    return m_postImage->frame().size() + PicturePadding;
}

void ChatMessageView::setSelected(bool selected)
{
    m_backgroundImageView->setHighlighted(selected);
}

void ChatMessageView::setUploadProgress(qreal progress)
{
    setUploadProgress(progress, false);
}

void ChatMessageView::setUploadProgress(qreal progress, bool percentHidden)
{
    Q_UNUSED(percentHidden);
    pf::View *overlay = m_postImage->viewWithTag(UploadOverlayTag);
    if (progress == 1 || progress < 0) {
        delete overlay;
        return;
    }
    pf::Label *percent = nullptr;
    if (!overlay) {
        overlay = new pf::View(m_postImage);
        overlay->setTag(UploadOverlayTag);
        overlay->setBackgroundColor(QColor(0, 0, 0, int(0.8 * 255)));
        percent = new pf::Label(overlay);
        percent->setTag(UploadPercentTag);
        percent->setFont(pf::Font::boldSystem(14));
        percent->setTextColor(Qt::white);
        percent->setBackgroundColor(Qt::transparent);
        percent->setTextAlignment(pf::TextAlignment::Center);
    } else {
        percent = static_cast<pf::Label *>(overlay->viewWithTag(UploadPercentTag));
    }
    const QRectF image = m_postImage->bounds();
    overlay->setFrame(QRectF(image.topLeft(), QSizeF(image.width(), (1 - progress) * image.height())));
    percent->setFrame(QRectF(0, 0, image.width(), overlay->frame().height()));
    percent->setText(QStringLiteral("%1%").arg(int(progress * 100)));
    setNeedsLayout();
}

void ChatMessageView::addSubLoadingView()
{
    const QSizeF size = m_postImage->frame().size();
    if (size.width() <= SpinnerMinimumSide || size.height() <= SpinnerMinimumSide)
        return;
    if (!m_loadingView)
        m_loadingView = new pf::ActivityIndicator(pf::ActivityIndicator::Style::WhiteLarge, m_postImage);
    m_loadingView->setCenter(m_postImage->bounds().center());
    m_loadingView->startAnimating();
}

void ChatMessageView::removeSubLoadingView()
{
    if (!m_loadingView)
        return;
    m_loadingView->stopAnimating();
    delete m_loadingView;
}

QSizeF ChatMessageView::constrainedSizeForImageSize(const QSizeF &pixels)
{
    if (pixels.width() <= 0 || pixels.height() <= 0)
        return {PictureSide, PictureSide};
    const QSizeF points = pixels / pf::Screen::main().scale();
    const qreal fit = std::min({1.0, PictureSide / points.width(), PictureSide / points.height()});
    return points * fit;
}

qreal ChatMessageView::heightForPublicMessage(const JurvanPublic &message)
{
    if (typeOf(message) == PictureType)
        return constrainedSizeForImageSize(message.imageSize()).height() + PicturePadding.height();
    if (isSticker(message))
        return stickerSize(stickerBundle(message).get()).height() + PicturePadding.height();
    return measuredTextHeight(message.message) + TextHeightExtra;
}

void ChatMessageView::imageTapped()
{
    if (m_message && typeOf(*m_message) == PictureType)
        pf::NotificationCenter::defaultCenter().post(PublicMessageCellImageTappedNotification,
                                                     QVariant::fromValue(pf::CodingPtr(m_message)));
}

bool ChatMessageView::emojiLabelDidSelectLinkWithURL(RLBEmojiLabel *, const QUrl &url)
{
    pf::NotificationCenter::defaultCenter().post(PublicMessageCellLinkTappedNotification, url);
    return true;
}

bool ChatMessageView::emojiLabelDidSelectLinkWithPhoneNumber(RLBEmojiLabel *, const QString &phoneNumber)
{
    pf::NotificationCenter::defaultCenter().post(PublicMessageCellTelTappedNotification, phoneNumber);
    return true;
}
