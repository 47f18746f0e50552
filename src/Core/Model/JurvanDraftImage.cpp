/*
 * Turns a picked picture into a scaled copy saved in the draft folder, and brings it back from an
 * archive. withCameraImage, withImageFile, setAssetURL and restorePictureFromAssetFile lead into
 * prepareInBackground, which scales in one background step, writes the file in a second and hands
 * the result to publish on the GUI thread. Until publish has run, showImage answers the picked
 * picture if one is held. The background steps work on captured copies and leave the object's
 * members alone.
 */
#include "Core/Model/JurvanDraftImage.h"

#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QUuid>

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/Support/DraftFolder.h"
#include "Core/Model/Support/ImageFitting.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/BackgroundQueue.h"
#include "Platform/Foundation/CheckedFileName.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Images/ImageDecoder.h"
#include "Platform/UI/Images/KeptPictures.h"
#include "Platform/UI/Screen.h"

PF_REGISTER_CODING(JurvanDraftImage)

namespace {

constexpr qreal preparedWidth = 640;

QString assetPath(const QUrl &url)
{
    // Keeps only the path, so addresses that differ just in their query or host compare equal in
    // operator==.
    return url.isEmpty() ? QString() : url.path();
}

// The picture of a file turned upright and, like the photo library's full-screen picture, no
// larger than the screen; a large photo is scaled while it is read, never decoded whole.
QImage fullScreenPictureOfFile(const QString &path)
{
    return pf::ImageDecoder::decodeFileFitting(path, pf::Screen::main().pixelSize());
}

} // namespace

std::shared_ptr<JurvanDraftImage> JurvanDraftImage::withOriginImage(const QImage &image)
{
    auto draftImage = std::make_shared<JurvanDraftImage>();
    draftImage->originImage = image;
    return draftImage;
}

std::shared_ptr<JurvanDraftImage> JurvanDraftImage::withCameraImage(const QImage &photo)
{
    auto draftImage = withOriginImage(photo);
    // This key only names the draft file and is not stored as the asset address. The random part
    // keeps two photos from sharing one file.
    const QUrl key(QStringLiteral("camera-photo:") + QUuid::createUuid().toString(QUuid::WithoutBraces));
    draftImage->prepareInBackground([photo, key] {
        return Picture{ImageFitting::fitToMaxWidth(preparedWidth, photo), key};
    });
    return draftImage;
}

std::shared_ptr<JurvanDraftImage> JurvanDraftImage::withImageFile(const QString &path, const QImage &thumbnail)
{
    // canRead checks that the format is recognised without decoding the pixels, so a file damaged
    // further in can still pass.
    if (path.isEmpty() || !QImageReader(path).canRead())
        return nullptr;
    auto draftImage = std::make_shared<JurvanDraftImage>();
    draftImage->originImage = thumbnail;
    // Must be set before prepareFromFile, which captures it as the key for the file name. The
    // absolute path keeps the archived address independent of the working directory.
    draftImage->m_assetURL = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    draftImage->prepareFromFile(path);
    return draftImage;
}

void JurvanDraftImage::prepareFromFile(const QString &path)
{
    prepareInBackground([path, address = m_assetURL] {
        return Picture{pf::KeptPictures::keep(fullScreenPictureOfFile(path)), address};
    });
}

bool JurvanDraftImage::restorePictureFromAssetFile()
{
    if (!imageId.isEmpty() || m_preparing || !originImage.isNull() || !m_assetURL.isLocalFile())
        return false;
    // A stored name is not enough: the file behind it must also be readable, or the picture is
    // prepared again.
    if (!m_localImagePath.isNull()
        && QImageReader(pf::CheckedFileName::pathIn(DraftFolder::path(), m_localImagePath)).canRead())
        return false;
    const QString path = m_assetURL.toLocalFile();
    if (!QImageReader(path).canRead())
        return false;
    prepareFromFile(path);
    return true;
}

bool JurvanDraftImage::isDraftImageName(const QString &name)
{
    static const QRegularExpression md5Hex(QStringLiteral("^[0-9a-f]{32}$"));
    return md5Hex.match(name).hasMatch();
}

