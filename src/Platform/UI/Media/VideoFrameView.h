#pragma once

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/View.h"

#include <QImage>

class QVideoSink;

namespace pf {

// Shows the frames a video sink receives, placed in the bounds by the content mode (fitted with
// their aspect unless set).
class VideoFrameView : public View
{
    Q_OBJECT

public:
    explicit VideoFrameView(QWidget *parent = nullptr);

    QVideoSink *videoSink() const { return m_sink; }
    ImageView::ContentMode contentMode() const { return m_contentMode; }
    void setContentMode(ImageView::ContentMode mode);

protected:
    void draw(QPainter &painter) override;

private:
    QVideoSink *m_sink;
    QImage m_frame;
    ImageView::ContentMode m_contentMode = ImageView::ContentMode::ScaleAspectFit;
};

} // namespace pf
