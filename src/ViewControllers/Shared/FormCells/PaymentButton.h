#pragma once

#include "Platform/UI/Controls/Button.h"

// The small capsule action button of the order and payment screens: a clear face with a
// 0.5-point outline and a system 11 title (shrinking to 0.7 to fit), both in skin colour "b"
// until the owner recolours them.
class PaymentButton : public pf::Button
{
    Q_OBJECT

public:
    static constexpr qreal kBorderWidth = 0.5;
    static constexpr qreal kMinimumScaleFactor = 0.7;

    explicit PaymentButton(const QRectF &frame = {}, QWidget *parent = nullptr);

    // The clear face with the skin's outline and title colour, as made.
    void restoreOutline();

protected:
    void layoutSubviews() override;
};
