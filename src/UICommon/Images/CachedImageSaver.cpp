#include "UICommon/Images/CachedImageSaver.h"

#include "Core/Utilities/ImageCacheAccess.h"
#include "Platform/Device/PhotoLibrary.h"
#include "Platform/Foundation/BackgroundQueue.h"
#include "Platform/UI/View.h"
#include "UIUtils/JVSDUtilitiesToast.h"

#include <QFileInfo>
#include <QImage>
#include <QPointer>

namespace {

// The picture of the first cached copy that exists and decodes, into the photo library.
CachedImageSaver::Result saveFirstImageFile(const QStringList &candidatePaths)
{
    for (const QString &path : candidatePaths) {
        if (!QFileInfo::exists(path))
            continue;
        const QImage image(path);
        if (image.isNull())
            continue;
        const bool saved = !pf::PhotoLibrary::addToSavedPhotos(image, pf::PhotoLibrary::PhotoFormat::Png).isEmpty();
        return saved ? CachedImageSaver::Result::Saved : CachedImageSaver::Result::Failed;
    }
    return CachedImageSaver::Result::NothingToSave;
}

} // namespace

void CachedImageSaver::saveImageId(const QString &imageId, pf::View *toastView, Done done)
{
    if (imageId.isEmpty())
        return;
    QStringList paths;
    for (const QUrl &url : ImageCacheAccess::cachedURLCandidates(imageId))
        paths.append(ImageCacheAccess::imagePathWithURL(url));
    QPointer<pf::View> view(toastView);
    pf::BackgroundQueue::run([paths] { return saveFirstImageFile(paths); }, toastView, [view, done](Result result) {
        if (result == Result::Saved && view)
            JVSDUtilitiesToast::showToastInView(view, SavedText, 2.0f, JVSDUtilitiesToast::kGravityCenter);
        if (done)
            done(result);
    });
}
