#pragma once

#include "UICommon/Cells/JurvanImageSource.h"

#include <QString>

// One chip of a sale's status pill: a caption, its value right after it, and an optional small
// icon after the value ("已参团:" 3, "还差:" "2成团").
struct ProductStatusIndicator
{
    QString text;
    QString detailText;
    JurvanImageSource image;
};
