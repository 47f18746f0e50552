#pragma once

#include "Platform/Device/VideoFrameSource.h"

#include <QCamera>
#include <QMediaCaptureSession>

namespace pf {

// The machine's default video input through a capture session that feeds the sink directly.
// Focus, exposure and white balance are left to the camera's continuous defaults.
class QtCameraFrameSource : public VideoFrameSource
{
    Q_OBJECT

public:
    explicit QtCameraFrameSource(QObject *parent = nullptr);

    void setVideoSink(QVideoSink *sink) override;
    void start() override;
    void stop() override;
    bool isRunning() const override;

private:
    QCamera m_camera;
    QMediaCaptureSession m_session;
};

} // namespace pf
