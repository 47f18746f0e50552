/*
 * Supplies the form's picture grid and edits the list behind it. Camera, album picker and browser
 * each end the same way: m_pictures is updated first and m_changed called after, so the form reads
 * the new list when it lays itself out. Counts, sizes and the add item are worked out from the
 * list on each call, so nothing else has to be kept in step. A grid row is either the add item or
 * an index into m_pictures.
 */
#include "ViewControllers/Coupon/CouponFormPictures.h"

#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/Device/PhotoLibrary.h"
#include "Platform/ImagePicker/ImagePickerController.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "Platform/UI/NavigationController.h"
#include "UICategories/UIImageViewJurvanDraftImage.h"
#include "UICommon/Scrolling/DraftImageItem.h"
#include "UICommon/Scrolling/PagingGridView.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/Contribute/DeliverImageGrid.h"
#include "ViewControllers/Contribute/DeliverSheets.h"
#include "ViewControllers/Contribute/JurvanMultiImagePickerViewController.h"
#include "ViewControllers/Contribute/SelectedPicturesBrowsing.h"
#include "ViewControllers/Coupon/CouponFormRules.h"

namespace {

constexpr unsigned kPicturesToastCentre = 2;

} // namespace

CouponFormPictures::CouponFormPictures(pf::ViewController *form, std::function<void()> willPick,
                                       std::function<void()> changed)
    : QObject(form), m_form(form), m_willPick(std::move(willPick)), m_changed(std::move(changed))
{
}

CouponFormPictures::~CouponFormPictures()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

void CouponFormPictures::setPictures(const QList<pf::CodingPtr> &pictures)
{
    // m_changed runs even when the same list is set again. It is called without a test, here and
    // elsewhere, so the form must pass a callable function.
    m_pictures = pictures;
    m_changed();
}

int CouponFormPictures::itemCount() const
{
    // gridSize() builds on this count, and the grid's own item count uses the same two inputs, so
    // the frame and the items inside it agree.
    return DeliverImageGrid::itemCount(m_pictures.size(), CouponFormRules::kMaxImageCount);
}

QSizeF CouponFormPictures::gridSize() const
{
    return DeliverImageGrid::size(itemCount());
}

bool CouponFormPictures::isAddItem(int index) const
{
    return DeliverImageGrid::isPlusItem(index, m_pictures.size());
}

int CouponFormPictures::pagingGridViewNumberOfPages(PagingGridView *)
{
    return 1;
}

int CouponFormPictures::pagingGridViewNumberOfItems(PagingGridView *, int)
{
    return DeliverImageGrid::itemCount(m_pictures.size(), CouponFormRules::kMaxImageCount);
}

PagingGridViewItem *CouponFormPictures::pagingGridViewItemAtIndexPath(PagingGridView *gridView,
                                                                      const pf::IndexPath &indexPath)
{
    // The cast gives null both when there is no spare item and when the spare is of another class;
    // either way a new one is made.
    auto *item = qobject_cast<DraftImageItem *>(gridView->dequeueReusableItemWithReuseIdentifier(DraftImageIdentifier));
    if (!item)
        item = new DraftImageItem(DraftImageIdentifier);
    item->setFrame(QRectF(0, 0, DeliverImageGrid::kItemSide, DeliverImageGrid::kItemSide));
    pf::ImageView *imageView = item->imageView();
    // Tested before the list is read, because the add item has no entry in m_pictures and at()
    // requires a valid index.
    if (isAddItem(indexPath.row())) {
        imageView->setImage(UIImageThemes::imageWithCurrentThemeNamed(AddImageName));
        return item;
    }
    const pf::CodingPtr &picture = m_pictures.at(indexPath.row());
    // The record's class decides where the image comes from: a draft is handed to the draft
    // helper, a server picture is loaded by its id.
    if (const auto draft = std::dynamic_pointer_cast<JurvanDraftImage>(picture)) {
        UIImageViewJurvanDraftImage::setImageWithDraftImage(*imageView, draft);
    } else if (const auto server = std::dynamic_pointer_cast<JurvanImage>(picture)) {
        pf::RemoteImageSlot::Request request;
        const QSizeF side(DeliverImageGrid::kItemSide, DeliverImageGrid::kItemSide);
        // The address asks for the picture at the size of a grid item, with the sides cut to whole
        // numbers.
        request.url = ImageURLs::imageURLWithImageId(server->imageId, int(side.width()), int(side.height()));
        request.placeholder = pf::ImageCatalog::shared().named(QStringLiteral("image_placeholder"));
        request.displaySize = side;
        request.options = pf::ImageLoader::Option::RetryFailed;
        imageView->loadImage(request);
    }
    return item;
}

