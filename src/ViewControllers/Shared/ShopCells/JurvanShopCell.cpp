/*
 * Builds, sizes and lays out a card in one of seven styles: a round picture or a strip of
 * pictures, up to three labels, and an accessory with a caption at the right. setUpStyle runs once
 * in the constructor, copies the style's row of the metrics table and creates just the subviews
 * that style uses; the others stay null. layoutSubviews places the accessory first, gives the
 * remaining room to the content view and calls the style's own layout method. The sizing methods
 * repeat the same widths and gaps without touching a frame, so both sides have to change together.
 * Taps are passed to the delegate.
 */
#include "ViewControllers/Shared/ShopCells/JurvanShopCell.h"

#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/TextLayoutCache.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICategories/UIImageViewExtensions.h"
#include "UICommon/Labels/ColoredPrefixLabel.h"
#include "UIUtils/Drawing/JVSDUtilitiesDrawing.h"
#include "UIUtils/Drawing/PointRounding.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Spacing of one style: content insets (left, top, right, bottom) and the gaps.
struct ShopCellMetrics {
    QMarginsF inset;
    // Taken from the content width only when there is an accessory.
    qreal accessoryLeftGap;
    // Distance from the accessory to the card's right edge, not to the content inset.
    qreal accessoryRightGap;
    // Top of the title inside the content view; a negative value lifts it above the view's edge.
    qreal textLabelTopGap;
    // Used before each line after the title. A negative value makes the line boxes overlap
    // slightly.
    qreal otherTextLabelTopGap;
    // 0 centres the accessory vertically; another value is its distance from the card's top.
    qreal accessoryTopGap;
};

// Indexed by the style's value, so the rows have to keep the order of the styles. A new style
// needs its row here as well as a higher bound in the constructor.
constexpr ShopCellMetrics kShopCellMetrics[] = {
    {{10, 10, 10, 10}, 0, 0, -3, -1, 0}, // Default
    {{10, 10, 10, 10}, 0, 0, -3, -1, 0}, // Default1
    {{10, 10, 5, 10}, 10, 5, 7, 4, 0},   // Banner
    {{10, 10, 5, 10}, 10, 5, 7, 4, 0},   // Banner2
    {{10, 10, 10, 10}, 0, 0, -3, 2, 0},  // Brief
    {{10, 10, 10, 10}, 9, 9, -3, 2, 0},  // Gallery
    {{10, 10, 10, 10}, 5, 5, -3, 5, 15}, // BriefIcon
};

constexpr qreal kMinimumTextHeight = 30;
constexpr qreal kFavouriteCornerRadius = 2.5;
constexpr qreal kIndicatorSide = 12;
constexpr qreal kStripStep = 70;
constexpr qreal kLetterButtonSide = 30;
constexpr qreal kLetterButtonGap = 40;
const QColor kFavouriteGrey(188, 188, 188);
const QColor kFavouriteOrange(236, 134, 38);

qreal shopCellLineHeight(const QFont &font)
{
    return PointRounding::up(pf::Font::lineHeight(font));
}

qreal shopCellLineHeight(const pf::Label *label)
{
    return shopCellLineHeight(label->font());
}

// H(label, w): the text's height at that width, as the label lays it out (shared layouts, so a
// text is measured once however often rows are sized).
qreal shopCellTextHeight(const QString &text, const QFont &font, int lines, qreal width)
{
    // Empty text measures 0, not one line, so an empty detail text passes the one-line tests in
    // sizeThatFits and briefHeight.
    if (text.isEmpty())
        return 0;
    const auto layout = pf::TextLayoutCache::layout(text, {font, lines, pf::LineBreakMode::TruncateTail}, width);
    return PointRounding::up(layout->size().height());
}

qreal shopCellTextHeight(const pf::Label *label, qreal width)
{
    return shopCellTextHeight(label->text(), label->font(), label->numberOfLines(), width);
}

// HL(label, w): never less than one line.
qreal shopCellLabelHeight(const pf::Label *label, qreal width)
{
    return std::max(shopCellTextHeight(label, width), shopCellLineHeight(label));
}

void assignFrame(pf::View *view, const QRectF &frame)
{
    // An unchanged frame is left alone, so a repeated layout pass costs no setFrame calls. Null is
    // accepted because the accessory views do not exist before an accessory type is set.
    if (view && view->frame() != frame)
        view->setFrame(frame);
}

bool hasText(const pf::Label *label)
{
    return label && !label->text().isEmpty();
}

QString accessoryImageName(quint32 type)
{
    switch (type) {
    case JurvanShopCell::AccessoryMessage:
        return QStringLiteral("icon_message_store");
    case JurvanShopCell::AccessoryPhone:
        return QStringLiteral("icon_phone_store");
    case JurvanShopCell::AccessoryDisclosure:
        return QStringLiteral("icon_accessory_disclosure_indicator");
    case JurvanShopCell::AccessoryLocation:
        return QStringLiteral("icon_location_store");
    // The two favourite types end here too: they show a title on a drawn background instead of an
    // icon.
    default:
        return QString();
    }
}

