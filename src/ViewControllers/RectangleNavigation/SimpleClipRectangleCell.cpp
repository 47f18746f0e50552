/*
 * Shows one column as a tile: a bordered, rounded square holding a round icon, the title under it
 * and a dot for new content. The subviews are built once and refilled by setClip() whenever the
 * tile is given another column. The tile keeps its clip so that reloadBadgeView() can later be
 * called alone when only the counts have changed. The skin colours are read in the constructor
 * only, so an existing tile keeps the ones it was built with.
 */
#include "ViewControllers/RectangleNavigation/SimpleClipRectangleCell.h"

#include "Core/Config/JurvanNotificationCenter.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "UICommon/Images/JurvanImageView.h"

namespace {

constexpr quint64 kImageBackgroundFallback = 0xFFFFFF;
constexpr quint64 kImageBorderFallback = 0xCDCDCD;
constexpr qreal kCornerRadius = 12;
constexpr qreal kIconInset = 12;
constexpr qreal kClipTitleTop = 80;
constexpr qreal kTitleHeight = 20;
constexpr qreal kDotSide = 12;

} // namespace

SimpleClipRectangleCell::SimpleClipRectangleCell(QWidget *parent) : PagingGridViewItem(ReuseIdentifier, parent)
{
    setFrame(QRectF(0, 0, kWidth, kHeight));
    auto &skins = JurvanSDSkinManager::sharedInstance();
    const qreal left = (kWidth - kImageSide) / 2;
    m_imageBackground = new pf::View(QRectF(left, 0, kImageSide, kImageSide));
    m_imageBackground->setBackgroundColor(skins.getSkinColorDefaultValue(
        QStringLiteral("SimpleClipRectangleCell_ImageBgColor"), kImageBackgroundFallback));
    m_imageBackground->setBorderColor(skins.getSkinColorDefaultValue(
        QStringLiteral("SimpleClipRectangleCell_ImageBorderColor"), kImageBorderFallback));
    m_imageBackground->setBorderWidth(0.5);
    m_imageBackground->setCornerRadius(kCornerRadius);
    m_imageBackground->setClipsToBounds(true);
    addSubview(m_imageBackground);
    const qreal iconSide = kImageSide - 2 * kIconInset;
    m_imageView = new JurvanImageView(QRectF(kIconInset, kIconInset, iconSide, iconSide),
                                      m_imageBackground->backgroundColor());
    // A radius of half the side turns the square icon into a circle.
    m_imageView->setCornerRadius(iconSide / 2);
    m_imageView->setClipsToBounds(true);
    m_imageBackground->addSubview(m_imageView);
    m_titleLabel = new pf::Label(QRectF(0, kClipTitleTop, kWidth, kTitleHeight));
    m_titleLabel->setFont(pf::Font::system(14));
    m_titleLabel->setTextColor(skins.getSkinColor(SkinPalette::b));
    m_titleLabel->setTextAlignment(pf::TextAlignment::Center);
    m_titleLabel->setLineBreakMode(pf::LineBreakMode::TruncateTail);
    addSubview(m_titleLabel);
    // The dot is a child of the tile and not of the square, whose clipping at the rounded corner
    // would cut it off. Being added last, it lies on top.
    m_badgeDot = new pf::ImageView(QRectF(left + kImageSide - kDotSide, 0, kDotSide, kDotSide));
    m_badgeDot->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("icon_prompt_dotLarge.png")));
    m_badgeDot->setHidden(true);
    addSubview(m_badgeDot);
}

void SimpleClipRectangleCell::setClip(const std::shared_ptr<JurvanClip> &clip)
{
    m_clip = clip;
    m_titleLabel->setText(clip ? clip->name : QString());
    // The icon is preferred and imageId is the fallback; without a clip the id stays empty.
    const QString imageId = clip ? (clip->icon.isEmpty() ? clip->imageId : clip->icon) : QString();
    // A reused tile would otherwise go on showing the picture of its previous column.
    if (imageId.isEmpty())
        m_imageView->clearImage();
    else
        m_imageView->displayImageId(imageId, m_imageView->bounds().size(), int(pf::ImageView::ContentMode::ScaleAspectFill));
    reloadBadgeView();
}

void SimpleClipRectangleCell::reloadBadgeView()
{
    // Without a clip the dot is hidden and the notification center is not asked.
    m_badgeDot->setHidden(!m_clip || !JurvanNotificationCenter::defaultCenter().hasNewContentWithClip(m_clip->clipId));
}
