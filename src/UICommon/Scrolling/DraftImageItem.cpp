#include "UICommon/Scrolling/DraftImageItem.h"

#include "Platform/UI/Controls/ImageView.h"

DraftImageItem::DraftImageItem(const QString &reuseIdentifier, QWidget *parent)
    : PagingGridViewItem(reuseIdentifier, parent), m_imageView(new pf::ImageView(bounds(), this))
{
    m_imageView->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    m_imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    m_imageView->setClipsToBounds(true);
}