// Returns the cache slot itself, so that the caller can fill it when it is still null. The two
// images are shared by all cards.
pf::Image &favouriteImage(quint32 type)
{
    static pf::Image followed;
    static pf::Image unfollow;
    return type == JurvanShopCell::AccessoryFollowed ? followed : unfollow;
}

} // namespace

// A style number above BriefIcon falls back to Default, which keeps the index into the metrics
// table in range.
JurvanShopCell::JurvanShopCell(quint32 style, QWidget *parent)
    : pf::View(QRectF(), parent), m_style(style <= BriefIcon ? style : Default), m_contentView(new pf::View),
      m_separator(new pf::View)
{
    pf::View::setBackgroundColor(Qt::white);
    m_contentView->setBackgroundColor(backgroundColor());
    addSubview(m_contentView);
    m_separator->setBackgroundColor(skinColor(SkinPalette::k));
    addSubview(m_separator);
    // Comes after the content view is in place, since the labels and pictures are added to it.
    setUpStyle();
}

JurvanShopCell::~JurvanShopCell() = default;

void JurvanShopCell::setUpStyle()
{
    // Copied into the card, so that the setters can change the spacing of one card without
    // touching the others of its style.
    const ShopCellMetrics &metrics = kShopCellMetrics[m_style];
    m_contentInset = metrics.inset;
    m_accessoryLeftGap = metrics.accessoryLeftGap;
    m_accessoryRightGap = metrics.accessoryRightGap;
    m_textLabelTopGap = metrics.textLabelTopGap;
    m_otherTextLabelTopGap = metrics.otherTextLabelTopGap;
    m_accessoryTopGap = metrics.accessoryTopGap;

    using pf::Font;
    switch (m_style) {
    case Default:
    case Default1:
        // Without a placeholder the picture stays null until one is set, and layoutDefault then
        // gives its column to the text.
        setUpPicture(false);
        m_textLabel = addLabel(Font::system(12), SkinPalette::b, 1);
        // 0 lines means no limit: the detail text wraps, and heightForDefault measures it.
        m_detailTextLabel = addLabel(Font::system(14), SkinPalette::a, 0);
        if (m_style == Default1) {
            m_letterButton = new pf::Button(pf::Button::Type::Custom);
            m_letterButton->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("icon_message_store_coupon")));
            // Starts hidden, but layoutDefault keeps its room free all the same, so the texts do
            // not move when it is shown.
            m_letterButton->setHidden(true);
            m_letterButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { letterButtonClick(); });
            m_contentView->addSubview(m_letterButton);
        }
        break;
    case Banner:
    case Banner2:
        setUpPicture(true);
        // Banner2 lets both texts wrap and is measured in heightForBanner2; Banner keeps one line
        // each, which is why its height can be fixed.
        m_textLabel = addLabel(Font::boldSystem(17), SkinPalette::a, m_style == Banner2 ? 0 : 1);
        m_detailTextLabel = addLabel(Font::system(14), SkinPalette::b, m_style == Banner2 ? 0 : 1);
        break;
    case Brief:
        setUpPicture(true);
        m_textLabel = addLabel(Font::boldSystem(17), SkinPalette::a, 1);
        m_detailTextLabel = addLabel(Font::system(12), SkinPalette::b, 0);
        m_subDetailTextLabel = addLabel(Font::boldSystem(12), SkinPalette::b, 1);
        break;
    case Gallery:
        // This style has no detail labels and no round picture, so code shared by the styles has
        // to check those pointers for null.
        m_textLabel = addLabel(Font::system(12), SkinPalette::b, 1);
        setUpGallery();
        break;
    case BriefIcon:
        m_textLabel = addLabel(Font::boldSystem(15), SkinPalette::a, 1);
        m_detailTextLabel = addLabel(Font::system(12), SkinPalette::b, 1);
        m_subDetailTextLabel = addLabel(Font::boldSystem(12), SkinPalette::b, 1);
        // Has to come last, because it measures the fonts of all three labels.
        fitBriefIconInsets();
        break;
    }
}

// The card's height is fixed, so the vertical insets take the room its three lines leave: the
// table's 10 points on fonts with short lines, less on fonts with taller ones (CJK), where the
// third line would otherwise be cut off.
void JurvanShopCell::fitBriefIconInsets()
{
    const qreal lines = m_textLabelTopGap + shopCellLineHeight(m_textLabel) + m_otherTextLabelTopGap
                        + shopCellLineHeight(m_detailTextLabel) + m_otherTextLabelTopGap
                        + shopCellLineHeight(m_subDetailTextLabel);
    // Lines taller than the card leave no room, and both insets then become 0 instead of negative.
    const qreal room = std::max<qreal>(0, kBriefIconHeight - lines);
    // The top inset takes half the room, rounded down, and the bottom one what is left, neither
    // above its table value. A room of 15 gives 7 and 8; a room of 30 gives 10 and 10.
    const qreal top = std::min(m_contentInset.top(), std::floor(room / 2));
    m_contentInset.setTop(top);
    m_contentInset.setBottom(std::min(m_contentInset.bottom(), room - top));
}

