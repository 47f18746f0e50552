/*
 * Swaps the key window's status bar style and puts the old one back, remembering it in m_found
 * between the two calls.
 */
#include "Platform/UI/StatusBarStyleHold.h"

#include "Platform/UI/Window.h"

#include <utility>

namespace pf {

void StatusBarStyleHold::begin()
{
    Window *window = Window::keyWindow();
    if (!window)
        return;
    // A repeated begin() must not record the held style as the found one.
    if (!m_found)
        m_found = window->statusBarStyle();
    window->setStatusBarStyle(m_style);
}

void StatusBarStyleHold::end()
{
    Window *window = Window::keyWindow();
    if (const std::optional<StatusBarView::Style> found = std::exchange(m_found, std::nullopt); found && window)
        window->setStatusBarStyle(*found);
}

} // namespace pf
