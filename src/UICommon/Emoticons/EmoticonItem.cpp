#include "UICommon/Emoticons/EmoticonItem.h"

#include "Platform/UI/Controls/ImageView.h"

EmoticonItem::EmoticonItem(const QString &reuseIdentifier, QWidget *parent)
    : PagingGridViewItem(reuseIdentifier, parent), m_imageView(new pf::ImageView(bounds(), this))
{
    m_imageView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    m_imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFit);
}