// The round picture: a square frame in skin colour "k" holding the picture half a point inside
// it, both rounded, so the picture shows a hairline ring. The frame's round fill needs no
// clipping, since the picture rounds itself: a clipped view with subviews would go through an
// offscreen pass on every frame of a scrolling list.
void JurvanShopCell::setUpPicture(bool placeholder)
{
    m_pictureFrame = new pf::View;
    m_pictureFrame->setBackgroundColor(skinColor(SkinPalette::k));
    m_imageView = new pf::ImageView;
    // Cuts off what an aspect-filled picture has beyond its frame, and lets the corner radius set
    // in layoutPictureFrame round it.
    m_imageView->setClipsToBounds(true);
    m_imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    if (placeholder)
        m_imageView->setImage(UIImageViewExtensions::defaultPlaceholder());
    m_pictureFrame->addSubview(m_imageView);
    m_contentView->addSubview(m_pictureFrame);
}

void JurvanShopCell::setUpGallery()
{
    m_imagesContentView = new pf::ScrollView;
    m_imagesContentView->setBackgroundColor(backgroundColor());
    m_imagesContentView->setShowsHorizontalScrollIndicator(false);
    m_imagesContentView->setShowsVerticalScrollIndicator(false);
    m_imagesContentView->setScrollsToTop(false);
    // The strip stays put: its pictures keep fixed places counted from the left edge.
    m_imagesContentView->setScrollEnabled(false);
    m_contentView->addSubview(m_imagesContentView);
}

ColoredPrefixLabel *JurvanShopCell::addLabel(const QFont &font, const QString &skinKey, int lines)
{
    auto *label = new ColoredPrefixLabel;
    label->setFont(font);
    label->setTextColor(skinColor(skinKey));
    label->setNumberOfLines(lines);
    if (lines == 0)
        label->setLineBreakMode(pf::LineBreakMode::WordWrap);
    m_contentView->addSubview(label);
    return label;
}

void JurvanShopCell::setTextLabelIndicatorView(pf::ImageView *view)
{
    m_textLabelIndicatorView = view;
    if (view)
        m_contentView->addSubview(view);
    setNeedsLayout();
}

void JurvanShopCell::setDetailTextLabelIndicatorView(pf::ImageView *view)
{
    m_detailTextLabelIndicatorView = view;
    if (view)
        m_contentView->addSubview(view);
    setNeedsLayout();
}

// A type not listed gives 0 × 0, and the layout takes an accessory without a size as none.
QSizeF JurvanShopCell::accessorySize(quint32 type)
{
    switch (type) {
    case AccessoryFollowed:
    case AccessoryUnfollowed:
        return QSizeF(50, 25);
    case AccessoryMessage:
    case AccessoryPhone:
    case AccessoryLocation:
        return QSizeF(50, 30);
    case AccessoryDisclosure:
        return QSizeF(21, 27);
    default:
        return QSizeF(0, 0);
    }
}

void JurvanShopCell::setAccessoryType(quint32 type)
{
    // The first call creates the button and the caption label even for AccessoryNone, so both can
    // be used after it whatever the type; with no accessory they only get empty frames.
    m_accessoryType = type;
    adjustAccessoryStyle();
    setNeedsLayout();
}

void JurvanShopCell::makeAccessory()
{
    m_accessoryButton = new pf::Button(pf::Button::Type::Custom);
    m_accessoryButton->titleLabel()->setFont(pf::Font::boldSystem(12));
    m_accessoryButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { accessoryButtonTapped(); });
    // Added to the card and not to the content view, which is narrowed to end before the
    // accessory.
    addSubview(m_accessoryButton);
    m_accessoryTextLabel = new pf::Label;
    m_accessoryTextLabel->setFont(pf::Font::boldSystem(9));
    m_accessoryTextLabel->setTextColor(skinColor(SkinPalette::b));
    m_accessoryTextLabel->setTextAlignment(pf::TextAlignment::Center);
    // Takes the colour the card has now; later changes arrive through setBackgroundColor.
    m_accessoryTextLabel->setBackgroundColor(backgroundColor());
    addSubview(m_accessoryTextLabel);
}

