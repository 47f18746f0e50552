#include "Core/Model/Support/DraftFolder.h"

#include "Core/Model/Support/ImageFitting.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/Foundation/ArchiveWriteQueue.h"
#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Foundation/AtomicWriteBatch.h"
#include "Platform/Foundation/CheckedFileName.h"
#include "Platform/Foundation/Digest.h"

#include <QBuffer>
#include <QDir>

namespace {

constexpr qreal draftImageWidth = 640;

pf::AtomicWriteBatch &writeBatch()
{
    // Never destroyed: saves on other threads may still run while the process exits.
    static auto *const batch = new pf::AtomicWriteBatch;
    return *batch;
}

} // namespace

// The first use of the folder in a process clears what writes killed before their end left.
QString DraftFolder::path()
{
    const QString folder = QDir(pf::AppFolders::documentsPath()).filePath(QStringLiteral("Draft"));
    pf::ArchiveWriteQueue::removeStaleTemporaries(folder);
    return folder;
}

QString DraftFolder::readyPath()
{
    const QString folder = path();
    QDir().mkpath(folder);
    return folder;
}

QString DraftFolder::imageNameForKey(const QString &key)
{
    return pf::Digest::md5Hex(key);
}

void DraftFolder::willSaveImage()
{
    writeBatch().join();
}

DraftFolder::Encoded DraftFolder::encoded(const QImage &image, const QUrl &assetURL)
{
    if (assetURL.isEmpty() || image.isNull())
        return {};
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!ImageFitting::fitToMaxWidth(draftImageWidth, image).save(&buffer, "JPEG", 100) || jpeg.isEmpty())
        return {};
    return {imageNameForKey(assetURL.toString(QUrl::FullyEncoded)), jpeg};
}

QString DraftFolder::saveImage(const QImage &image, const QUrl &assetURL)
{
    const Encoded picture = encoded(image, assetURL);
    if (picture.name.isNull() || !pf::AtomicFile::write(QDir(readyPath()).filePath(picture.name), picture.jpeg))
        return {};
    return picture.name;
}

void DraftFolder::saveImage(const QImage &image, const QUrl &assetURL, std::function<void(const QString &name)> saved)
{
    const Encoded picture = encoded(image, assetURL);
    writeBatch().write(picture.name.isNull() ? QString() : QDir(readyPath()).filePath(picture.name), picture.jpeg,
                       [name = picture.name, saved = std::move(saved)](bool written) { saved(written ? name : QString()); });
}

QImage DraftFolder::imageWithLocalName(const QString &name)
{
    const QString file = pf::CheckedFileName::pathIn(path(), name);
    return file.isNull() ? QImage() : QImage(file);
}
