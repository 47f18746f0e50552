#pragma once

#include <memory>

namespace pf {
class ViewController;
} // namespace pf

class JurvanClip;

// The screens of the commerce columns, made alike by every container that opens columns (the
// drawer, the More tab, the tile grid, the tab feeds, the Square tab), all pushed on the
// application's stack with the bottom bar hidden: sub 3 the coupon feed given the column, sub 4
// and 5 the commerce column made with it, whose segmented bar is hidden exactly for sub 5.
class CommerceColumnScreens
{
public:
    CommerceColumnScreens() = delete;

    static bool isCommerceColumn(const JurvanClip &clip);
    // Null for another sub, or when nobody registered the screen.
    static std::unique_ptr<pf::ViewController> make(const std::shared_ptr<JurvanClip> &clip);
};
