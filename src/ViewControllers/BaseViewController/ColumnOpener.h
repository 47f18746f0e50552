#pragma once

#include <memory>

namespace pf {
class ViewController;
} // namespace pf

class JurvanClip;

// How the tile grid, the tab feeds and the Square tab open a chosen column: after the column's
// access rule (role "1" a signed-in user, role "2" the VIP state; the posting, user-home and
// shop-creation types a signed-in user) it is marked seen, then its screen is pushed on the
// application's stack with the bottom bar hidden: the shop list (sub 1), the service providers
// (sub 2), the commerce screens (sub 3 to 5), else the screen its class name names, titled with
// the column's name and given the column; a feeds screen, which has no bar of its own, stands under
// the bar container's back button and swipe. A column whose screen nobody registered opens nothing.
class ColumnOpener
{
public:
    ColumnOpener() = delete;

    // Shows the login question over the asking screen when refused.
    static bool mayOpen(const JurvanClip &clip, pf::ViewController *asking);
    // Whether the column had something new; it is marked seen (except the notices pseudo column
    // "1003") and the counts' change is announced.
    static bool markSeen(const JurvanClip &clip);
    static void open(const std::shared_ptr<JurvanClip> &clip, pf::ViewController *asking);
    // A feeds screen under the bar container "JVNavigationBarViewController" with that left button;
    // it leaves by a pop when pushed. Null (the screen dropped) without the container.
    static std::unique_ptr<pf::ViewController> wrappedInBar(std::unique_ptr<pf::ViewController> feeds,
                                                            int leftButtonType, bool pushed);
    // The column's screen as open() pushes it; null when there is none.
    static std::unique_ptr<pf::ViewController> screenForColumn(const std::shared_ptr<JurvanClip> &clip,
                                                               pf::ViewController *asking);
};