void JurvanShopCell::adjustAccessoryStyle()
{
    if (!m_accessoryButton)
        makeAccessory();
    pf::Button *button = m_accessoryButton;
    const bool favourite = m_accessoryType == AccessoryFollowed || m_accessoryType == AccessoryUnfollowed;
    // Each property is written for every type, so a button that turns from a favourite into a
    // phone loses its title, background and rounded corners. Skipping one for some types would
    // leave the old value behind.
    button->setImage(UIImageThemes::imageWithCurrentThemeNamed(accessoryImageName(m_accessoryType)));
    pf::Image background;
    if (m_accessoryType == AccessoryFollowed)
        background = followedImage(backgroundColor());
    else if (m_accessoryType == AccessoryUnfollowed)
        background = unfollowImage();
    button->setBackgroundImage(background);
    if (m_accessoryType == AccessoryFollowed) {
        button->setTitle(FollowedTitle);
        button->setTitleColor(Qt::white);
    } else if (m_accessoryType == AccessoryUnfollowed) {
        button->setTitle(UnfollowTitle);
        button->setTitleColor(kFavouriteOrange);
    } else {
        button->setTitle(QString());
    }
    button->setCornerRadius(favourite ? kFavouriteCornerRadius : 0);
    button->setClipsToBounds(favourite);
}

pf::Image JurvanShopCell::followedImage(const QColor &background)
{
    pf::Image &image = favouriteImage(AccessoryFollowed);
    if (image.isNull()) {
        const QSizeF size = accessorySize(AccessoryFollowed);
        image = JVSDUtilitiesDrawing::roundedRectImageWithRect(QRectF(QPointF(), size), background,
                                                               kFavouriteGrey, kFavouriteGrey, 1,
                                                               kFavouriteCornerRadius, ImageCornerStyle::Default);
    }
    return image;
}

pf::Image JurvanShopCell::unfollowImage()
{
    pf::Image &image = favouriteImage(AccessoryUnfollowed);
    if (image.isNull()) {
        const QSizeF size = accessorySize(AccessoryUnfollowed);
        image = JVSDUtilitiesDrawing::unfilledRoundedRectImageWithRect(QRectF(QPointF(), size), kFavouriteOrange, 1,
                                                                       kFavouriteCornerRadius, ImageCornerStyle::Default);
    }
    return image;
}

void JurvanShopCell::setBackgroundColor(const QColor &color)
{
    pf::View::setBackgroundColor(color);
    m_contentView->setBackgroundColor(color);
    // Which labels exist depends on the style and on whether an accessory was set, hence the null
    // check. The casts are needed because a braced list in a range loop must have a single element
    // type.
    for (pf::Label *label : {static_cast<pf::Label *>(m_textLabel.data()), static_cast<pf::Label *>(m_detailTextLabel.data()),
                             static_cast<pf::Label *>(m_subDetailTextLabel.data()), m_accessoryTextLabel.data()})
        if (label)
            label->setBackgroundColor(color);
}

// This and the gap setters below replace the table's values for one card. briefHeight still reads
// the table, so its result fits only Brief cards that keep their default spacing.
void JurvanShopCell::setContentInset(const QMarginsF &inset)
{
    m_contentInset = inset;
    setNeedsLayout();
}

void JurvanShopCell::setAccessoryLeftGap(qreal gap)
{
    m_accessoryLeftGap = gap;
    setNeedsLayout();
}

void JurvanShopCell::setAccessoryRightGap(qreal gap)
{
    m_accessoryRightGap = gap;
    setNeedsLayout();
}

void JurvanShopCell::setAccessoryTopGap(qreal gap)
{
    // 0 goes back to centring, so this value cannot put the accessory exactly at the card's top
    // edge.
    m_accessoryTopGap = gap;
    setNeedsLayout();
}

void JurvanShopCell::setTextLabelTopGap(qreal gap)
{
    m_textLabelTopGap = gap;
    setNeedsLayout();
}

void JurvanShopCell::setOtherTextLabelTopGap(qreal gap)
{
    m_otherTextLabelTopGap = gap;
    setNeedsLayout();
}

void JurvanShopCell::setImageIdOrDraftImage(const pf::Image &image)
{
    // Gallery and BriefIcon have no round picture, and all three overloads ignore the call there.
    if (!m_imageView)
        return;
    UIImageViewExtensions::setImage(m_imageView, image, kPictureSide, kPictureSide);
    // In the Default styles a picture that appears or goes away moves the text column, so the card
    // needs a new layout.
    setNeedsLayout();
}

void JurvanShopCell::setImageIdOrDraftImage(const QString &imageId)
{
    if (!m_imageView)
        return;
    UIImageViewExtensions::setImage(m_imageView, imageId, kPictureSide, kPictureSide);
    setNeedsLayout();
}

void JurvanShopCell::setImageIdOrDraftImage(const pf::CodingPtr &record)
{
    if (!m_imageView)
        return;
    UIImageViewExtensions::setImage(m_imageView, record, kPictureSide, kPictureSide);
    setNeedsLayout();
}

