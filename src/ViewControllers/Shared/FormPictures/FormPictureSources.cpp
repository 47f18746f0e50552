/*
 * Runs the camera and album pickers for a form and routes what they return by m_picking. In Album
 * mode a camera photo is appended to the owner's rules and saved to the device, while the
 * multi-picker's choice replaces the list; both then call the changed hook. In SquareCrop mode the
 * picture passes through the crop step and leaves by the takeSquare hook, with the list left to
 * the receiver.
 */
#include "ViewControllers/Shared/FormPictures/FormPictureSources.h"

#include "Core/Model/JurvanDraftImage.h"
#include "Platform/Device/PhotoLibrary.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/Shared/AvatarCrop/UserAvatarCropStep.h"
#include "ViewControllers/Shared/FormPictures/FormPictureRules.h"
#include "ViewControllers/Shared/ImagePicker/JurvanMultiImagePickerViewController.h"

FormPictureSources::FormPictureSources(pf::ViewController *form, FormPictureRules &rules, Picking picking,
                                       Hooks hooks, QObject *parent)
    : QObject(parent), m_form(form), m_rules(rules), m_picking(picking), m_hooks(std::move(hooks))
{
}

void FormPictureSources::presentCameraView()
{
    insertImageWithSourceType(pf::ImagePickerController::SourceType::Camera);
}

void FormPictureSources::presentImagePickerView()
{
    // One square is wanted, so the single-picture picker is used instead of the multi-picker.
    if (m_picking == Picking::SquareCrop) {
        insertImageWithSourceType(pf::ImagePickerController::SourceType::PhotoLibrary);
        return;
    }
    if (!m_form)
        return;
    // The current pictures are handed over because the answer replaces the list: a picture stays
    // only if it comes back in the choice.
    auto *picker = new JurvanMultiImagePickerViewController(quint64(m_rules.limit()), m_rules.pictures());
    picker->setPickerDelegate(this);
    m_hooks.presenter()->presentViewController(picker, true);
}

void FormPictureSources::insertImageWithSourceType(pf::ImagePickerController::SourceType sourceType)
{
    if (!m_form)
        return;
    if (!pf::ImagePickerController::isSourceTypeAvailable(sourceType)) {
        JVSDUtilitiesToast::showToastInView(m_form->view(), NoCameraToast, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    auto *picker = new pf::ImagePickerController(sourceType);
    picker->setDelegate(this);
    // Kept because takeCroppedSquare receives just the image, yet has to close this picker. The
    // QPointer turns null if the picker is destroyed first.
    m_picker = picker;
    m_form->presentViewController(picker, true);
}

void FormPictureSources::imagePickerControllerDidFinishPicking(pf::ImagePickerController *picker,
                                                               const QImage &picture)
{
    if (m_picking == Picking::Album) {
        if (picker)
            picker->dismissViewController(true);
        takePhoto(picture);
        return;
    }
    if (picture.isNull())
        return;
    // If the crop step cannot be pushed, the centre square is taken without asking, so the pick
    // still gives a picture.
    if (!UserAvatarCropStep::push(picker, picture, [this](const QImage &square) { takeCroppedSquare(square); }))
        takeCroppedSquare(UserAvatarCropStep::centreSquare(picture));
}

void FormPictureSources::takePhoto(const QImage &photo)
{
    if (photo.isNull())
        return;
    const auto image = JurvanDraftImage::withCameraImage(photo);
    // A photo that finds the list full is dropped here, before it is announced or written to the
    // album.
    if (!m_rules.append(image))
        return;
    m_hooks.changed();
    saveToAlbum(photo, image);
}

// The album address is taken only once the library finds the saved photo there.
void FormPictureSources::saveToAlbum(const QImage &photo, const std::weak_ptr<pf::Coding> &picture)
{
    pf::PhotoLibrary::writeImageToSavedPhotosAlbum(photo, this, [this, picture](const QUrl &url, const auto &error) {
        if (error || !url.isValid())
            return;
        pf::PhotoLibrary::assetForURL(url, this, [picture, url](const std::shared_ptr<const pf::PhotoAsset> &asset) {
            // Both library steps answer through callbacks, and the picture may be deleted in the
            // meantime. The weak reference does not keep it alive, and lock() then gives null.
            const auto draft = std::dynamic_pointer_cast<JurvanDraftImage>(picture.lock());
            if (draft && asset)
                draft->setAssetURL(url);
        });
    });
}

// Cancelling leaves the list as it was, so no change is announced.
void FormPictureSources::imagePickerControllerDidCancel(pf::ImagePickerController *picker)
{
    if (picker)
        picker->dismissViewController(true);
}

void FormPictureSources::imagePickerViewControllerDidSelectWithImages(JurvanMultiImagePickerViewController *picker,
                                                                      const QList<pf::CodingPtr> &images)
{
    // The list must be replaced before the hook runs, since the form lays itself out from it.
    m_rules.takeChoice(images);
    m_hooks.changed();
    if (picker)
        picker->dismissViewController(true);
}

void FormPictureSources::takeCroppedSquare(const QImage &square)
{
    if (m_picker)
        m_picker->dismissViewController(false);
    // Forgotten once closed, so that a later square cannot dismiss the picker of an earlier pick.
    m_picker = nullptr;
    m_hooks.takeSquare(square);
}
