#pragma once

#include "Platform/UI/Images/Image.h"

// The pictures that stand in for or frame a user's own. GUI thread.
class JVSDUtilitiesAvatars
{
public:
    // The avatar border styles that have a frame image.
    static constexpr qint32 BorderStyleStand = 11;
    static constexpr qint32 BorderStyleStandAlternate = 12;

    JVSDUtilitiesAvatars() = delete;

    // The VIP picture while the application state says VIP, else the plain one.
    static pf::Image imageForAnonymousUser();
    // The stretchable frame for border styles 11 and 12, made once each; a null image for others.
    static pf::Image imageResizedForBorderImageStyleType(qint32 borderStyle);
};
