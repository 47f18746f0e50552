/*
 * Changes a copy, so the caller's font keeps its own style.
 */
#include "UICategories/UIFontItalicFont.h"

QFont UIFontItalicFont::italic(const QFont &font)
{
    QFont slanted(font);
    slanted.setItalic(true);
    return slanted;
}
