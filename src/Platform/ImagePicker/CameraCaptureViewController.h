#pragma once

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/StatusBarStyleHold.h"
#include "Platform/UI/ViewController.h"

#include <QPointer>

namespace pf {

class ImagePickerController;

// The camera screen of the picker: a dark screen with a round shutter button that takes one
// picture through the device's camera and hands it to the picker.
class CameraCaptureViewController : public ViewController
{
    Q_OBJECT

public:
    void takePicture();
    Button *shutterButton() const { return m_shutter; }

protected:
    void loadView() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    ImagePickerController *picker() const;

    QPointer<Button> m_shutter;
    bool m_capturing = false;
    // Dark status-bar text over the light bar of the picker.
    StatusBarStyleHold m_statusBarStyle{StatusBarView::Style::Default};
};

} // namespace pf
