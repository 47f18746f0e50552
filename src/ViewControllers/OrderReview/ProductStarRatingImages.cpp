/*
 * Turns a style number into a star image of the current theme, asking for it on each call and
 * keeping none.
 */
#include "ViewControllers/OrderReview/ProductStarRatingImages.h"

#include "Core/Skins/UIImageThemes.h"

pf::Image ProductStarRatingImages::imageWithStyle(int style)
{
    switch (style) {
    case Normal:
        return UIImageThemes::imageWithCurrentThemeNamed(NormalName);
    case Highlighted:
        return UIImageThemes::imageWithCurrentThemeNamed(HighlightedName);
    case HighlightedInvalid:
        return UIImageThemes::imageWithCurrentThemeNamed(HighlightedInvalidName);
    // The parameter is a plain int, so values outside Style can arrive.
    default:
        return pf::Image();
    }
}
