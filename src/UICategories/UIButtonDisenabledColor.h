#pragma once

#include <QColor>

namespace pf {
class Button;
} // namespace pf

// Background colours of a button by enabled state. Buttons whose enabled state changes are
// switched through setEnabled here, and given their background through setBackgroundColor here,
// so that a disabled button shows its disabled colour (skin "c" unless one was set) and an
// enabled one the last background given that was not the disabled colour. GUI thread.
class UIButtonDisenabledColor
{
public:
    UIButtonDisenabledColor() = delete;

    // Clear (nil) when never set.
    static QColor enabledBackgroundColor(const pf::Button *button);
    static void setEnabledBackgroundColor(pf::Button *button, const QColor &color);
    // Skin colour "c", stored from then on, when none is set.
    static QColor disenabledBackgroundColor(pf::Button *button);
    static void setDisenabledBackgroundColor(pf::Button *button, const QColor &color);

    static void setBackgroundColor(pf::Button *button, const QColor &color);
    static void setEnabled(pf::Button *button, bool enabled);
};
