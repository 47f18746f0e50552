#include "Platform/Device/QtCameraFrameSource.h"

#include <QMediaDevices>

namespace pf {

QtCameraFrameSource::QtCameraFrameSource(QObject *parent) : VideoFrameSource(parent)
{
    m_camera.setCameraDevice(QMediaDevices::defaultVideoInput());
    if (m_camera.isFocusModeSupported(QCamera::FocusModeAutoNear))
        m_camera.setFocusMode(QCamera::FocusModeAutoNear);
    m_session.setCamera(&m_camera);
}

void QtCameraFrameSource::setVideoSink(QVideoSink *sink)
{
    m_session.setVideoSink(sink);
}

void QtCameraFrameSource::start()
{
    m_camera.start();
}

void QtCameraFrameSource::stop()
{
    m_camera.stop();
}

bool QtCameraFrameSource::isRunning() const
{
    return m_camera.isActive();
}

} // namespace pf
