#pragma once

#include <QString>

namespace pf {
class View;
} // namespace pf

// The grey band above a conversation's messages on its first opening: an administrator's note,
// white, two lines at most. 320 × 44.
class PublicTipHeader
{
public:
    static constexpr qreal kHeight = 44;
    static constexpr qreal kWidth = 320;

    PublicTipHeader() = delete;

    // Names the block button of the other user's home as that button reads.
    static QString tipText();

    static pf::View *tipView();
};
