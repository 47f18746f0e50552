#pragma once

#include "Core/Model/Money.h"

#include <QString>

#include <memory>

class JurvanOrder;
class JurvanSection;

// The section of one order in the order lists: the shop or buyer line, up to two product lines
// (the first with the order's status), the amount line counting every line's quantity, and the
// action line unless it would be an empty band. The lists choose the two order lines, the total
// and whether the action line has something to show.
class OrderSectionBuilder
{
public:
    static constexpr qreal kHeaderHeight = 1;
    static constexpr qreal kFooterHeight = 9;
    static constexpr int kMaxProductRows = 2;

    struct Shape
    {
        QString headerCellClass;
        qreal headerRowHeight = 0;
        QString footerCellClass;
        Money total;
        bool hasActionLine = true;
    };

    static std::shared_ptr<JurvanSection> sectionForOrder(const std::shared_ptr<JurvanOrder> &order, const Shape &shape);
};
