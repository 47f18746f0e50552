#pragma once

// The launch step that carries the configuration into the running application: the theme to
// the skin manager, and to the application state the default column layout, whether sharing
// is on, the note style, the stored VIP flag, the tile grid's top advertisement switch (user
// default "showAdOnTopOfRectangleNav" equal to "1"), whether the WeChat and QQ apps can be
// used, and the archived half-rectangle headline advertisements. GUI thread.
class ConfigurationDefaults
{
public:
    ConfigurationDefaults() = delete;

    static void apply();
    // Again after each start-up, which may bring another theme.
    static void applyTheme();
};
