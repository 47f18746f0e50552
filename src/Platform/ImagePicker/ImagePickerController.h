#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/ImagePicker/ImagePickerControllerDelegate.h"
#include "Platform/UI/NavigationController.h"

namespace pf {

class Button;
class View;

// The platform's picker of one picture, presented as a stack of its own: the photo library's
// grid, or the camera. Its screens have a plain bar with a title and "取消". A picked picture is
// decoded off the GUI thread, at most kPickedMaxSide pixels on its longer side.
class ImagePickerController : public NavigationController
{
    Q_OBJECT

public:
    enum class SourceType { PhotoLibrary, Camera };

    static constexpr int kPickedMaxSide = 2048;
    static constexpr qreal kBarHeight = 64;

    explicit ImagePickerController(SourceType sourceType, QObject *parent = nullptr);

    // The camera only where the device has one; the library always.
    static bool isSourceTypeAvailable(SourceType sourceType);

    SourceType sourceType() const { return m_sourceType; }
    ImagePickerControllerDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ImagePickerControllerDelegate *delegate) { m_delegate = delegate; }

    // The picker's screens report here.
    void finishPicking(const QImage &picture);
    void cancel();

    // The bar of the picker's screens: white, a title in the middle, "取消" at the right.
    static View *makeBar(const QString &title, ImagePickerController *picker, View *parent);

private:
    SourceType m_sourceType;
    DelegatePointer<ImagePickerControllerDelegate> m_delegate;
};

} // namespace pf
