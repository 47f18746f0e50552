#pragma once

#include "Platform/UI/StatusBarView.h"

#include <optional>

namespace pf {

// Gives the key window's status bar the style a screen's own bar needs while the screen shows,
// whatever the theme chose, and puts back the style it found when the screen goes. GUI thread.
class StatusBarStyleHold
{
public:
    explicit StatusBarStyleHold(StatusBarView::Style style) : m_style(style) {}

    // From the screen's viewWillAppear and viewWillDisappear.
    void begin();
    void end();

private:
    StatusBarView::Style m_style;
    std::optional<StatusBarView::Style> m_found;
};

} // namespace pf
