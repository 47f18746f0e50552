#pragma once

#include "Platform/UI/CollectionViewFlowLayout.h"

// Cards of 145 × 149 with 10 points around and between them: two columns on a 320-point screen.
class JurvanInterestedGridViewLayout : public pf::CollectionViewFlowLayout
{
public:
    static constexpr qreal ItemWidth = 145;
    static constexpr qreal ItemHeight = 149;
    static constexpr qreal Spacing = 10;

    JurvanInterestedGridViewLayout();
};
