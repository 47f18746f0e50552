#pragma once

#include <QFont>

// Slanted text in any font.
class UIFontItalicFont
{
public:
    UIFontItalicFont() = delete;

    // The same family and size, italic (slanted by the font engine when the family has no
    // italic face).
    static QFont italic(const QFont &font);
};
