#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/ImagePicker/ImagePickerController.h"
#include "Platform/ImagePicker/ImagePickerControllerDelegate.h"
#include "Platform/UI/ViewController.h"
#include "UICommon/Scrolling/PagingGridView.h"
#include "UICommon/Scrolling/PagingGridViewDataSource.h"
#include "UICommon/Scrolling/PagingGridViewDelegate.h"
#include "ViewControllers/Shared/AvatarCrop/UserAvatarSettingViewControllerDelegate.h"
#include "ViewControllers/Shared/FormPictures/FormPictureRules.h"
#include "ViewControllers/Shared/ImagePicker/JurvanMultiImagePickerViewControllerDelegate.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QString>

#include <functional>

namespace pf {
class NavigationController;
} // namespace pf

// A form's picture grid: draws the pictures (JurvanDraftImage picked here, JurvanImage already on
// the server) in rows of four 60-point tiles with the add tile after them, and runs what a tap
// offers: "拍照" or "相册中选取" on the add tile, the deleting browser on a picture. The form
// gives the limit, how pictures are picked, and hears of every change to lay itself out again;
// a form shown inside another (a post editor that is a tab's root) names its host.
class FormPictureGrid : public QObject,
                        public PagingGridViewDataSource,
                        public PagingGridViewDelegate,
                        public pf::ImagePickerControllerDelegate,
                        public JurvanMultiImagePickerViewControllerDelegate,
                        public UserAvatarSettingViewControllerDelegate
{
    Q_OBJECT

public:
    // Album: a photo joins the list (and the device's album); the album picker's choice replaces
    // the list. SquareCrop: the camera or the album gives one picture, cropped square, to take.
    enum class Picking { Album, SquareCrop };

    static inline const QString AddImageName = QStringLiteral("post_add_image_button.png");
    static inline const QString DraftImageIdentifier = QStringLiteral("draftImage");
    static inline const QString NoCameraToast = QStringLiteral("呜呜，设备不支持");

    // Where the sources sheet and the album picker are presented and the browser pushed, and
    // whether a pick may start at all (a refusal says why itself). What is left empty is the
    // form's: its own view, its stack, always.
    struct Host
    {
        std::function<bool()> mayPick;
        std::function<pf::ViewController *()> presenter;
        std::function<pf::NavigationController *()> stack;
    };

    // `willPick` (may be empty) closes what the form is editing before a sheet opens.
    FormPictureGrid(pf::ViewController *form, int limit, Picking picking, std::function<void()> willPick,
                    std::function<void()> changed);
    ~FormPictureGrid() override;

    const QList<pf::CodingPtr> &pictures() const { return m_rules.pictures(); }
    void setPictures(const QList<pf::CodingPtr> &pictures);
    // Without a change notice, for a form that lays itself out afterwards anyway.
    void keepPictures(const QList<pf::CodingPtr> &pictures) { m_rules.setPictures(pictures); }
    void setHost(Host host) { m_host = std::move(host); }
    int itemCount() const { return m_rules.itemCount(); }
    QSizeF gridSize() const { return m_rules.gridSize(); }

    PagingGridView *gridView() const { return m_grid; }
    // Makes the grid in `box` at `origin` the first time, sizes it to the pictures, draws it again.
    void layoutGrid(pf::View *box, const QPointF &origin);

    void showActionSheetForImagePicker();
    void presentCameraView();
    void presentImagePickerView();
    void insertImageWithSourceType(pf::ImagePickerController::SourceType sourceType);
    void showImageBrowser(int index);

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
    void userAvatarSettingViewControllerDidFinishCreatingAvatar(QObject *controller, const QImage &avatar) override;

protected:
    pf::ViewController *form() const { return m_form; }
    // A square cropped here joins the list while there is room; a form with one picture replaces it.
    virtual void takeSquare(const QImage &square);

private:
    pf::ViewController *presenter() const;
    pf::NavigationController *browsingStack() const;
    void takePhoto(const QImage &photo);
    void saveToAlbum(const QImage &photo, const std::weak_ptr<pf::Coding> &picture);

    QPointer<pf::ViewController> m_form;
    Picking m_picking;
    std::function<void()> m_willPick;
    std::function<void()> m_changed;
    Host m_host;
    FormPictureRules m_rules;
    QPointer<PagingGridView> m_grid;
    QPointer<pf::ImagePickerController> m_picker;
};
