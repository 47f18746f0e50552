#pragma once

#include "UIUtils/Text/AttributedText.h"

namespace pf {
class Label;
} // namespace pf

// An attributed text on the platform's one-style label: the whole text in the first run's font
// and colour (the label's own where the run sets none). Stands in where a several-line text
// may carry attributes, until the attributed label serves those places.
class AttributedTextOnLabel
{
public:
    AttributedTextOnLabel() = delete;

    static void apply(pf::Label *label, const AttributedText &text);
};
