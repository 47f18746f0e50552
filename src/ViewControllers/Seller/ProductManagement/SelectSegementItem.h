#pragma once

#include "UICommon/Segmented/JurvanSegmentedItem.h"

// Marks the segment that switches batch mode: the bar gives it an item view with a check icon.
class SelectSegementItem : public JurvanSegmentedItem
{
};
