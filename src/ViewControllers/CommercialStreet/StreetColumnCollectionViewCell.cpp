/*
 * Draws one round icon with a name below it and a dot at its corner, for both the strip and the
 * full grid. The constructor sets only the looks and a placeholder; frames are worked out in
 * layoutSubviews. Whoever fills the cell sets the text, image and dot anew and then asks for a
 * layout, since the name's frame depends on its text.
 */
#include "ViewControllers/CommercialStreet/StreetColumnCollectionViewCell.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICategories/UIImageViewExtensions.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "ViewControllers/CommercialStreet/StreetColumnCollectionViewLayout.h"

StreetColumnCollectionViewCell::StreetColumnCollectionViewCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::CollectionViewCell(reuseIdentifier, parent), m_imageView(new pf::ImageView(contentView())),
      m_textLabel(new pf::Label(contentView())), m_badgeIndicator(new pf::View(contentView()))
{
    // A long name spills past the item's sides, over its neighbours' clear ground.
    setBackgroundColor(Qt::transparent);
    contentView()->setBackgroundColor(Qt::transparent);
    m_imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    m_imageView->setClipsToBounds(true);
    m_imageView->setImage(UIImageThemes::imageWithCurrentThemeNamed(PlaceholderImageName));
    m_textLabel->setBackgroundColor(Qt::transparent);
    m_textLabel->setTextAlignment(pf::TextAlignment::Center);
    m_textLabel->setTextColor(skinColor(SkinPalette::a));
    m_textLabel->setFont(pf::Font::system(12));
    m_badgeIndicator->setBackgroundColor(skinColor(SkinPalette::e));
    // Half of 9 is 4.5, which turns the square into a disc.
    m_badgeIndicator->setCornerRadius(kBadgeSide / 2);
    m_badgeIndicator->setClipsToBounds(true);
    m_badgeIndicator->setHidden(true);
}

void StreetColumnCollectionViewCell::setImage(const QString &imageId)
{
    const pf::Image placeholder = UIImageThemes::imageWithCurrentThemeNamed(PlaceholderImageName);
    // A reused cell may still show another column's picture, so the placeholder is put back rather
    // than left to chance.
    if (imageId.isEmpty()) {
        m_imageView->setImage(placeholder);
        return;
    }
    // A cell filled before its first layout loads at the item's icon size.
    QSizeF size = m_imageView->bounds().size();
    // Both sides take the item's width of 45, as the icon is a square and the rest of the 62-point
    // height is left to the name.
    if (size.isEmpty())
        size = QSizeF(StreetColumnCollectionViewLayout::ItemSize.width(), StreetColumnCollectionViewLayout::ItemSize.width());
    UIImageViewExtensions::setImage(m_imageView, imageId, size.width(), size.height(), placeholder);
}

void StreetColumnCollectionViewCell::layoutSubviews()
{
    pf::CollectionViewCell::layoutSubviews();
    const QRectF content = contentView()->bounds();
    const qreal side = content.width();
    m_imageView->setFrame(QRectF(0, 0, side, side));
    m_imageView->setCornerRadius(side / 2);
    // The dot is centred on the icon's right edge: with a side of 45 it runs from 40.5 to 49.5, so
    // 4.5 points lie outside the item.
    m_badgeIndicator->setFrame(QRectF(side - kBadgeSide / 2, 0, kBadgeSide, kBadgeSide));
    const QSizeF natural = PointRounding::up(m_textLabel->sizeThatFits(QSizeF()));
    const QSizeF name(qMin(natural.width(), kMaximumNameWidth), natural.height());
    // The left edge goes negative for a name wider than the item: 61 points in 45 give (45 - 61) /
    // 2 = -8, so it sticks out 8 points on both sides. The name is held to the bottom edge.
    m_textLabel->setFrame(QRectF(PointRounding::nearest((content.width() - name.width()) / 2),
                                 content.height() - name.height(), name.width(), name.height()));
}
