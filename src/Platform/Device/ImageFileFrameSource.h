#pragma once

#include "Platform/Device/VideoFrameSource.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

namespace pf {

// Still pictures played as a camera's frames, one after the other in a loop, at kFramesPerSecond.
// The files are decoded once, on the thread pool, when the source first starts; a file that does
// not decode is left out, and without any picture the source runs and shows nothing.
class ImageFileFrameSource : public VideoFrameSource
{
    Q_OBJECT

public:
    static constexpr int kFramesPerSecond = 15;

    explicit ImageFileFrameSource(QStringList paths, QObject *parent = nullptr);

    void setVideoSink(QVideoSink *sink) override { m_sink = sink; }
    void start() override;
    void stop() override;
    bool isRunning() const override { return m_running; }
    bool hasPicture() const override { return !m_paths.isEmpty(); }

    // The picture as a frame in the camera's 32-bit BGRA layout.
    static QVideoFrame frameOfImage(const QImage &image);

private:
    void showNextFrame();

    QStringList m_paths;
    QList<QVideoFrame> m_frames;
    bool m_loading = false;
    bool m_loaded = false;
    bool m_running = false;
    qsizetype m_next = 0;
    QPointer<QVideoSink> m_sink;
    QTimer m_timer;
};

} // namespace pf
