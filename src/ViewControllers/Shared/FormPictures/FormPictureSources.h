#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/ImagePicker/ImagePickerController.h"
#include "Platform/ImagePicker/ImagePickerControllerDelegate.h"
#include "Platform/UI/ViewController.h"
#include "ViewControllers/Shared/ImagePicker/JurvanMultiImagePickerViewControllerDelegate.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class FormPictureRules;

// Where a form's pictures come from: the camera ("拍照") and the album ("相册中选取"). Album
// picking: a photo joins the list (and the device's album), the album picker's choice replaces
// the list. SquareCrop picking: the camera or the album gives one picture, cropped square, that
// goes to `takeSquare`. The pickers are presented on the form, the album picker on `presenter`.
class FormPictureSources : public QObject,
                           public pf::ImagePickerControllerDelegate,
                           public JurvanMultiImagePickerViewControllerDelegate
{
    Q_OBJECT

public:
    enum class Picking { Album, SquareCrop };

    static inline const QString NoCameraToast = QStringLiteral("呜呜，设备不支持");

    struct Hooks
    {
        std::function<pf::ViewController *()> presenter;
        // After every change to the list.
        std::function<void()> changed;
        std::function<void(const QImage &square)> takeSquare;
    };

    // `rules` is the owner's and outlives this.
    FormPictureSources(pf::ViewController *form, FormPictureRules &rules, Picking picking, Hooks hooks,
                       QObject *parent);

    void presentCameraView();
    void presentImagePickerView();
    void insertImageWithSourceType(pf::ImagePickerController::SourceType sourceType);

    void imagePickerControllerDidFinishPicking(pf::ImagePickerController *picker, const QImage &picture) override;
    void imagePickerControllerDidCancel(pf::ImagePickerController *picker) override;
    void imagePickerViewControllerDidSelectWithImages(JurvanMultiImagePickerViewController *picker,
                                                      const QList<pf::CodingPtr> &images) override;

private:
    void takePhoto(const QImage &photo);
    void saveToAlbum(const QImage &photo, const std::weak_ptr<pf::Coding> &picture);
    void takeCroppedSquare(const QImage &square);

    QPointer<pf::ViewController> m_form;
    FormPictureRules &m_rules;
    Picking m_picking;
    Hooks m_hooks;
    QPointer<pf::ImagePickerController> m_picker;
};
