#pragma once

#include "Platform/UI/CollectionViewFlowLayout.h"

// The street column icons: 45 × 62 items in rows of four on a 320-point screen, scrolling down.
// The feed's strip turns it sideways with its own spacing.
class StreetColumnCollectionViewLayout : public pf::CollectionViewFlowLayout
{
public:
    static inline const QSizeF ItemSize{45, 62};

    StreetColumnCollectionViewLayout();
};
