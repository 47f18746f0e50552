#include "ViewControllers/Shared/ProductParts/ContentInfoCellViewLayout.h"

ContentInfoCellViewLayout::ContentInfoCellViewLayout()
{
    setScrollDirection(ScrollDirection::Horizontal);
    setItemSize(QSizeF(kThumbnailSide, kThumbnailSide));
    setMinimumInteritemSpacing(0);
    // Across a horizontal layout this is the gap between neighbouring thumbnails.
    setMinimumLineSpacing(kThumbnailGap);
}
