#pragma once

#include "Platform/UI/View.h"

// The content view of a cell view: a touch on its empty area passes through to what holds the
// cell view (a table cell's selection), while its subviews still take their own touches.
class JurvanCellViewContentView : public pf::View
{
    Q_OBJECT

public:
    using pf::View::View;

    pf::View *hitTest(const QPointF &point) override;
};
