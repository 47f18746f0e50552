#include "Platform/UI/Images/AnimatedImage.h"

#include <QImageReader>

namespace pf {

AnimatedImage::AnimatedImage(const Image &still)
{
    if (!still.isNull())
        m_frames.append(still);
}

AnimatedImage AnimatedImage::fromFile(const QString &path, qreal scale)
{
    AnimatedImage animated;
    QImageReader reader(path);
    while (reader.canRead()) {
        const QImage frame = reader.read();
        if (frame.isNull())
            break;
        animated.m_frames.append(Image(frame, scale));
        // The delay of the frame just read.
        const int delay = reader.nextImageDelay();
        animated.m_durationMs += delay > 0 ? delay : kDefaultFrameDelayMs;
    }
    return animated;
}

Image AnimatedImage::firstFrameOfFile(const QString &path, qreal scale)
{
    QImageReader reader(path);
    const QImage frame = reader.read();
    return frame.isNull() ? Image() : Image(frame, scale);
}

} // namespace pf
