/*
 * Pairs a commitment's title with the shared guarantee badge from the current theme.
 */
#include "ViewControllers/Commerce/ProductCommitmentInfo.h"

#include "Core/Skins/UIImageThemes.h"

ProductCommitmentInfo ProductCommitmentInfo::commitmentInfoWithText(const QString &text)
{
    return {UIImageThemes::imageWithCurrentThemeNamed(BadgeImageName), text};
}
