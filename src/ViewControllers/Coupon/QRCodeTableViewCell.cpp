/*
 * Shows a fixed-size square image in the middle of a row that cannot be selected. The constructor
 * fills it with a placeholder, and the owner puts the real code in through imageView().
 */
#include "ViewControllers/Coupon/QRCodeTableViewCell.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/ImageView.h"
#include "ViewControllers/Shared/FeedCommon/FeedGeometry.h"

QRCodeTableViewCell::QRCodeTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent), m_imageView(new pf::ImageView(contentView()))
{
    setSelectionStyle(SelectionStyle::None);
    m_imageView->setBorderWidth(kBorderWidth);
    m_imageView->setBorderColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::k));
    m_imageView->setImage(
        UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("image_placeholder")).resizableWithCapInsets(QMarginsF()));
}

void QRCodeTableViewCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const QRectF content = contentView()->bounds();
    // Half the side is taken off the centre to get the top-left corner: in a content area of 320
    // by 180 the centre is (160, 90) and the image starts at (85, 15).
    FeedGeometry::setFrame(m_imageView, QRectF(content.center() - QPointF(kImageSide / 2, kImageSide / 2),
                                               QSizeF(kImageSide, kImageSide)));
}
