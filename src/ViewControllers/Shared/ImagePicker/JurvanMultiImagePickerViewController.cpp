/*
 * Builds the picker's navigation stack with the album list at its bottom and relays the selection
 * the list reports to the picker's delegate.
 */
#include "ViewControllers/Shared/ImagePicker/JurvanMultiImagePickerViewController.h"

#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Shared/ImagePicker/AssetsGroupListViewController.h"

JV_REGISTER_VIEW_CONTROLLER(JurvanMultiImagePickerViewController)

JurvanMultiImagePickerViewController::JurvanMultiImagePickerViewController(quint64 maxSelectCount,
                                                                           const QList<pf::CodingPtr> &selectedImages,
                                                                           QObject *parent)
    : pf::NavigationController(nullptr, parent)
{
    // The base class gets no root screen, so the push below supplies it. Delegate and earlier
    // images are set first, so the list has them before it goes on the stack.
    auto *list = new AssetsGroupListViewController(maxSelectCount);
    list->setDelegate(this);
    list->setLastSelectedDraftImages(selectedImages);
    m_groupListViewController = list;
    pushViewController(list, false);
}

JurvanMultiImagePickerViewController::~JurvanMultiImagePickerViewController() = default;

void JurvanMultiImagePickerViewController::groupListViewControllerDidSelectImages(AssetsGroupListViewController *,
                                                                                  const QList<pf::CodingPtr> &images)
{
    // With no delegate set, the reported selection is dropped here.
    if (m_pickerDelegate)
        m_pickerDelegate->imagePickerViewControllerDidSelectWithImages(this, images);
}
