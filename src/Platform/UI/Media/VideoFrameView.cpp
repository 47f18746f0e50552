#include "Platform/UI/Media/VideoFrameView.h"

#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>

namespace pf {

VideoFrameView::VideoFrameView(QWidget *parent) : View(parent), m_sink(new QVideoSink(this))
{
    connect(m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &frame) {
        m_frame = frame.toImage();
        update();
    });
}

void VideoFrameView::setContentMode(ImageView::ContentMode mode)
{
    m_contentMode = mode;
    update();
}

void VideoFrameView::draw(QPainter &painter)
{
    if (m_frame.isNull())
        return;
    const QRectF target = ImageView::imageRect(m_contentMode, m_frame.size(), bounds());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_frame);
}

} // namespace pf
