#pragma once

#include "UICommon/Segmented/JurvanSegmentedItem.h"

#include <QString>

// A status tab of the order lists: the status code it asks the server for ("" for every order).
class OrderManagementSegmentedItem : public JurvanSegmentedItem
{
public:
    QString status;
};
