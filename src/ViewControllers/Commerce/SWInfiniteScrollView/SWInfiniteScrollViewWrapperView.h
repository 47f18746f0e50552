#pragma once

#include "Platform/UI/View.h"

// The plain view inside the pager that holds its three slots.
class SWInfiniteScrollViewWrapperView : public pf::View
{
    Q_OBJECT

public:
    explicit SWInfiniteScrollViewWrapperView(const QRectF &frame = {}, QWidget *parent = nullptr);
};
