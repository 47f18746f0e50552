/*
 * Keeps a picture box in one of three states by tagging the image view it puts there: the add
 * button, a picked picture or the server's picture. The views themselves are the state:
 * pickedImage and showsAddButton look the tags up in the box, so the methods that change it remove
 * the old views by tag before adding a new one. A picked square comes back through takeSquare, and
 * a tap on a shown picture opens the browser, whose callback restores the add button. The server
 * picture's id is kept beside the views, for the browser and the form's draft.
 */
#include "ViewControllers/Seller/ShopEdit/ShopEditPicture.h"

#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/ViewController.h"
#include "ViewControllers/Shared/ImagePicker/SelectedPicturesBrowsing.h"

namespace {

constexpr QPointF kPictureOrigin {18, 15};

} // namespace

// One picture: nothing to lay out again when it changes, its views are set as it is picked.
ShopEditPicture::ShopEditPicture(pf::ViewController *form, pf::View *box, std::function<void()> willPick)
    : FormPictureGrid(form, 1, Picking::SquareCrop, std::move(willPick), [] {}), m_box(box)
{
    setInsertImageInImageTextView();
}

pf::ImageView *ShopEditPicture::addImageView(int tag, std::function<void()> tapped)
{
    auto *imageView = new pf::ImageView(QRectF(kPictureOrigin, QSizeF(kSide, kSide)));
    imageView->setTag(tag);
    imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    imageView->setClipsToBounds(true);
    imageView->setUserInteractionEnabled(true);
    auto *tap = new pf::TapGestureRecognizer(imageView);
    tap->addAction([tapped](pf::GestureRecognizer *) { tapped(); });
    imageView->addGestureRecognizer(tap);
    m_box->addSubview(imageView);
    return imageView;
}

void ShopEditPicture::removeImageViews(std::initializer_list<int> tags)
{
    // The view leaves the box at once, so a lookup by tag right after this no longer finds it. Its
    // destruction waits for the event loop, so a view still handling an event is not destroyed
    // under it.
    for (int tag : tags)
        if (pf::View *shown = m_box->viewWithTag(tag)) {
            shown->removeFromSuperview();
            shown->deleteLater();
        }
}

void ShopEditPicture::setInsertImageInImageTextView()
{
    removeImageViews({kAddButtonTag, kPickedTag, kServerTag});
    // Without this a draft made after a deletion would still carry the old picture's id.
    m_serverImageId.clear();
    addImageView(kAddButtonTag, [this] { showActionSheetForImagePicker(); })
        ->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("post_add_image_button.png")));
}

void ShopEditPicture::setContentImage(const QImage &image)
{
    // The server tag is left out: that view stays underneath and m_serverImageId keeps its value.
    // Both the browser and the draft ask pickedImage first, so the picked picture wins over the
    // server's.
    removeImageViews({kAddButtonTag, kPickedTag});
    addImageView(kPickedTag, [this] { tapAddedImage(); })->setImage(pf::Image(image, image.devicePixelRatio()));
}

void ShopEditPicture::setContentImageURL(const QString &imageId)
{
    removeImageViews({kAddButtonTag, kPickedTag});
    m_serverImageId = imageId;
    pf::RemoteImageSlot::Request request;
    request.url = ImageURLs::imageURLWithImageId(imageId, int(kSide), int(kSide));
    request.displaySize = QSizeF(kSide, kSide);
    request.options = pf::ImageLoader::Option::RetryFailed;
    addImageView(kServerTag, [this] { tapAddedImage(); })->loadImage(request);
}

QImage ShopEditPicture::pickedImage() const
{
    // m_box turns null when the box is destroyed, and the answer is then a null image, the same as
    // with no picked picture.
    const auto *picked = qobject_cast<pf::ImageView *>(m_box ? m_box->viewWithTag(kPickedTag) : nullptr);
    return picked ? picked->image().bitmap() : QImage();
}

bool ShopEditPicture::showsAddButton() const
{
    return m_box && m_box->viewWithTag(kAddButtonTag);
}

void ShopEditPicture::presentPicker(bool camera)
{
    using Source = pf::ImagePickerController::SourceType;
    sources()->insertImageWithSourceType(camera ? Source::Camera : Source::PhotoLibrary);
}

void ShopEditPicture::takeSquare(const QImage &square)
{
    // A null square leaves the box as it was.
    if (!square.isNull())
        setContentImage(square);
}

void ShopEditPicture::tapAddedImage()
{
    SelectedPicturesBrowsing::Assets assets;
    const QImage picked = pickedImage();
    if (!picked.isNull())
        assets.append(pf::Image(picked, picked.devicePixelRatio()));
    else if (!m_serverImageId.isEmpty())
        assets.append(ImageURLs::imageURLWithImageId(m_serverImageId, int(kSide), int(kSide)));
    else
        return;
    if (!form())
        return;
    SelectedPicturesBrowsing::push(this, assets, 0, form()->navigationController(),
                                   [this](const SelectedPicturesBrowsing::Assets &) {
                                       // The box holds one picture, so after its deletion there is
                                       // no further one to hear of, and the observer goes before
                                       // the add button returns.
                                       pf::NotificationCenter::defaultCenter().removeObserver(this, SelectedImageDeletedNotification);
                                       setInsertImageInImageTextView();
                                   });
}
