#pragma once

#include <QColor>

// The fixed commerce orange of prices, totals and confirming actions on the order and payment
// screens, whatever the skin.
inline const QColor OrderOrangeColor{249, 135, 0};
