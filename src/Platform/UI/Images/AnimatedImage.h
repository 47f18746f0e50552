#pragma once

#include "Platform/UI/Images/Image.h"

#include <QList>
#include <QString>

namespace pf {

// A picture that may move: its frames and how long one pass over them takes. Read from any
// format Qt reads (an animated GIF gives every frame; a still picture one frame).
class AnimatedImage
{
public:
    // Frames that give no delay show for this long, as browsers do.
    static constexpr int kDefaultFrameDelayMs = 100;

    AnimatedImage() = default;
    explicit AnimatedImage(const Image &still);

    // Every frame of the file at the scale given; null when the file cannot be read.
    static AnimatedImage fromFile(const QString &path, qreal scale = 1.0);
    // Only the first frame (nothing else is decoded); null when the file cannot be read.
    static Image firstFrameOfFile(const QString &path, qreal scale = 1.0);

    bool isNull() const { return m_frames.isEmpty(); }
    const QList<Image> &frames() const { return m_frames; }
    Image firstFrame() const { return m_frames.value(0); }
    // Seconds for one pass over the frames.
    double duration() const { return m_durationMs / 1000.0; }

private:
    QList<Image> m_frames;
    qint64 m_durationMs = 0;
};

} // namespace pf
