#pragma once

#include "UICommon/Segmented/JurvanSegmentedItem.h"

#include <QtGlobal>

// A sort segment of a commerce column: the order code the server takes.
class CommercialSegmentedItem : public JurvanSegmentedItem
{
public:
    qint32 orderType = 0;
};
