#pragma once

#include "UICommon/RichText/TextCheckingResult.h"

#include <QRectF>
#include <QString>

// One element of the attributed label's accessibility container: a link (its characters as the
// label, what it stands for as the value when that differs) or the whole label, with its frame
// in window coordinates.
struct RLBAccessibilityElement
{
    QString label;
    QString value;
    QString hint;
    QRectF frame;
    bool isLink = false;
    TextCheckingResultPtr link;

    bool operator==(const RLBAccessibilityElement &other) const = default;
};
