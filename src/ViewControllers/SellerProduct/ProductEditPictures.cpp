/*
 * Manages the picture list of the product form and the grid that displays it. m_pictures is the
 * single source: the grid asks this object for counts, items and centres, and holds no list of its
 * own. A new picture travels from the source sheet through the picker and the crop step to
 * appendCroppedImage, while the browser hands back the pictures it left. Loading, adding and
 * browsing all finish in reloadImageTextView, which refreshes the grid and then tells the form.
 * setBox has to come before a reload for the grid to be made.
 */
#include "ViewControllers/SellerProduct/ProductEditPictures.h"

#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICategories/UIImageViewJurvanDraftImage.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/Scrolling/DraftImageItem.h"
#include "UICommon/Scrolling/PagingGridView.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/AvatarCrop/UserAvatarCropStep.h"
#include "ViewControllers/Contribute/DeliverImageGrid.h"
#include "ViewControllers/Contribute/DeliverSheets.h"
#include "ViewControllers/Contribute/SelectedPicturesBrowsing.h"
#include "ViewControllers/SellerProduct/ProductEditRules.h"

ProductEditPictures::ProductEditPictures(pf::ViewController *form, std::function<void()> willPick,
                                         std::function<void()> changed)
    : QObject(form), m_form(form), m_willPick(std::move(willPick)), m_changed(std::move(changed))
{
}

ProductEditPictures::~ProductEditPictures()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    // The grid sits in the box and may outlive this object, so it must not keep pointers to it. If
    // the grid went first, the guarded pointer is null and there is nothing to detach.
    if (m_grid) {
        m_grid->setDataSource(nullptr);
        m_grid->setDelegate(nullptr);
    }
}

void ProductEditPictures::loadImageIds(const QStringList &imageIds)
{
    m_pictures.clear();
    for (const QString &imageId : imageIds) {
        auto image = std::make_shared<JurvanImage>();
        // Only the id is known here; the picture itself is requested when the grid asks for the
        // item.
        image->imageId = imageId;
        m_pictures.append(image);
    }
    reloadImageTextView();
}

void ProductEditPictures::appendCroppedImage(const QImage &image)
{
    // A null image or a full list changes nothing, so the form is not told either.
    if (image.isNull() || m_pictures.size() >= ProductEditRules::kMaxImageCount)
        return;
    m_pictures.append(JurvanDraftImage::withOriginImage(image));
    reloadImageTextView();
}

// Shows the add picture at the same inset the grid will use. It does not make the grid, so
// pictures loaded earlier appear only at the next reload.
void ProductEditPictures::setBox(JVSDTextView *box)
{
    m_box = box;
    auto *add = new pf::ImageView(QRectF(kInset, kTopInset, DeliverImageGrid::kItemSide, DeliverImageGrid::kItemSide));
    add->setTag(kAddImageTag);
    add->setImage(UIImageThemes::imageWithCurrentThemeNamed(AddImageName));
    // Turned on explicitly so that the picture receives the tap added below.
    add->setUserInteractionEnabled(true);
    auto *tap = new pf::TapGestureRecognizer(add);
    tap->addAction([this](pf::GestureRecognizer *) { showSourceSheet(); });
    add->addGestureRecognizer(tap);
    box->addSubview(add);
}

int ProductEditPictures::itemCount() const
{
    // Counts grid items, not pictures: the add item is included while there is room for more, so
    // three pictures make four items.
    return DeliverImageGrid::itemCount(m_pictures.size(), ProductEditRules::kMaxImageCount);
}

QSizeF ProductEditPictures::gridSize() const
{
    return DeliverImageGrid::size(itemCount());
}

qreal ProductEditPictures::boxHeight() const
{
    // Depends on whether the grid exists, not on the number of pictures. A grid 70 points high
    // gives 70 + 30 = 100, and before the grid is made the height is 88. Once made, the grid
    // stays, even when its last picture is deleted.
    return m_grid ? gridSize().height() + kBoxMargin : kEmptyBoxHeight;
}

void ProductEditPictures::reloadImageTextView()
{
    if (m_box) {
        const QRectF gridFrame(QPointF(kInset, kTopInset), gridSize());
        if (!m_grid) {
            m_grid = new PagingGridView(gridFrame);
            m_grid->setTag(kGridTag);
            m_grid->setDataSource(this);
            m_grid->setDelegate(this);
            // The frame is sized from the item count, so the grid grows with its content instead
            // of scrolling.
            m_grid->setScrollEnabled(false);
            m_box->addSubview(m_grid);
        } else {
            m_grid->setFrame(gridFrame);
        }
        // Reset comes after the new frame and makes the grid ask for its items again, so
        // m_pictures must already be up to date.
        m_grid->reset();
    }
    // Called last, so that a form asking for boxHeight() from the callback gets the new size. It
    // is also called while there is no box.
    m_changed();
}

bool ProductEditPictures::isAddItem(int index) const
{
    return DeliverImageGrid::isPlusItem(index, m_pictures.size());
}

int ProductEditPictures::pagingGridViewNumberOfPages(PagingGridView *)
{
    return 1;
}

int ProductEditPictures::pagingGridViewNumberOfItems(PagingGridView *, int)
{
    return itemCount();
}

