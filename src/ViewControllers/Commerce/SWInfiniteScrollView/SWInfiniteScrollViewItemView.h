#pragma once

#include "Platform/UI/View.h"

class SWInfiniteScrollPageView;

// One of the pager's three slots; it holds the page view that shows the slot's page.
class SWInfiniteScrollViewItemView : public pf::View
{
    Q_OBJECT

public:
    explicit SWInfiniteScrollViewItemView(const QRectF &frame = {}, QWidget *parent = nullptr);

    // The first subview that is a page view, or nullptr.
    SWInfiniteScrollPageView *pageView() const;
};
