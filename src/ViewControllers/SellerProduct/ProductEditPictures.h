#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/ImagePicker/ImagePickerController.h"
#include "Platform/ImagePicker/ImagePickerControllerDelegate.h"
#include "Platform/UI/ViewController.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/Scrolling/PagingGridView.h"
#include "UICommon/Scrolling/PagingGridViewDataSource.h"
#include "UICommon/Scrolling/PagingGridViewDelegate.h"
#include "ViewControllers/AvatarCrop/UserAvatarSettingViewControllerDelegate.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QStringList>

#include <functional>

// The product form's pictures, at most eight, in upload order: JurvanDraftImage for a square
// cropped here, JurvanImage for one the product already has on the server. The box shows the
// add picture alone until the first one arrives, then a grid of four a row with the add item
// while fewer than eight. The camera or the album leads to the square crop; the browser deletes.
// The form hears of every change to lay itself out again.
class ProductEditPictures : public QObject,
                            public PagingGridViewDataSource,
                            public PagingGridViewDelegate,
                            public pf::ImagePickerControllerDelegate,
                            public UserAvatarSettingViewControllerDelegate
{
    Q_OBJECT

public:
    static constexpr int kAddImageTag = 11011;
    static constexpr int kGridTag = 12012;
    static constexpr qreal kInset = 18;
    static constexpr qreal kTopInset = 15;
    static constexpr qreal kEmptyBoxHeight = 88;
    static constexpr qreal kBoxMargin = 30;
    static inline const QString AddImageName = QStringLiteral("post_add_image_button.png");
    static inline const QString DraftImageIdentifier = QStringLiteral("draftImage");
    static inline const QString NoCameraToast = QStringLiteral("呜呜，设备不支持");

    // `willPick` ends the form's editing before a sheet opens; `changed` follows every change.
    ProductEditPictures(pf::ViewController *form, std::function<void()> willPick, std::function<void()> changed);
    ~ProductEditPictures() override;

    const QList<pf::CodingPtr> &pictures() const { return m_pictures; }
    // The pictures of a product on the server, by id, replacing the chosen ones.
    void loadImageIds(const QStringList &imageIds);
    void appendCroppedImage(const QImage &image);

    // The box the pictures live in; shows the add picture until the grid is made.
    void setBox(JVSDTextView *box);
    PagingGridView *gridView() const { return m_grid; }
    int itemCount() const;
    QSizeF gridSize() const;
    qreal boxHeight() const;
    // Makes or resizes the grid and asks it again; the form then moves what lies below.
    void reloadImageTextView();

    void showSourceSheet();
    void insertImageWithSourceType(pf::ImagePickerController::SourceType sourceType);

    int pagingGridViewNumberOfPages(PagingGridView *gridView) override;
    int pagingGridViewNumberOfItems(PagingGridView *gridView, int page) override;
    PagingGridViewItem *pagingGridViewItemAtIndexPath(PagingGridView *gridView, const pf::IndexPath &indexPath) override;
    std::optional<QPointF> pagingGridViewCenterInPageOfItemAtIndexPath(PagingGridView *gridView,
                                                                       const pf::IndexPath &indexPath) override;
    void pagingGridViewDidSelectItemAtIndexPath(PagingGridView *gridView, const pf::IndexPath &indexPath) override;
    void imagePickerControllerDidFinishPicking(pf::ImagePickerController *picker, const QImage &picture) override;
    void imagePickerControllerDidCancel(pf::ImagePickerController *picker) override;
    void userAvatarSettingViewControllerDidFinishCreatingAvatar(QObject *controller, const QImage &avatar) override;

private:
    bool isAddItem(int index) const;
    void showImageBrowser(int index);

    QPointer<pf::ViewController> m_form;
    std::function<void()> m_willPick;
    std::function<void()> m_changed;
    QList<pf::CodingPtr> m_pictures;
    QPointer<JVSDTextView> m_box;
    QPointer<PagingGridView> m_grid;
    QPointer<pf::ImagePickerController> m_picker;
};