// Replaces the whole strip. An entry is an image id as a string, a JurvanImage or a
// JurvanDraftImage; one of another kind keeps its place in the strip but loads no picture, so the
// reported indexes still match the list passed in.
void JurvanShopCell::setPictures(const QVariantList &pictures)
{
    if (!m_imagesContentView)
        return;
    for (pf::View *frame : std::as_const(m_imageSubviews)) {
        frame->removeFromSuperview();
        // Deletion waits for the event loop, so a delegate may set new pictures while it is
        // handling a tap on one of the old frames.
        frame->deleteLater();
    }
    m_imageSubviews.clear();
    const pf::Image placeholder = UIImageViewExtensions::defaultPlaceholder();
    // Entries beyond the maximum are dropped; a shorter list is taken whole.
    for (const QVariant &entry : pictures.mid(0, kMaxStripPictures)) {
        auto *frame = new pf::View;
        frame->setBackgroundColor(skinColor(SkinPalette::k));
        auto *picture = new pf::ImageView;
        picture->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
        picture->setClipsToBounds(true);
        picture->setUserInteractionEnabled(true);
        auto *tap = new pf::TapGestureRecognizer;
        // The tap remembers the frame and not its index; subimageViewTapped looks the position up
        // when the tap arrives.
        tap->addAction([this, frame](pf::GestureRecognizer *) { subimageViewTapped(frame); });
        picture->addGestureRecognizer(tap);
        frame->addSubview(picture);
        m_imagesContentView->addSubview(frame);
        m_imageSubviews.append(frame);
        // Null for a string entry, which the first branch below handles, and for a value of
        // another type, for which both casts then fail.
        const auto record = entry.value<pf::CodingPtr>();
        if (entry.typeId() == QMetaType::QString)
            UIImageViewExtensions::setImage(picture, entry.toString(), kPictureSide, kPictureSide, placeholder);
        else if (std::dynamic_pointer_cast<JurvanImage>(record) || std::dynamic_pointer_cast<JurvanDraftImage>(record))
            UIImageViewExtensions::setImage(picture, record, kPictureSide, kPictureSide, placeholder);
    }
    setNeedsLayout();
}

// Layout.

QRectF JurvanShopCell::accessoryFrame() const
{
    const QSizeF size = accessorySize(m_accessoryType);
    if (size.isNull() || size.isEmpty())
        return QRectF();
    // A 30-point phone button on an 80-point card without a top gap lies at y = 40 - 15 = 25.
    const qreal y = m_accessoryTopGap != 0 ? m_accessoryTopGap : bounds().height() / 2 - size.height() / 2;
    return QRectF(bounds().width() - m_accessoryRightGap - size.width(), y, size.width(), size.height());
}

QRectF JurvanShopCell::captionFrame(const QRectF &button) const
{
    // Without text or an accessory the caption gets an empty frame, so text left from an earlier
    // type does not show.
    if (!hasText(m_accessoryTextLabel) || m_accessoryType == AccessoryNone)
        return QRectF();
    // A caption wider than the usual width ("拨打9999+次") keeps its whole text, still centred.
    const QSizeF natural = m_accessoryTextLabel->sizeThatFits(QSizeF());
    const qreal width = std::max(kCaptionWidth, PointRounding::up(natural.width()));
    // Centred below the button: a 60-point caption under a 50-point button starts (50 - 60) / 2 =
    // 5 points to its left.
    return QRectF(button.x() + (button.width() - width) / 2, button.bottom() + 4, width,
                  PointRounding::up(natural.height()));
}

void JurvanShopCell::layoutSubviews()
{
    // The accessory comes first because its width decides how much is left for the content view.
    const QRectF button = accessoryFrame();
    assignFrame(m_accessoryButton, button);
    assignFrame(m_accessoryTextLabel, captionFrame(button));

    qreal width = bounds().width() - m_contentInset.left() - m_contentInset.right();
    // The accessory's right gap is not subtracted here: it lies within the right inset, and the
    // left gap makes up the difference. On a 320-point BriefIcon card with a phone the content is
    // 320 - 20 - 55 = 245 wide and ends at 255, and the button starts at 320 - 5 - 50 = 265. The
    // table's values leave these 10 points in each style.
    if (button.width() != 0)
        width -= button.width() + m_accessoryLeftGap;
    const qreal height = bounds().height() - m_contentInset.top() - m_contentInset.bottom();
    // Bounds smaller than the insets, such as those of a card not yet sized, give an empty content
    // view instead of a negative one.
    assignFrame(m_contentView, QRectF(m_contentInset.left(), m_contentInset.top(), std::max<qreal>(0, width),
                                      std::max<qreal>(0, height)));

    // The layout methods read the content view's bounds, so its frame has to be set before this.
    switch (m_style) {
    case Default:
        layoutDefault(false);
        break;
    case Default1:
        layoutDefault(true);
        break;
    case Banner:
        layoutBanner();
        break;
    case Banner2:
        layoutBanner2();
        break;
    case Brief:
        layoutBrief();
        break;
    case Gallery:
        layoutGallery();
        break;
    case BriefIcon:
        layoutBriefIcon();
        break;
    }
    // The line starts level with the content but runs on to the card's right edge, below the
    // accessory.
    const qreal x = m_contentView->frame().x();
    assignFrame(m_separator, QRectF(x, bounds().height() - 0.5, bounds().width() - x, 0.5));
}

