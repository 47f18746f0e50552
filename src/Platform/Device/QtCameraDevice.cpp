#include "Platform/Device/QtCameraDevice.h"

#include "Platform/Foundation/MainQueue.h"

#include <QCamera>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>

namespace pf {

namespace {

// Qt's camera texts are English: they go to the reason, out of the text shown.
const QString kCaptureFailedText = QStringLiteral("未能拍照");

// One capture: the camera runs from the start until the picture or an error arrived; the
// session and everything in it go away afterwards.
class StillCapture : public QObject
{
public:
    StillCapture(ContextGuard context, CameraDevice::Completion completion)
        : m_context(std::move(context)), m_completion(std::move(completion))
    {
        m_camera.setCameraDevice(QMediaDevices::defaultVideoInput());
        m_session.setCamera(&m_camera);
        m_session.setImageCapture(&m_capture);
        connect(&m_capture, &QImageCapture::readyForCaptureChanged, this, [this](bool ready) {
            if (ready && !m_requested) {
                m_requested = true;
                m_capture.capture();
            }
        });
        connect(&m_capture, &QImageCapture::imageCaptured, this,
                [this](int, const QImage &picture) { finish(picture, std::nullopt); });
        connect(&m_capture, &QImageCapture::errorOccurred, this, [this](int, QImageCapture::Error, const QString &text) {
            finish({}, Error::withDescription(CameraDevice::ErrorDomain, CameraDevice::CaptureFailed, kCaptureFailedText, text));
        });
        connect(&m_camera, &QCamera::errorOccurred, this, [this](QCamera::Error, const QString &text) {
            finish({}, Error::withDescription(CameraDevice::ErrorDomain, CameraDevice::CaptureFailed, kCaptureFailedText, text));
        });
        m_camera.start();
    }

private:
    void finish(const QImage &picture, const std::optional<Error> &error)
    {
        if (m_finished)
            return;
        m_finished = true;
        m_camera.stop();
        MainQueue::post(std::move(m_context),
                        [completion = std::move(m_completion), picture, error] { completion(picture, error); });
        deleteLater();
    }

    ContextGuard m_context;
    CameraDevice::Completion m_completion;
    QCamera m_camera;
    QMediaCaptureSession m_session;
    QImageCapture m_capture;
    bool m_requested = false;
    bool m_finished = false;
};

} // namespace

bool QtCameraDevice::isAvailable() const
{
    return !QMediaDevices::videoInputs().isEmpty();
}

void QtCameraDevice::capture(ContextGuard context, Completion completion)
{
    if (!completion)
        return;
    if (!isAvailable()) {
        MainQueue::post(std::move(context), [completion = std::move(completion)] {
            completion({}, Error::withDescription(ErrorDomain, NoCamera, QStringLiteral("没有可用的相机")));
        });
        return;
    }
    new StillCapture(std::move(context), std::move(completion));
}

} // namespace pf
