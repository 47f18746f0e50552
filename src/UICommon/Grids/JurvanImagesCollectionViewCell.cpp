#include "UICommon/Grids/JurvanImagesCollectionViewCell.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/ImageView.h"

JurvanImagesCollectionViewCell::JurvanImagesCollectionViewCell(const QString &reuseIdentifier, QWidget *parent)
    : JurvanImagesCollectionViewCell(reuseIdentifier, true, parent)
{
}

JurvanImagesCollectionViewCell::JurvanImagesCollectionViewCell(const QString &reuseIdentifier, bool framed,
                                                               QWidget *parent)
    : pf::CollectionViewCell(reuseIdentifier, parent), m_imageView(new pf::ImageView(contentView()->bounds(), contentView()))
{
    m_imageView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    m_imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    m_imageView->setClipsToBounds(true);
    if (framed) {
        m_imageView->setBorderWidth(0.5);
        m_imageView->setBorderColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::k));
    }
}
