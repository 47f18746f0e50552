#pragma once

#include "Platform/UI/View.h"

#include <QImage>

class QVideoSink;

namespace pf {

// Shows the frames a video sink receives, fitted into the bounds with their aspect.
class VideoFrameView : public View
{
    Q_OBJECT

public:
    explicit VideoFrameView(QWidget *parent = nullptr);

    QVideoSink *videoSink() const { return m_sink; }

protected:
    void draw(QPainter &painter) override;

private:
    QVideoSink *m_sink;
    QImage m_frame;
};

} // namespace pf