void JurvanShopCell::layoutPictureFrame(const QRectF &frame)
{
    // The radii and the inner frame depend only on this frame, so nothing needs redoing while it
    // stays the same.
    if (!m_pictureFrame || m_pictureFrame->frame() == frame)
        return;
    m_pictureFrame->setFrame(frame);
    // Half the width turns the square into a circle. A 40-point frame gets radius 20, and the
    // picture in it is 39 points wide with radius 19.5, which leaves the ring even all round.
    m_pictureFrame->setCornerRadius(frame.width() / 2);
    const QRectF inner = QRectF(QPointF(), frame.size()).adjusted(0.5, 0.5, -0.5, -0.5);
    m_imageView->setFrame(inner);
    m_imageView->setCornerRadius(inner.width() / 2);
}

void JurvanShopCell::layoutDefault(bool narrower)
{
    const qreal cw = m_contentView->bounds().width();
    const qreal ch = m_contentView->bounds().height();
    qreal x = 0;
    qreal w = cw;
    // The text column depends on the picture: without one the text starts at the left edge and has
    // the full width. heightForDefault makes the same choice.
    if (!m_imageView->image().isNull()) {
        layoutPictureFrame(QRectF(0, (ch - kPictureSide) / 2, kPictureSide, kPictureSide));
        x = kTextColumnLeft;
        w = cw - kTextColumnLeft;
    } else {
        layoutPictureFrame(QRectF());
    }
    if (narrower)
        w -= kLetterButtonSide;
    const QRectF title = hasText(m_textLabel)
                             ? QRectF(x, m_textLabelTopGap, w, shopCellLineHeight(m_textLabel))
                             : QRectF();
    assignFrame(m_textLabel, title);
    // With a 15-point title line the title ends at -3 + 15 = 12 and the detail text starts at 11.
    // An empty title has an empty frame with its bottom at 0, so the detail text moves up to -1.
    const qreal detailY = title.bottom() + m_otherTextLabelTopGap;
    // The detail text gets all the height that is left, which is enough for its lines when the
    // card is as high as sizeThatFits says.
    assignFrame(m_detailTextLabel, hasText(m_detailTextLabel) ? QRectF(x, detailY, w, ch - detailY) : QRectF());
    if (m_letterButton) {
        const qreal buttonX = bounds().width() - m_accessoryRightGap - (m_accessoryButton ? m_accessoryButton->frame().width() : 0)
                              - kLetterButtonGap;
        // Measured from the card's width but placed in the content view: it ends at the content's
        // right edge, beside the accessory.
        assignFrame(m_letterButton, QRectF(buttonX, (ch - kLetterButtonSide) / 2,
                                           kLetterButtonSide, kLetterButtonSide));
    }
}

void JurvanShopCell::layoutBanner()
{
    const qreal cw = m_contentView->bounds().width();
    const qreal ch = m_contentView->bounds().height();
    layoutPictureFrame(QRectF(0, (ch - kPictureSide) / 2, kPictureSide, kPictureSide));
    const qreal titleHeight = shopCellLineHeight(m_textLabel);
    // With a 21-point title line the title lies at y 7 and the detail line at 7 + 21 + 4 = 32.
    // Both are one line high whatever their text, which suits the style's fixed height.
    assignFrame(m_textLabel, QRectF(kTextColumnLeft, m_textLabelTopGap, cw - kTextColumnLeft, titleHeight));
    assignFrame(m_detailTextLabel, QRectF(kTextColumnLeft, m_textLabelTopGap + titleHeight + m_otherTextLabelTopGap,
                                          cw - kTextColumnLeft, shopCellLineHeight(m_detailTextLabel)));
}

void JurvanShopCell::layoutBanner2()
{
    const qreal cw = m_contentView->bounds().width();
    const qreal ch = m_contentView->bounds().height();
    // A card without room clears its frames and stops here, before any text is measured.
    if (cw <= 0 || ch <= 0) {
        layoutPictureFrame(QRectF());
        assignFrame(m_textLabel, QRectF());
        assignFrame(m_detailTextLabel, QRectF());
        return;
    }
    const qreal w = cw - kTextColumnLeft;
    layoutPictureFrame(QRectF(0, 0, kPictureSide, kPictureSide));
    // The heights are measured at the same width as in heightForBanner2. A different width here
    // could wrap the text into more lines than the card has room for.
    const QRectF title(kTextColumnLeft, m_textLabelTopGap, w, shopCellLabelHeight(m_textLabel, w));
    assignFrame(m_textLabel, title);
    assignFrame(m_detailTextLabel, QRectF(kTextColumnLeft, title.bottom() + m_otherTextLabelTopGap, w,
                                          shopCellLabelHeight(m_detailTextLabel, w)));
}

