#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/ImagePicker/ImagePickerControllerDelegate.h"
#include "Platform/UI/ViewController.h"
#include "UICommon/Scrolling/PagingGridViewDataSource.h"
#include "UICommon/Scrolling/PagingGridViewDelegate.h"
#include "ViewControllers/Contribute/JurvanMultiImagePickerViewControllerDelegate.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

// The coupon form's pictures: the list in upload order (JurvanDraftImage picked here,
// JurvanImage already on the server), the grid's items with the add item while fewer than eight,
// and the ways to change them: camera (the photo also goes to the album), album, and the browser
// that deletes. The form hears of every change and lays itself out again.
class CouponFormPictures : public QObject,
                           public PagingGridViewDataSource,
                           public PagingGridViewDelegate,
                           public pf::ImagePickerControllerDelegate,
                           public JurvanMultiImagePickerViewControllerDelegate
{
    Q_OBJECT

public:
    static inline const QString DraftImageIdentifier = QStringLiteral("draftImage");
    static inline const QString AddImageName = QStringLiteral("post_add_image_button.png");
    static inline const QString NoCameraToast = QStringLiteral("呜呜，设备不支持");

    // `willPick` closes what the form is editing before a sheet opens; `changed` follows every change.
    CouponFormPictures(pf::ViewController *form, std::function<void()> willPick, std::function<void()> changed);
    ~CouponFormPictures() override;

    const QList<pf::CodingPtr> &pictures() const { return m_pictures; }
    void setPictures(const QList<pf::CodingPtr> &pictures);
    int itemCount() const;
    QSizeF gridSize() const;

    void presentCameraView();
    void presentImagePickerView();

    int pagingGridViewNumberOfPages(PagingGridView *gridView) override;
    int pagingGridViewNumberOfItems(PagingGridView *gridView, int page) override;
    PagingGridViewItem *pagingGridViewItemAtIndexPath(PagingGridView *gridView, const pf::IndexPath &indexPath) override;
    std::optional<QPointF> pagingGridViewCenterInPageOfItemAtIndexPath(PagingGridView *gridView,
                                                                       const pf::IndexPath &indexPath) override;
    void pagingGridViewDidSelectItemAtIndexPath(PagingGridView *gridView, const pf::IndexPath &indexPath) override;
    void imagePickerControllerDidFinishPicking(pf::ImagePickerController *picker, const QImage &picture) override;
    void imagePickerControllerDidCancel(pf::ImagePickerController *picker) override;
    void imagePickerViewControllerDidSelectWithImages(JurvanMultiImagePickerViewController *picker,
                                                      const QList<pf::CodingPtr> &images) override;

private:
    bool isAddItem(int index) const;
    void showActionSheetForImagePicker();
    void showImageBrowser(int index);

    QPointer<pf::ViewController> m_form;
    std::function<void()> m_willPick;
    std::function<void()> m_changed;
    QList<pf::CodingPtr> m_pictures;
};
