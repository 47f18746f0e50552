#include "UICommon/Grids/JurvanImagesCollectionViewLayout.h"

JurvanImagesCollectionViewLayout::JurvanImagesCollectionViewLayout()
{
    setItemSize(QSizeF(kItemDimension, kItemDimension));
    setScrollDirection(ScrollDirection::Vertical);
    setMinimumInteritemSpacing(kInteritemSpacing);
    setMinimumLineSpacing(kLineSpacing);
}
