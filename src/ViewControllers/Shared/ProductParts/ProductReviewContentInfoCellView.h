#pragma once

#include "ViewControllers/Shared/ProductParts/ContentInfoCellView.h"

// A review's text and picture strip; its own class so that the review lists can tell it apart.
class ProductReviewContentInfoCellView : public ContentInfoCellView
{
    Q_OBJECT

public:
    using ContentInfoCellView::ContentInfoCellView;
};