PagingGridViewItem *ProductEditPictures::pagingGridViewItemAtIndexPath(PagingGridView *gridView,
                                                                       const pf::IndexPath &indexPath)
{
    auto *item = qobject_cast<DraftImageItem *>(gridView->dequeueReusableItemWithReuseIdentifier(DraftImageIdentifier));
    if (!item)
        item = new DraftImageItem(DraftImageIdentifier);
    const QSizeF side(DeliverImageGrid::kItemSide, DeliverImageGrid::kItemSide);
    // Only the size matters here; the position comes from
    // pagingGridViewCenterInPageOfItemAtIndexPath.
    item->setFrame(QRectF(QPointF(0, 0), side));
    pf::ImageView *imageView = item->imageView();
    // The add item has no entry in m_pictures, so it must be handled before the lookup below. With
    // three pictures it is item 3, while the list ends at index 2.
    if (isAddItem(indexPath.row())) {
        imageView->setImage(UIImageThemes::imageWithCurrentThemeNamed(AddImageName));
        return item;
    }
    const pf::CodingPtr &picture = m_pictures.at(indexPath.row());
    // A draft brings its own local image, whereas a server picture has only an id and is loaded by
    // URL at the item's size, with a placeholder meanwhile.
    if (const auto draft = std::dynamic_pointer_cast<JurvanDraftImage>(picture)) {
        UIImageViewJurvanDraftImage::setImageWithDraftImage(*imageView, draft);
    } else if (const auto server = std::dynamic_pointer_cast<JurvanImage>(picture)) {
        pf::RemoteImageSlot::Request request;
        request.url = ImageURLs::imageURLWithImageId(server->imageId, int(side.width()), int(side.height()));
        request.placeholder = pf::ImageCatalog::shared().named(QStringLiteral("image_placeholder"));
        request.displaySize = side;
        request.options = pf::ImageLoader::Option::RetryFailed;
        imageView->loadImage(request);
    }
    return item;
}

std::optional<QPointF> ProductEditPictures::pagingGridViewCenterInPageOfItemAtIndexPath(PagingGridView *,
                                                                                        const pf::IndexPath &indexPath)
{
    return DeliverImageGrid::centerOfItem(indexPath.row());
}

void ProductEditPictures::pagingGridViewDidSelectItemAtIndexPath(PagingGridView *, const pf::IndexPath &indexPath)
{
    if (isAddItem(indexPath.row()))
        showSourceSheet();
    else
        showImageBrowser(indexPath.row());
}

void ProductEditPictures::showSourceSheet()
{
    // Editing has to end before the sheet covers the form.
    m_willPick();
    using Source = pf::ImagePickerController::SourceType;
    DeliverSheets::showImageSource(
        m_form->view(), this, [this] { insertImageWithSourceType(Source::Camera); },
        [this] { insertImageWithSourceType(Source::PhotoLibrary); });
}

void ProductEditPictures::insertImageWithSourceType(pf::ImagePickerController::SourceType sourceType)
{
    // Asked before a picker is built, so an unavailable source costs only a toast and the form
    // stays as it was.
    if (!pf::ImagePickerController::isSourceTypeAvailable(sourceType)) {
        JVSDUtilitiesToast::showToastInView(m_form->view(), NoCameraToast, 2, JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    auto *picker = new pf::ImagePickerController(sourceType);
    picker->setDelegate(this);
    // Remembered because the crop step's callback does not pass the picker that has to be closed.
    m_picker = picker;
    m_form->presentViewController(picker, true);
}

void ProductEditPictures::imagePickerControllerDidFinishPicking(pf::ImagePickerController *picker,
                                                                const QImage &picture)
{
    if (picture.isNull())
        return;
    // If the crop step cannot be pushed, the centre square is used and goes through the same
    // finishing method, which closes the picker and adds the picture. The null controller is fine
    // there, as that argument is not used.
    if (!UserAvatarCropStep::push(picker, picture, this))
        userAvatarSettingViewControllerDidFinishCreatingAvatar(nullptr, UserAvatarCropStep::centreSquare(picture));
}

void ProductEditPictures::imagePickerControllerDidCancel(pf::ImagePickerController *picker)
{
    if (picker)
        picker->dismissViewController(true);
}

void ProductEditPictures::userAvatarSettingViewControllerDidFinishCreatingAvatar(QObject *, const QImage &avatar)
{
    // Closes the picker from here because it is still presented during cropping. The guarded
    // pointer is null if the picker has already gone.
    if (m_picker)
        m_picker->dismissViewController(false);
    m_picker = nullptr;
    appendCroppedImage(avatar);
}

void ProductEditPictures::showImageBrowser(int index)
{
    SelectedPicturesBrowsing::push(this, SelectedPicturesBrowsing::assetsOf(m_pictures), index, m_form->navigationController(),
                                   [this](const SelectedPicturesBrowsing::Assets &left) {
                                       // Replaces the whole list with what the browser left, so
                                       // deletions need no index bookkeeping here. The reload then
                                       // shrinks the grid and informs the form.
                                       m_pictures = SelectedPicturesBrowsing::recordsOf(left);
                                       reloadImageTextView();
                                   });
}
