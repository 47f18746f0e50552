/*
 * Runs a single square picture slot inside a form's box, from choosing a picture to removing it.
 * What the slot holds is told by the tags of the views in the box, with m_serverImageId beside
 * them for the shop's own picture. A tap on the add button leads through the source sheet, the
 * picker and the crop step to didCrop, which puts the result in the box. A tap on a picture opens
 * the browser, whose callback brings the add button back.
 */
#include "ViewControllers/ShopEdit/ShopEditPicture.h"

#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/ImagePicker/ImagePickerController.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/ViewController.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/AvatarCrop/UserAvatarCropStep.h"
#include "ViewControllers/Contribute/DeliverSheets.h"
#include "ViewControllers/Contribute/SelectedPicturesBrowsing.h"

namespace {

constexpr QPointF kPictureOrigin {18, 15};

} // namespace

ShopEditPicture::ShopEditPicture(pf::ViewController *form, pf::View *box, std::function<void()> willPick)
    : QObject(form), m_form(form), m_box(box), m_willPick(std::move(willPick))
{
    // Adds the first view at once, so the box must already exist when this object is constructed.
    setInsertImageInImageTextView();
}

ShopEditPicture::~ShopEditPicture()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

// The tag is how the other methods find the view again, and `tapped` is the method its tap runs.
// Aspect fill can draw beyond the 60 by 60 square when a picture is not square, hence the
// clipping.
pf::ImageView *ShopEditPicture::addImageView(int tag, void (ShopEditPicture::*tapped)())
{
    auto *imageView = new pf::ImageView(QRectF(kPictureOrigin, QSizeF(kSide, kSide)));
    imageView->setTag(tag);
    imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    imageView->setClipsToBounds(true);
    imageView->setUserInteractionEnabled(true);
    auto *tap = new pf::TapGestureRecognizer(imageView);
    tap->addAction([this, tapped](pf::GestureRecognizer *) { (this->*tapped)(); });
    imageView->addGestureRecognizer(tap);
    m_box->addSubview(imageView);
    return imageView;
}

void ShopEditPicture::removeImageViews(std::initializer_list<int> tags)
{
    for (int tag : tags)
        if (pf::View *shown = m_box->viewWithTag(tag)) {
            // Detached at once, so that a following viewWithTag no longer finds it. Deletion waits
            // for the event loop, in case the view is still handling an event.
            shown->removeFromSuperview();
            shown->deleteLater();
        }
}

void ShopEditPicture::setInsertImageInImageTextView()
{
    // Clears both picture layers and the server id, so the slot is empty whichever picture was
    // showing.
    removeImageViews({kAddButtonTag, kPickedTag, kServerTag});
    m_serverImageId.clear();
    addImageView(kAddButtonTag, &ShopEditPicture::insertImageViewTapped)
        ->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("post_add_image_button.png")));
}

void ShopEditPicture::setContentImage(const QImage &image)
{
    // The server picture is left in place: the picked one is added after it and covers it, and
    // m_serverImageId keeps its value.
    removeImageViews({kAddButtonTag, kPickedTag});
    addImageView(kPickedTag, &ShopEditPicture::tapAddedImage)->setImage(pf::Image(image, image.devicePixelRatio()));
}

void ShopEditPicture::setContentImageURL(const QString &imageId)
{
    // Removing the picked view makes pickedImage() null again, so the server's picture is the one
    // that counts.
    removeImageViews({kAddButtonTag, kPickedTag});
    m_serverImageId = imageId;
    pf::RemoteImageSlot::Request request;
    // The address asks for the slot's own size, 60 by 60, not the full picture.
    request.url = ImageURLs::imageURLWithImageId(imageId, int(kSide), int(kSide));
    request.displaySize = QSizeF(kSide, kSide);
    request.options = pf::ImageLoader::Option::RetryFailed;
    addImageView(kServerTag, &ShopEditPicture::tapAddedImage)->loadImage(request);
}

QImage ShopEditPicture::pickedImage() const
{
    // The view is the place where the picked picture is kept. A missing box or view gives a null
    // cast and so a null image.
    const auto *picked = qobject_cast<pf::ImageView *>(m_box ? m_box->viewWithTag(kPickedTag) : nullptr);
    return picked ? picked->image().bitmap() : QImage();
}

bool ShopEditPicture::showsAddButton() const
{
    return m_box && m_box->viewWithTag(kAddButtonTag);
}

void ShopEditPicture::insertImageViewTapped()
{
    // Runs before the sheet opens. The callback must be set, as calling an empty std::function
    // throws.
    m_willPick();
    DeliverSheets::showImageSource(
        m_form->view(), this, [this] { presentPicker(true); }, [this] { presentPicker(false); });
}

void ShopEditPicture::presentPicker(bool camera)
{
    using Source = pf::ImagePickerController::SourceType;
    const Source source = camera ? Source::Camera : Source::PhotoLibrary;
    // A device without a camera, for instance, gets the toast and no picker is created.
    if (!pf::ImagePickerController::isSourceTypeAvailable(source)) {
        JVSDUtilitiesToast::showToastInView(m_form->view(), NoDeviceToast, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    auto *picker = new pf::ImagePickerController(source);
    picker->setDelegate(this);
    // Remembered because didCrop receives just the picture and still has to close the picker. The
    // QPointer turns null if the picker is deleted earlier.
    m_picker = picker;
    m_form->presentViewController(picker, true);
}

void ShopEditPicture::imagePickerControllerDidFinishPicking(pf::ImagePickerController *picker, const QImage &picture)
{
    if (picture.isNull())
        return;
    // The crop step is pushed onto the picker. If that fails, the centre square is taken without
    // asking, so the slot still gets a square picture.
    if (!UserAvatarCropStep::push(picker, picture, this))
        didCrop(UserAvatarCropStep::centreSquare(picture));
}

void ShopEditPicture::imagePickerControllerDidCancel(pf::ImagePickerController *picker)
{
    if (picker)
        picker->dismissViewController(true);
}

void ShopEditPicture::userAvatarSettingViewControllerDidFinishCreatingAvatar(QObject *, const QImage &avatar)
{
    didCrop(avatar);
}

void ShopEditPicture::didCrop(const QImage &square)
{
    // Closing the picker takes the crop step pushed on it along. A null square closes the picker
    // too but leaves the slot as it was.
    if (m_picker)
        m_picker->dismissViewController(false);
    m_picker = nullptr;
    if (!square.isNull())
        setContentImage(square);
}

void ShopEditPicture::tapAddedImage()
{
    SelectedPicturesBrowsing::Assets assets;
    const QImage picked = pickedImage();
    // The picked picture lies on top, so it is the one to browse; the server's comes next, and
    // with neither there is nothing to open.
    if (!picked.isNull())
        assets.append(pf::Image(picked, picked.devicePixelRatio()));
    else if (!m_serverImageId.isEmpty())
        assets.append(ImageURLs::imageURLWithImageId(m_serverImageId, int(kSide), int(kSide)));
    else
        return;
    // A single picture is handed over, so the callback can ignore the list it receives and empty
    // the slot. Deleting a picked picture therefore also drops the server's picture beneath it.
    SelectedPicturesBrowsing::push(this, assets, 0, m_form->navigationController(),
                                   [this](const SelectedPicturesBrowsing::Assets &) {
                                       pf::NotificationCenter::defaultCenter().removeObserver(this, SelectedImageDeletedNotification);
                                       setInsertImageInImageTextView();
                                   });
}
