#pragma once

#include "Platform/UI/View.h"

namespace pf {

// What the simulated keyboard looks like at the bottom of the screen: a key panel that takes
// the touches landing on it (typing comes from physical keys).
class KeyboardView : public View
{
    Q_OBJECT

public:
    explicit KeyboardView(QWidget *parent = nullptr);

protected:
    void draw(QPainter &painter) override;
};

} // namespace pf