void JurvanShopCell::layoutBrief()
{
    const qreal cw = m_contentView->bounds().width();
    const qreal ch = m_contentView->bounds().height();
    const qreal w = cw - kTextColumnLeft;
    layoutPictureFrame(QRectF(0, 0, kPictureSide, kPictureSide));
    const QRectF title(kTextColumnLeft, m_textLabelTopGap, w, shopCellLineHeight(m_textLabel));
    assignFrame(m_textLabel, title);
    const qreal subHeight = shopCellLineHeight(m_subDetailTextLabel);
    // The last line is pinned to the bottom of the content, and the detail text takes what lies
    // between it and the title.
    assignFrame(m_subDetailTextLabel, QRectF(kTextColumnLeft, ch - subHeight, w, subHeight));
    // On an 80-point card the content is 60 high; with lines of 21 and 15 points this gives 60 + 3
    // - 21 - 2 - 15 - 2 = 23, room for one 15-point line. A 90-point card gives 33, room for two.
    const qreal detailHeight = ch - m_textLabelTopGap - title.height() - m_otherTextLabelTopGap - subHeight
                               - m_otherTextLabelTopGap;
    assignFrame(m_detailTextLabel, QRectF(kTextColumnLeft, title.bottom() + m_otherTextLabelTopGap, w,
                                          std::max<qreal>(0, detailHeight)));
}

void JurvanShopCell::layoutGallery()
{
    const qreal cw = m_contentView->bounds().width();
    // The title starts at 0 in this style, so the title's top gap has no effect here.
    const QRectF title(0, 0, cw, shopCellLineHeight(m_textLabel));
    assignFrame(m_textLabel, title);
    assignFrame(m_imagesContentView, QRectF(0, title.bottom() + m_otherTextLabelTopGap, cw, kPictureSide));
    layoutImagesContentView();
}

void JurvanShopCell::layoutImagesContentView()
{
    qreal x = 0;
    for (pf::View *frame : std::as_const(m_imageSubviews)) {
        assignFrame(frame, QRectF(x, 0, kPictureSide, kPictureSide));
        const QList<pf::View *> inside = frame->subviews();
        // The picture is the only view setPictures puts into a frame, so the last subview is the
        // picture.
        if (!inside.isEmpty())
            assignFrame(inside.last(), QRectF(0, 0, kPictureSide, kPictureSide).adjusted(0.5, 0.5, -0.5, -0.5));
        // A fixed step puts the left edges at 0, 70, 140 and so on.
        x += kStripStep;
    }
}

void JurvanShopCell::layoutBriefIcon()
{
    const qreal cw = m_contentView->bounds().width();
    // A line without an indicator view still keeps the icon's room, as though it had one.
    auto placeLine = [cw](pf::Label *label, pf::ImageView *indicator, qreal y) {
        // The 14 points kept free are the mark and its gap. In a 245-point column a long text is
        // cut to 231, and the mark runs from 233 to 245.
        const qreal room = indicator && indicator->isHidden() ? cw : cw - (kIndicatorSide + 2);
        // The label is only as wide as its text, so that the mark follows the last character:
        // after a 100-point text it starts at 102.
        const qreal natural = PointRounding::up(label->sizeThatFits(QSizeF()).width());
        const QRectF frame(0, y, std::max<qreal>(0, std::min(natural, room)), shopCellLineHeight(label));
        assignFrame(label, frame);
        if (indicator && !indicator->isHidden())
            assignFrame(indicator, QRectF(frame.right() + 2, frame.y() + (frame.height() - kIndicatorSide) / 2,
                                          kIndicatorSide, kIndicatorSide));
        // The label's frame is returned so that the next line can be placed below its bottom.
        return frame;
    };
    const QRectF title = placeLine(m_textLabel, m_textLabelIndicatorView, m_textLabelTopGap);
    const QRectF detail = placeLine(m_detailTextLabel, m_detailTextLabelIndicatorView,
                                    title.bottom() + m_otherTextLabelTopGap);
    assignFrame(m_subDetailTextLabel, QRectF(0, detail.bottom() + m_otherTextLabelTopGap, cw,
                                             shopCellLineHeight(m_subDetailTextLabel)));
}

// Sizing.

qreal JurvanShopCell::textWidthBeside(qreal width) const
{
    // Has to give the width that layoutSubviews gives the content view; otherwise a row is sized
    // for other line breaks than it shows. Unlike there, the result is not held at 0, so a narrow
    // card can make it negative.
    qreal w = width - m_contentInset.left() - m_contentInset.right();
    if (accessoryWidth() != 0)
        w -= accessoryWidth() + m_accessoryLeftGap;
    return w;
}

