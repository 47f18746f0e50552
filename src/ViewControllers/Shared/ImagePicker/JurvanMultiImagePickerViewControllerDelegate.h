#pragma once

#include "Platform/Foundation/Coding.h"

#include <QList>

class JurvanMultiImagePickerViewController;

// The receiver of a pick takes a copy of the images as its new list and dismisses the picker.
class JurvanMultiImagePickerViewControllerDelegate
{
public:
    virtual ~JurvanMultiImagePickerViewControllerDelegate() = default;

    virtual void imagePickerViewControllerDidSelectWithImages(JurvanMultiImagePickerViewController *picker,
                                                             const QList<pf::CodingPtr> &images) = 0;
};
