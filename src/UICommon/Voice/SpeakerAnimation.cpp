/*
 * Gives an image view its still picture and three animation frames from the theme current at the
 * call; starting the animation is left to the caller.
 */
#include "UICommon/Voice/SpeakerAnimation.h"

#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/ImageView.h"

void SpeakerAnimation::apply(pf::ImageView *view, const QString &stillName, const QString &framePrefix)
{
    QList<pf::Image> frames;
    for (int frame = 1; frame <= 3; ++frame)
        frames.append(UIImageThemes::imageWithCurrentThemeNamed(framePrefix + QString::number(frame)));
    view->setImage(UIImageThemes::imageWithCurrentThemeNamed(stillName));
    view->setAnimationImages(frames);
    view->setAnimationDuration(Duration);
}
