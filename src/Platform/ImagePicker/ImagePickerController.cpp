/*
 * Chooses the picker's first screen from the source type and passes that screen's outcome on to
 * the delegate. The screens call finishPicking or cancel, and neither dismisses the picker.
 * makeBar builds the bar that both screens put at their top, with its cancel button tied to the
 * picker.
 */
#include "Platform/ImagePicker/ImagePickerController.h"

#include "Platform/Device/CameraDevice.h"
#include "Platform/ImagePicker/CameraCaptureViewController.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/ImagePicker/PhotoLibraryViewController.h"
#include "Platform/UI/Screen.h"

namespace pf {

namespace {

ViewController *rootFor(ImagePickerController::SourceType sourceType)
{
    if (sourceType == ImagePickerController::SourceType::Camera)
        return new CameraCaptureViewController;
    return new PhotoLibraryViewController;
}

} // namespace

ImagePickerController::ImagePickerController(SourceType sourceType, QObject *parent)
    : NavigationController(rootFor(sourceType), parent), m_sourceType(sourceType)
{
}

bool ImagePickerController::isSourceTypeAvailable(SourceType sourceType)
{
    // The library is answered first, so the camera device is asked only about the camera.
    return sourceType == SourceType::PhotoLibrary || CameraDevice::current()->isAvailable();
}

void ImagePickerController::finishPicking(const QImage &picture)
{
    // Without a delegate the outcome is dropped silently; cancel does the same.
    if (auto *delegate = m_delegate.get())
        delegate->imagePickerControllerDidFinishPicking(this, picture);
}

void ImagePickerController::cancel()
{
    if (auto *delegate = m_delegate.get())
        delegate->imagePickerControllerDidCancel(this);
}

View *ImagePickerController::makeBar(const QString &title, ImagePickerController *picker, View *parent)
{
    const qreal width = Screen::main().size().width();
    auto *bar = new View(QRectF(0, 0, width, kBarHeight), parent);
    bar->setBackgroundColor(QColor(248, 248, 248));
    // The separator lies inside the bar, from 63.5 to 64, so screens can start their content
    // exactly at kBarHeight.
    auto *line = new View(QRectF(0, kBarHeight - 0.5, width, 0.5), bar);
    line->setBackgroundColor(QColor(200, 200, 204));
    // Equal margins of 70 keep the title centred on the screen and clear of the button, which
    // starts 60 from the right edge. The top 20 stay free, and 20 + 44 fills the bar's 64.
    auto *titleLabel = new Label(QRectF(70, 20, width - 140, 44), bar);
    titleLabel->setText(title);
    titleLabel->setFont(Font::boldSystem(17));
    titleLabel->setTextAlignment(TextAlignment::Center);
    auto *cancelButton = new Button(QRectF(width - 60, 26, 50, 32), bar);
    cancelButton->setTitle(QStringLiteral("取消"));
    cancelButton->setTitleColor(QColor(0, 122, 255));
    cancelButton->titleLabel()->setFont(Font::system(16));
    // The action checks a weak pointer, so it does nothing when the picker is null or already
    // destroyed.
    QPointer<ImagePickerController> guard(picker);
    cancelButton->addTarget(picker, Control::TouchUpInside, [guard](Control *) {
        if (guard)
            guard->cancel();
    });
    return bar;
}

} // namespace pf
