/*
 * Supplies the themed placeholder for a user without a picture and the frame around avatars. The
 * placeholder is looked up on each call and so follows the VIP state, while frames are kept after
 * their first use.
 */
#include "UIUtils/Images/JVSDUtilitiesAvatars.h"

#include "Core/Config/JurvanAppStatus.h"
#include "Core/Skins/UIImageThemes.h"

#include <QHash>
#include <QMarginsF>

pf::Image JVSDUtilitiesAvatars::imageForAnonymousUser()
{
    return UIImageThemes::imageWithCurrentThemeNamed(JurvanAppStatus::sharedInstance().isVipNow()
                                                         ? QStringLiteral("image_default_userHeader_vip.png")
                                                         : QStringLiteral("image_default_userHeader.png"));
}

pf::Image JVSDUtilitiesAvatars::imageResizedForBorderImageStyleType(qint32 borderStyle)
{
    // Refusing other styles first keeps the hash to two entries at most.
    if (borderStyle != BorderStyleStand && borderStyle != BorderStyleStandAlternate)
        return {};
    // Shared by all calls without a lock, hence one thread only.
    static QHash<qint32, pf::Image> frames;
    const auto found = frames.constFind(borderStyle);
    if (found != frames.cend())
        return *found;
    // The margins are left, top, right, bottom: the top cap is 1, the others 2.
    const pf::Image frame = UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("image_userImage_border_stand.png"))
                                .resizableWithCapInsets(QMarginsF(2, 1, 2, 2));
    frames.insert(borderStyle, frame);
    return frame;
}
