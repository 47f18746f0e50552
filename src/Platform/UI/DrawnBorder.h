#pragma once

namespace pf {

class View;

// A view's drawing tells the paint in progress that what it drew already holds the view's border
// (a rounded picture kept with its ring), so the border is not stroked over it again. GUI thread;
// marked at the end of the view's drawing and taken right after it.
class DrawnBorder
{
public:
    static void mark(const View *view) { s_marked = view; }
    // Whether the view marked it; clears the mark either way.
    static bool take(const View *view)
    {
        const bool marked = s_marked == view;
        s_marked = nullptr;
        return marked;
    }

private:
    static inline const View *s_marked = nullptr;
};

} // namespace pf
