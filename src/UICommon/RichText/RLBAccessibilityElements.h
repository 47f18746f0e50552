#pragma once

#include "UICommon/RichText/RLBAccessibilityElement.h"

#include <QList>

class RLBAttributedLabel;

// Builds the attributed label's accessibility elements: one per link that has characters, in
// the order the links were added, then one for the whole label.
class RLBAccessibilityElements
{
public:
    RLBAccessibilityElements() = delete;

    static QList<RLBAccessibilityElement> elementsFor(const RLBAttributedLabel &label);
    // What a link stands for, read aloud after its characters: the date in the long form, the
    // URL, the phone number; nothing for other kinds.
    static QString valueOf(const TextCheckingResult &link);
};
