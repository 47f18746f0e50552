#pragma once

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/ImagePicker/ImagePickerControllerDelegate.h"
#include "ViewControllers/AvatarCrop/UserAvatarSettingViewControllerDelegate.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace pf {
class ImageView;
class View;
class ViewController;
} // namespace pf

// The shop editor's one required picture, in its box: the add button, a picture picked and
// cropped square here (laid over the shop's own), or the shop's picture from the server. The add
// button offers the camera or the album, then the crop step; a tap on the picture opens the
// browser, where deleting it brings the add button back.
class ShopEditPicture : public QObject,
                        public pf::ImagePickerControllerDelegate,
                        public UserAvatarSettingViewControllerDelegate
{
    Q_OBJECT

public:
    static constexpr int kAddButtonTag = 11011;
    static constexpr int kPickedTag = 11012;
    static constexpr int kServerTag = 11013;
    static constexpr qreal kSide = 60;
    static inline const QString NoDeviceToast = QStringLiteral("呜呜，设备不支持");

    // `willPick` closes what the form is editing before a sheet opens.
    ShopEditPicture(pf::ViewController *form, pf::View *box, std::function<void()> willPick);
    ~ShopEditPicture() override;

    void setInsertImageInImageTextView();
    void setContentImage(const QImage &image);
    void setContentImageURL(const QString &imageId);

    // The picture picked here; null while the box shows the add button or the shop's own.
    QImage pickedImage() const;
    bool showsAddButton() const;
    const QString &serverImageId() const { return m_serverImageId; }

    void insertImageViewTapped();
    void tapAddedImage();
    void presentPicker(bool camera);

    void imagePickerControllerDidFinishPicking(pf::ImagePickerController *picker, const QImage &picture) override;
    void imagePickerControllerDidCancel(pf::ImagePickerController *picker) override;
    void userAvatarSettingViewControllerDidFinishCreatingAvatar(QObject *controller, const QImage &avatar) override;

private:
    pf::ImageView *addImageView(int tag, void (ShopEditPicture::*tapped)());
    void removeImageViews(std::initializer_list<int> tags);
    void didCrop(const QImage &square);

    QPointer<pf::ViewController> m_form;
    QPointer<pf::View> m_box;
    std::function<void()> m_willPick;
    QString m_serverImageId;
    QPointer<pf::ImagePickerController> m_picker;
};
