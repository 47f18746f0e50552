#pragma once

#include <QColor>

class JurvanSDSkinManager;
class ThemedColor;

// Turns a record's colour into the colour to draw with: a fixed colour as it is, a skin key
// through the current theme's table at the time of drawing (the clear colour when the theme has
// none for the key). GUI thread.
class ThemedColorResolver
{
public:
    ThemedColorResolver() = delete;

    static QColor resolve(const ThemedColor &color);
    static QColor resolve(const ThemedColor &color, JurvanSDSkinManager &skins);
};
