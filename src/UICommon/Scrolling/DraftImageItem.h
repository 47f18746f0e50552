#pragma once

#include "UICommon/Scrolling/PagingGridViewItem.h"

namespace pf {
class ImageView;
} // namespace pf

// A picked-image tile of the editors' image grids: the picture fills the tile, cropped. The
// caller sizes the tile and sets the picture.
class DraftImageItem : public PagingGridViewItem
{
    Q_OBJECT

public:
    explicit DraftImageItem(const QString &reuseIdentifier, QWidget *parent = nullptr);

    pf::ImageView *imageView() const { return m_imageView; }

private:
    pf::ImageView *m_imageView;
};
