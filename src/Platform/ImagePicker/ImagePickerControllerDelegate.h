#pragma once

#include <QImage>

namespace pf {

class ImagePickerController;

// What the image picker tells whoever presented it. The picker does not go away by itself:
// the presenter dismisses it (or pushes a step of its own onto it first).
class ImagePickerControllerDelegate
{
public:
    virtual ~ImagePickerControllerDelegate() = default;
    virtual void imagePickerControllerDidFinishPicking(ImagePickerController *picker, const QImage &picture) = 0;
    virtual void imagePickerControllerDidCancel(ImagePickerController *picker) = 0;
};

} // namespace pf