void JurvanDraftImage::setAssetURL(const QUrl &url)
{
    m_assetURL = url;
    // Once publish has released originImage, a new address is merely stored and the saved file
    // keeps its old name.
    if (url.isEmpty() || originImage.isNull())
        return;
    prepareInBackground([picture = originImage, url] {
        return Picture{ImageFitting::fitToMaxWidth(preparedWidth, picture), url};
    });
}

// The file is written even when the draft image is gone by then; only the publishing needs it.
// It is saved in a step of its own behind the pictures still waiting to be decoded: with several
// photos picked, the last one's decoding need not wait for the others' encoding and syncs.
void JurvanDraftImage::prepareInBackground(Preparation preparation)
{
    // Numbers the preparations so that a late result can be told apart: if a second call makes
    // this 2, the first one's result arrives with 1 and publish drops it.
    const quint64 generation = ++m_generation;
    m_preparing = true;
    // The weak pointer keeps background work from extending the object's life. It is locked only
    // on the GUI thread, and is empty if no shared pointer owns the object, in which case nothing
    // gets published.
    pf::BackgroundQueue::run([self = weak_from_this(), generation, preparation = std::move(preparation)] {
        Picture picture = preparation();
        pf::BackgroundQueue::runBehind([self, generation, picture = std::move(picture)] {
            const QString localName = DraftFolder::saveImage(picture.image, picture.fileKey);
            pf::MainQueue::post([self, generation, picture, localName] {
                if (const auto draftImage = self.lock())
                    draftImage->publish(generation, picture.image, localName);
            });
        });
    });
}

// A later address or pick replaces an earlier one still on its way.
void JurvanDraftImage::publish(quint64 generation, const QImage &image, const QString &localName)
{
    if (generation != m_generation)
        return;
    m_image = image;
    setLocalImagePath(localName);
    originImage = QImage();
    m_preparing = false;
    // Posted last, so observers find the new picture and name in place and isPreparing already
    // false.
    pf::NotificationCenter::defaultCenter().post(DidPrepareNotification, QVariant::fromValue(pf::CodingPtr(shared_from_this())));
}

bool JurvanDraftImage::setLocalImagePath(const QString &name)
{
    // Null is let through and clears the name; an empty but non-null string is refused, and a
    // refusal keeps the previous name.
    if (!name.isNull() && !isDraftImageName(name))
        return false;
    m_localImagePath = name;
    return true;
}

const QImage &JurvanDraftImage::image() const
{
    // Loads at most once per successful read, since m_image then stays set. The returned reference
    // is to that member, which publish overwrites, so copy the image if it has to outlast a later
    // preparation.
    if (m_image.isNull() && !m_localImagePath.isNull())
        m_image = DraftFolder::imageWithLocalName(m_localImagePath);
    return m_image;
}

QImage JurvanDraftImage::showImage() const
{
    return originImage.isNull() ? image() : originImage;
}

bool JurvanDraftImage::operator==(const JurvanDraftImage &other) const
{
    using U = JVSDUtilities;
    return this == &other
        || (U::isString(imageId, other.imageId) && U::isString(m_localImagePath, other.m_localImagePath)
            && U::isString(assetPath(m_assetURL), assetPath(other.m_assetURL)));
}

const ArchiveKeys<JurvanDraftImage> &JurvanDraftImage::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanDraftImage>;
    // Neither picture is archived, only the file name, image id and address; after decoding,
    // image() reads the file on demand. The name goes through the setter so that a malformed
    // stored value is refused.
    static const Keys keys{
        Keys::accessed<ArchiveValue::String>(
            QStringLiteral("localImagePath"), [](const JurvanDraftImage &image) { return image.m_localImagePath; },
            [](JurvanDraftImage &image, const QString &name) { image.setLocalImagePath(name); }),
        Keys::string(QStringLiteral("imageId"), &JurvanDraftImage::imageId),
        Keys::accessed<ArchiveValue::String>(
            QStringLiteral("assetURL"),
            [](const JurvanDraftImage &image) {
                return image.m_assetURL.isEmpty() ? QString() : image.m_assetURL.toString();
            },
            [](JurvanDraftImage &image, const QString &asset) {
                // Mirrors the encoder, which writes an empty address as a null string.
                image.m_assetURL = asset.isNull() ? QUrl() : QUrl(asset);
            }),
    };
    return keys;
}

void JurvanDraftImage::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanDraftImage::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
