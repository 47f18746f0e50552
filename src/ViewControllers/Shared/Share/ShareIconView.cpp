/*
 * Shows one share category as a round icon above a single name. setShareCat fills the two child
 * views and requests a layout; layoutSubviews then places them from the cell's current bounds.
 */
#include "ViewControllers/Shared/Share/ShareIconView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "ViewControllers/Shared/Share/ShareCategory.h"

#include <algorithm>
#include <cmath>

ShareIconView::ShareIconView(const QString &reuseIdentifier, QWidget *parent)
    : pf::CollectionViewCell(reuseIdentifier, parent), m_imageView(new pf::ImageView(this)), m_textLabel(new pf::Label(this))
{
    m_imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFit);
    m_imageView->setClipsToBounds(true);
    m_textLabel->setBackgroundColor(Qt::transparent);
    m_textLabel->setTextAlignment(pf::TextAlignment::Center);
    m_textLabel->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::b));
    m_textLabel->setFont(pf::Font::boldSystem(12));
    m_textLabel->setLineBreakMode(pf::LineBreakMode::TruncateMiddle);
}

void ShareIconView::setShareCat(ShareCategory *category)
{
    // Null leaves the previous category showing, so a reused cell is not cleared this way. The
    // themed icon is looked up only past this check, so setting the same category again does not
    // reload it.
    if (!category || (m_shareCat && m_shareCat->categoryId() == category->categoryId()))
        return;
    m_shareCat = category;
    m_textLabel->setText(category->name());
    m_imageView->setImage(UIImageThemes::imageWithCurrentThemeNamed(category->icon()));
    setNeedsLayout();
}

void ShareIconView::layoutSubviews()
{
    pf::CollectionViewCell::layoutSubviews();
    const qreal width = bounds().width();
    m_imageView->setFrame(QRectF((width - kIconSide) / 2, 0, kIconSide, kIconSide));
    // Half the side as radius makes the square a circle, and the clipping set in the constructor
    // cuts the picture to it.
    m_imageView->setCornerRadius(kIconSide / 2);
    // Our font's line is taller than the phone's: the line keeps to the item, its glyphs fit.
    const qreal top = kIconSide + kLabelGap;
    // In a 50 × 68 item the label starts at 55 and has 13 points left; a measured height of 17 is
    // cut to 13, while one of 12 is kept.
    const qreal textHeight = std::ceil(m_textLabel->sizeThatFits(QSizeF(width, 0)).height());
    m_textLabel->setFrame(QRectF(0, top, width, std::min(textHeight, bounds().height() - top)));
}
