#pragma once

#include "Platform/Foundation/Coding.h"

#include <QList>

class JVSDImagePickerViewController;

// The album list hears from the grid when the user goes back to it, with the selection.
class JVSDImagePickerViewControllerDelegate
{
public:
    virtual ~JVSDImagePickerViewControllerDelegate() = default;

    virtual void imagePickerViewControllerPopBackWithImages(JVSDImagePickerViewController *picker,
                                                           const QList<pf::CodingPtr> &images) = 0;
};
