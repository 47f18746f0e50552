#include "Platform/Device/ImageFileFrameSource.h"

#include "Platform/Foundation/BackgroundQueue.h"

#include <QImage>
#include <QImageReader>
#include <QVideoFrameFormat>
#include <QVideoSink>

#include <cstring>

namespace pf {

ImageFileFrameSource::ImageFileFrameSource(QStringList paths, QObject *parent)
    : VideoFrameSource(parent), m_paths(std::move(paths))
{
    m_timer.setInterval(1000 / kFramesPerSecond);
    connect(&m_timer, &QTimer::timeout, this, &ImageFileFrameSource::showNextFrame);
}

QVideoFrame ImageFileFrameSource::frameOfImage(const QImage &image)
{
    // ARGB32 is B, G, R, A in memory on the little-endian machines Qt runs on.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QVideoFrame frame(QVideoFrameFormat(argb.size(), QVideoFrameFormat::Format_BGRA8888));
    if (argb.isNull() || !frame.map(QVideoFrame::WriteOnly))
        return {};
    const qsizetype rowBytes = qsizetype(argb.width()) * 4;
    for (int y = 0; y < argb.height(); ++y)
        std::memcpy(frame.bits(0) + qsizetype(y) * frame.bytesPerLine(0), argb.constScanLine(y), size_t(rowBytes));
    frame.unmap();
    return frame;
}

void ImageFileFrameSource::start()
{
    m_running = true;
    if (m_loaded) {
        m_timer.start();
        return;
    }
    if (m_loading)
        return;
    m_loading = true;
    BackgroundQueue::run(
        [paths = m_paths] {
            QList<QVideoFrame> frames;
            for (const QString &path : paths) {
                QImageReader reader(path);
                reader.setAutoTransform(true);
                const QVideoFrame frame = frameOfImage(reader.read());
                if (frame.isValid())
                    frames << frame;
            }
            return frames;
        },
        this,
        [this](const QList<QVideoFrame> &frames) {
            m_frames = frames;
            m_loading = false;
            m_loaded = true;
            if (m_running)
                m_timer.start();
        });
}

void ImageFileFrameSource::stop()
{
    m_running = false;
    m_timer.stop();
}

void ImageFileFrameSource::showNextFrame()
{
    if (m_frames.isEmpty() || !m_sink)
        return;
    m_sink->setVideoFrame(m_frames.at(m_next % m_frames.size()));
    m_next = (m_next + 1) % m_frames.size();
}

} // namespace pf