QSizeF JurvanShopCell::sizeThatFits(const QSizeF &size) const
{
    // A width of 0 stands for the full width of the application's screen area.
    const qreal width = size.width() != 0 ? size.width() : pf::Screen::main().applicationFrame().width();
    qreal height = 0;
    switch (m_style) {
    case Default:
    case Default1:
        height = heightForDefault(width);
        break;
    case Banner:
        height = 80;
        break;
    case Banner2:
        height = heightForBanner2(width);
        break;
    case Brief: {
        const qreal w = textWidthBeside(width) - kTextColumnLeft;
        // The detail text decides between the two heights: at most one line, or none, gives 80,
        // and anything longer gives 90 however many lines it has.
        const bool oneLine = shopCellTextHeight(m_detailTextLabel, w) <= shopCellLineHeight(m_detailTextLabel);
        height = oneLine ? 80 : 90;
        break;
    }
    case Gallery:
        height = 100;
        break;
    case BriefIcon:
        height = kBriefIconHeight;
        break;
    }
    return QSizeF(width, height);
}

qreal JurvanShopCell::heightForDefault(qreal width) const
{
    qreal w = textWidthBeside(width);
    qreal pictureHeight = 0;
    if (!m_imageView->image().isNull()) {
        w -= kTextColumnLeft;
        pictureHeight = kPictureSide;
    }
    qreal t = 0;
    // Each text adds its height and a gap after it, and the last gap is taken off at the end. A
    // 15-point title and a 34-point detail text give -3 + 15 - 1 = 11, then 11 + 34 - 1 = 44, and
    // 45 without the last gap.
    if (hasText(m_textLabel))
        t = m_textLabelTopGap + shopCellLineHeight(m_textLabel) + m_otherTextLabelTopGap;
    if (hasText(m_detailTextLabel))
        t += shopCellTextHeight(m_detailTextLabel, w) + m_otherTextLabelTopGap;
    if (t != 0)
        t -= m_otherTextLabelTopGap;
    // The tallest of text, picture and accessory counts, with 30 points as the least. The 45
    // points above, if nothing else is taller, make a card of 65 with its insets.
    return std::max({kMinimumTextHeight, accessoryHeight(), pictureHeight, t}) + m_contentInset.top()
           + m_contentInset.bottom();
}

qreal JurvanShopCell::heightForBanner2(qreal width) const
{
    const qreal w = textWidthBeside(width);
    // With no width left there is nothing to measure, and the card takes the height of the plain
    // Banner style.
    if (w <= 0)
        return 80;
    const qreal e = w - kTextColumnLeft;
    qreal f = kPictureSide;
    // Texts of 21 and 34 points with the gaps of 7 and 4 make 66, or a card of 86 with its insets,
    // as long as the picture is not taller. Without a text column only the picture counts.
    if (e > 0)
        f = std::max(kPictureSide, shopCellLabelHeight(m_textLabel, e) + shopCellLabelHeight(m_detailTextLabel, e)
                                       + m_textLabelTopGap + m_otherTextLabelTopGap);
    return f + m_contentInset.top() + m_contentInset.bottom();
}

// Gives a Brief row's height without a card, for lists that size rows in advance. It has to agree
// with the Brief case of sizeThatFits.
qreal JurvanShopCell::briefHeight(const QString &detailText, qreal width, quint32 accessoryType)
{
    const ShopCellMetrics &metrics = kShopCellMetrics[Brief];
    qreal w = width - metrics.inset.left() - metrics.inset.right() - kTextColumnLeft;
    const qreal accessory = accessorySize(accessoryType).width();
    if (accessory != 0)
        w -= accessory + metrics.accessoryLeftGap;
    // The same font and unlimited line count as the detail label gets in setUpStyle. Changing them
    // in one place only would make rows higher or lower than their cards ask for.
    const QFont font = pf::Font::system(12);
    return shopCellTextHeight(detailText, font, 0, w) <= shopCellLineHeight(font) ? 80 : 90;
}

// Taps: reported, never acted on.

void JurvanShopCell::accessoryButtonTapped()
{
    // Without a delegate the tap does nothing. The current type goes along, so that one delegate
    // method can tell a phone tap from a follow tap.
    if (JurvanShopCellDelegate *delegate = m_delegate.get())
        delegate->shopCellAccessoryButtonTappedWithAccessoryType(this, m_accessoryType);
}

void JurvanShopCell::letterButtonClick()
{
    // Passes the accessory's type as well, although the letter button is separate from the
    // accessory; the delegate tells the two apart by the method called.
    if (JurvanShopCellDelegate *delegate = m_delegate.get())
        delegate->shopCellLetterButtonTappedWithAccessoryType(this, m_accessoryType);
}

void JurvanShopCell::subimageViewTapped(pf::View *frame)
{
    // The index is the picture's position in the current strip. A frame that setPictures has
    // already replaced is not found, and its tap is dropped.
    const qsizetype index = m_imageSubviews.indexOf(frame);
    if (index < 0)
        return;
    if (JurvanShopCellDelegate *delegate = m_delegate.get())
        delegate->shopCellSubimageViewTappedAtIndex(this, qint64(index));
}
