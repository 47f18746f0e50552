#pragma once

#include "Platform/UI/Images/Image.h"

#include <QList>
#include <QString>

namespace pf {
class ImageView;
}

// The animated speaker of a voice bubble: its still image and three frames from the theme.
class SpeakerAnimation
{
public:
    static constexpr qreal Duration = 1.0;

    SpeakerAnimation() = delete;

    // The still image `stillName`, animating through "<framePrefix>1" to "<framePrefix>3".
    static void apply(pf::ImageView *view, const QString &stillName, const QString &framePrefix);
};