std::optional<QPointF> CouponFormPictures::pagingGridViewCenterInPageOfItemAtIndexPath(
    PagingGridView *, const pf::IndexPath &indexPath)
{
    // The row alone gives the centre, which is enough because the grid has a single page.
    return DeliverImageGrid::centerOfItem(indexPath.row());
}

void CouponFormPictures::pagingGridViewDidSelectItemAtIndexPath(PagingGridView *,
                                                                const pf::IndexPath &indexPath)
{
    if (isAddItem(indexPath.row()))
        showActionSheetForImagePicker();
    else
        showImageBrowser(indexPath.row());
}

void CouponFormPictures::showActionSheetForImagePicker()
{
    // Reached only through the add item, so opening a picture in the browser does not end what the
    // form is editing.
    m_willPick();
    DeliverSheets::showImageSource(m_form->view(), this, [this] { presentCameraView(); }, [this] { presentImagePickerView(); });
}

void CouponFormPictures::presentCameraView()
{
    using Source = pf::ImagePickerController::SourceType;
    // Without a camera the user gets the toast, no controller is made and the list stays as it is.
    if (!pf::ImagePickerController::isSourceTypeAvailable(Source::Camera)) {
        JVSDUtilitiesToast::showToastInView(m_form->view(), NoCameraToast, 2, kPicturesToastCentre);
        return;
    }
    auto *camera = new pf::ImagePickerController(Source::Camera);
    camera->setDelegate(this);
    m_form->presentViewController(camera, true);
}

void CouponFormPictures::imagePickerControllerDidFinishPicking(pf::ImagePickerController *picker,
                                                               const QImage &picture)
{
    // Dismissed before the picture is tested, so the camera closes even when it delivers a null
    // image.
    if (picker)
        picker->dismissViewController(true);
    if (picture.isNull())
        return;
    const auto image = JurvanDraftImage::withCameraImage(picture);
    // The picture joins the list and the form is told before the album write starts, so the grid
    // does not wait for saving.
    m_pictures.append(image);
    m_changed();
    // The callback holds the draft weakly: if the user deletes the picture before the album write
    // ends, lock() gives null and the URL is dropped instead of the draft being kept alive.
    std::weak_ptr<JurvanDraftImage> weakImage = image;
    pf::PhotoLibrary::writeImageToSavedPhotosAlbum(picture, this, [weakImage](const QUrl &url, const auto &error) {
        // A failed write costs only the asset URL; the picture remains in the list.
        if (const auto kept = weakImage.lock(); kept && !error && url.isValid())
            kept->setAssetURL(url);
    });
}

void CouponFormPictures::imagePickerControllerDidCancel(pf::ImagePickerController *picker)
{
    if (picker)
        picker->dismissViewController(true);
}

void CouponFormPictures::presentImagePickerView()
{
    // The picker is given the current list together with the upper limit, so it knows what is
    // already chosen.
    auto *picker = new JurvanMultiImagePickerViewController(quint64(CouponFormRules::kMaxImageCount), m_pictures);
    picker->setPickerDelegate(this);
    m_form->presentViewController(picker, true);
}

void CouponFormPictures::imagePickerViewControllerDidSelectWithImages(
    JurvanMultiImagePickerViewController *picker, const QList<pf::CodingPtr> &images)
{
    // The answer replaces the list instead of being added to it. Appending would double the
    // pictures the picker was given, and whatever it leaves out is gone from the form.
    m_pictures = images;
    m_changed();
    if (picker)
        picker->dismissViewController(true);
}

void CouponFormPictures::showImageBrowser(int index)
{
    // The browser works on a converted copy of the list, and what is left is converted back in the
    // callback. The index is the grid's row, so it points at the right picture only while
    // assetsOf() keeps the order.
    SelectedPicturesBrowsing::push(this, SelectedPicturesBrowsing::assetsOf(m_pictures), index, m_form->navigationController(),
                                   [this](const SelectedPicturesBrowsing::Assets &left) {
                                       m_pictures = SelectedPicturesBrowsing::recordsOf(left);
                                       m_changed();
                                   });
}
