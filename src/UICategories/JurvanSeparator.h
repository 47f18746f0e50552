#pragma once

#include "Platform/UI/View.h"

// The hairline of cells and headers: a plain view in the skin's separator colour ("k").
class JurvanSeparator : public pf::View
{
    Q_OBJECT

public:
    explicit JurvanSeparator(const QRectF &frame, QWidget *parent = nullptr);
};
