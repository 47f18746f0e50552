#include "Platform/Devices/PhotoLibrary.h"

#include "Platform/Devices/FolderPhotoLibrary.h"
#include "Platform/Foundation/BackgroundQueue.h"
#include "Platform/UI/Images/ImageDecoder.h"
#include "Platform/UI/Screen.h"

#include <QMutex>
#include <QMutexLocker>

namespace pf {

namespace {

QMutex libraryMutex;
std::shared_ptr<PhotoLibrary> installedLibrary;

} // namespace

std::shared_ptr<PhotoLibrary> PhotoLibrary::defaultLibrary()
{
    QMutexLocker lock(&libraryMutex);
    if (!installedLibrary)
        installedLibrary = std::make_shared<FolderPhotoLibrary>(FolderPhotoLibrary::configuredFolder());
    return installedLibrary;
}

void PhotoLibrary::setDefaultLibrary(std::shared_ptr<PhotoLibrary> library)
{
    QMutexLocker lock(&libraryMutex);
    installedLibrary = std::move(library);
}

void PhotoLibrary::thumbnail(const std::shared_ptr<const PhotoAsset> &asset, const QSizeF &points,
                             ContextGuard context, ImageCompletion completion) const
{
    if (!asset) {
        MainQueue::post(std::move(context), [completion = std::move(completion)] { completion(Image()); });
        return;
    }
    const ImageDecoder::Target target{points, Screen::main().scale()};
    BackgroundQueue::run([path = asset->filePath(), target] { return ImageDecoder::decodeFile(path, target); },
                         std::move(context), std::move(completion));
}

} // namespace pf
