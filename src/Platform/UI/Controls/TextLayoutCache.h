#pragma once

#include "Platform/UI/Controls/TextLayout.h"

#include <memory>

namespace pf {

// The text layouts made lately, shared by every label of the thread: a reused cell that shows a
// record again draws the lines laid out the first time, instead of measuring its texts anew.
// Holds the layouts of the last two thousand texts, enough for a long list scrolled back and forth.
class TextLayoutCache
{
public:
    // A layout that serves the text under these terms (see TextLayout::serves), made when none
    // is kept.
    static std::shared_ptr<const TextLayout> layout(const QString &text, const TextLayout::Options &options, qreal width);
};

} // namespace pf
