#pragma once

namespace pf {
class Button;
class TableViewCell;
class View;
} // namespace pf

// Moves a cell's own button into its accessory place and back out. The cell deletes an
// accessory view it lets go, so the button sits in a holder view that is let go instead.
class AccessoryButtonHolder
{
public:
    AccessoryButtonHolder() = delete;

    static void putInAccessory(pf::TableViewCell *cell, pf::Button *button);
    // Into the given view (the content view), out of the accessory place.
    static void takeOut(pf::TableViewCell *cell, pf::Button *button, pf::View *into);
};
