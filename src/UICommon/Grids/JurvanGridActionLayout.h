#pragma once

#include "Platform/UI/CollectionViewFlowLayout.h"

// Tiles of 70 × 70 from 20 points in, 15 points apart in a row and 20 between rows: three
// tiles a row and two rows on a keyboard-sized panel of a 320-point screen.
class JurvanGridActionLayout : public pf::CollectionViewFlowLayout
{
public:
    JurvanGridActionLayout();
};
