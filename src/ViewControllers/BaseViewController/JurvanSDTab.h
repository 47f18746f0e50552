#pragma once

#include "ViewControllers/BaseViewController/BadgedTab.h"

// The default tab button (navigation style 3): light grey titles on a dark button, white when
// selected, with a darker background while highlighted or selected. Colours from the skin with
// fallbacks: "b0" 0x808080 titles, "a0" 0xFFFFFF selected titles, "l0" 0x1B1E21 background,
// "m0" 0x0D0F10 selected background.
class JurvanSDTab : public BadgedTab
{
    Q_OBJECT

public:
    explicit JurvanSDTab(QWidget *parent = nullptr);

    // The state's background image made from the colour.
    void setBackgroundColorForState(const QColor &color, pf::Control::State state);
};
