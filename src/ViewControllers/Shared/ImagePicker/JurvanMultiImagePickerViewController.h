#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/NavigationController.h"
#include "ViewControllers/Shared/ImagePicker/AssetsGroupListViewController.h"
#include "ViewControllers/Shared/ImagePicker/AssetsGroupListViewControllerDelegate.h"
#include "ViewControllers/Shared/ImagePicker/JurvanMultiImagePickerViewControllerDelegate.h"

#include <QPointer>

// The multi-image picker the editors present: a navigation stack of its own over the album list
// and one album's grid at a time. It starts with the caller's images (which count towards the
// limit) and hands the selection to its delegate when the pick ends, in the grid ("确定") or in
// the album list ("关闭"). It never dismisses itself.
class JurvanMultiImagePickerViewController : public pf::NavigationController, public AssetsGroupListViewControllerDelegate
{
    Q_OBJECT

public:
    // The limit counts the images given; pass a copy of your list.
    explicit JurvanMultiImagePickerViewController(quint64 maxSelectCount = 9,
                                                  const QList<pf::CodingPtr> &selectedImages = {},
                                                  QObject *parent = nullptr);
    ~JurvanMultiImagePickerViewController() override;

    AssetsGroupListViewController *groupListViewController() const { return m_groupListViewController; }
    JurvanMultiImagePickerViewControllerDelegate *pickerDelegate() const { return m_pickerDelegate.get(); }
    void setPickerDelegate(JurvanMultiImagePickerViewControllerDelegate *delegate) { m_pickerDelegate = delegate; }

    void groupListViewControllerDidSelectImages(AssetsGroupListViewController *list,
                                                const QList<pf::CodingPtr> &images) override;

private:
    QPointer<AssetsGroupListViewController> m_groupListViewController;
    pf::DelegatePointer<JurvanMultiImagePickerViewControllerDelegate> m_pickerDelegate;
};
