#pragma once

#include "UICommon/Scrolling/PagingGridViewItem.h"

namespace pf {
class ImageView;
} // namespace pf

// One cell of the emoticon keyboard: the emoticon's picture, fitted into the cell.
class EmoticonItem : public PagingGridViewItem
{
    Q_OBJECT

public:
    explicit EmoticonItem(const QString &reuseIdentifier, QWidget *parent = nullptr);

    pf::ImageView *imageView() const { return m_imageView; }

private:
    pf::ImageView *m_imageView;
};
