#include "ViewControllers/OrderReview/PlacedOrderReviewPictures.h"

#include "Core/Model/JurvanDraftImage.h"
#include "Platform/Device/PhotoLibrary.h"
#include "Platform/ImagePicker/ImagePickerController.h"
#include "Platform/UI/ViewController.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/Contribute/DeliverSheets.h"
#include "ViewControllers/Contribute/JurvanMultiImagePickerViewController.h"

namespace {

constexpr float kPicturesToastSeconds = 2;

} // namespace

PlacedOrderReviewPictures::PlacedOrderReviewPictures(pf::ViewController *screen, std::function<void()> changed)
    : QObject(screen), m_screen(screen), m_changed(std::move(changed))
{
}

void PlacedOrderReviewPictures::showSourceSheet()
{
    if (m_screen)
        DeliverSheets::showImageSource(m_screen->view(), this, [this] { presentCameraView(); },
                                       [this] { presentImagePickerView(); });
}

void PlacedOrderReviewPictures::presentCameraView()
{
    using Source = pf::ImagePickerController::SourceType;
    if (!m_screen)
        return;
    if (!pf::ImagePickerController::isSourceTypeAvailable(Source::Camera)) {
        JVSDUtilitiesToast::showToastInView(m_screen->view(), NoCameraToast, kPicturesToastSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    auto *camera = new pf::ImagePickerController(Source::Camera);
    camera->setDelegate(this);
    m_screen->presentViewController(camera, true);
}

void PlacedOrderReviewPictures::imagePickerControllerDidFinishPicking(pf::ImagePickerController *picker,
                                                                      const QImage &picture)
{
    if (picker)
        picker->dismissViewController(true);
    if (picture.isNull() || m_pictures.size() >= kMaxCount)
        return;
    const auto image = JurvanDraftImage::withCameraImage(picture);
    m_pictures.append(image);
    m_changed();
    saveToAlbum(picture, image);
}

// The album address is taken only once the library finds the saved photo there.
void PlacedOrderReviewPictures::saveToAlbum(const QImage &photo, const std::weak_ptr<pf::Coding> &picture)
{
    pf::PhotoLibrary::writeImageToSavedPhotosAlbum(photo, this, [this, picture](const QUrl &url, const auto &error) {
        if (error || !url.isValid())
            return;
        pf::PhotoLibrary::assetForURL(url, this, [picture, url](const std::shared_ptr<const pf::PhotoAsset> &asset) {
            const auto draft = std::dynamic_pointer_cast<JurvanDraftImage>(picture.lock());
            if (draft && asset)
                draft->setAssetURL(url);
        });
    });
}

void PlacedOrderReviewPictures::imagePickerControllerDidCancel(pf::ImagePickerController *picker)
{
    if (picker)
        picker->dismissViewController(true);
}

void PlacedOrderReviewPictures::presentImagePickerView()
{
    if (!m_screen)
        return;
    auto *picker = new JurvanMultiImagePickerViewController(quint64(kMaxCount), m_pictures);
    picker->setPickerDelegate(this);
    m_screen->presentViewController(picker, true);
}

void PlacedOrderReviewPictures::imagePickerViewControllerDidSelectWithImages(JurvanMultiImagePickerViewController *picker,
                                                                            const QList<pf::CodingPtr> &images)
{
    m_pictures = images.mid(0, kMaxCount);
    m_changed();
    if (picker)
        picker->dismissViewController(true);
}
