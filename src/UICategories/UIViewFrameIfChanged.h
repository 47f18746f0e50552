#pragma once

#include <QRectF>

namespace pf {
class View;
} // namespace pf

// Setting a view's frame only when it differs. GUI thread.
class UIViewFrameIfChanged
{
public:
    UIViewFrameIfChanged() = delete;

    // A layout pass sets every subview's frame; an unchanged one is left alone, so that the view
    // is not laid out again and an animation running around the pass does not take it up.
    static void set(pf::View *view, const QRectF &frame);
};
