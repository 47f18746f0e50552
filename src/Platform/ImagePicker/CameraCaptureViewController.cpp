/*
 * Builds a black screen with a round shutter button and turns a tap into one asynchronous capture.
 * The button calls takePicture, whose callback reports the outcome to the picker holding this
 * screen, as a picture or as a cancel. The status-bar hold begins and ends with the screen's
 * appearance.
 */
#include "Platform/ImagePicker/CameraCaptureViewController.h"

#include "Platform/Device/CameraDevice.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/ImagePicker/ImagePickerController.h"
#include "Platform/UI/Screen.h"

namespace pf {

namespace {

constexpr qreal kShutterSide = 66;

} // namespace

ImagePickerController *CameraCaptureViewController::picker() const
{
    return qobject_cast<ImagePickerController *>(navigationController());
}

void CameraCaptureViewController::loadView()
{
    auto *root = new View(Screen::main().bounds());
    root->setBackgroundColor(Qt::black);
    setView(root);
    ImagePickerController::makeBar(QStringLiteral("拍照"), picker(), root);
    const QRectF bounds = root->bounds();
    // Centred, 30 above the bottom edge: on a 320 by 568 screen the button starts at (127, 472).
    m_shutter = new Button(QRectF((bounds.width() - kShutterSide) / 2, bounds.height() - kShutterSide - 30,
                                  kShutterSide, kShutterSide),
                           root);
    m_shutter->setBackgroundColor(Qt::white);
    m_shutter->setCornerRadius(kShutterSide / 2);
    m_shutter->setBorderWidth(4);
    m_shutter->setBorderColor(QColor(190, 190, 190));
    m_shutter->addTarget(this, Control::TouchUpInside, [this](Control *) { takePicture(); });
}

void CameraCaptureViewController::takePicture()
{
    // Taps are dropped until the pending capture has answered, as only its callback clears the
    // flag.
    if (m_capturing)
        return;
    m_capturing = true;
    CameraDevice::current()->capture(this, [this](const QImage &picture, const std::optional<Error> &error) {
        m_capturing = false;
        // Looked up when the answer arrives, since the screen may have left its picker meanwhile;
        // the result is then dropped.
        ImagePickerController *owner = picker();
        if (!owner)
            return;
        // A null picture without an error also counts as a cancel, so no empty image is passed on.
        if (error || picture.isNull())
            owner->cancel();
        else
            owner->finishPicking(picture);
    });
}

void CameraCaptureViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    m_statusBarStyle.begin();
}

void CameraCaptureViewController::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    m_statusBarStyle.end();
}

} // namespace pf
