#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/ImagePicker/ImagePickerControllerDelegate.h"
#include "ViewControllers/Contribute/JurvanMultiImagePickerViewControllerDelegate.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace pf {
class ViewController;
} // namespace pf

// A review's pictures and the two ways to add them: the camera (the photo joins the list at
// once; it is also saved to the album and, once found there, remembers its album address) and
// the album picker, whose choice replaces the list. At most kMaxCount. The owner hears of every
// change.
class PlacedOrderReviewPictures : public QObject,
                                  public pf::ImagePickerControllerDelegate,
                                  public JurvanMultiImagePickerViewControllerDelegate
{
    Q_OBJECT

public:
    static constexpr qint32 kMaxCount = 8;
    static inline const QString NoCameraToast = QStringLiteral("呜呜，设备不支持");

    PlacedOrderReviewPictures(pf::ViewController *screen, std::function<void()> changed);

    const QList<pf::CodingPtr> &pictures() const { return m_pictures; }
    // Without a change notice: the browser's deletions and the detail's review pictures.
    void setPictures(const QList<pf::CodingPtr> &pictures) { m_pictures = pictures; }

    // "拍照" or "相册中选取".
    void showSourceSheet();
    void presentCameraView();
    void presentImagePickerView();

    void imagePickerControllerDidFinishPicking(pf::ImagePickerController *picker, const QImage &picture) override;
    void imagePickerControllerDidCancel(pf::ImagePickerController *picker) override;
    void imagePickerViewControllerDidSelectWithImages(JurvanMultiImagePickerViewController *picker,
                                                      const QList<pf::CodingPtr> &images) override;

private:
    void saveToAlbum(const QImage &photo, const std::weak_ptr<pf::Coding> &picture);

    QPointer<pf::ViewController> m_screen;
    std::function<void()> m_changed;
    QList<pf::CodingPtr> m_pictures;
};
