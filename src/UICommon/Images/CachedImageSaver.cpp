#include "UICommon/Images/CachedImageSaver.h"

#include "Core/Utilities/ImageCacheAccess.h"
#include "Platform/Foundation/BackgroundQueue.h"
#include "Platform/UI/View.h"
#include "UIUtils/JVSDUtilitiesToast.h"

#include <QPointer>

void CachedImageSaver::saveImageId(const QString &imageId, pf::View *toastView, Done done)
{
    if (imageId.isEmpty())
        return;
    QStringList paths;
    for (const QUrl &url : ImageCacheAccess::cachedURLCandidates(imageId))
        paths.append(ImageCacheAccess::imagePathWithURL(url));
    QPointer<pf::View> view(toastView);
    pf::BackgroundQueue::run([paths] { return pf::SavedPhotosAlbum::saveFirstImageFile(paths); }, toastView,
                             [view, done](pf::SavedPhotosAlbum::Result result) {
                                 if (result == pf::SavedPhotosAlbum::Result::Saved && view)
                                     JVSDUtilitiesToast::showToastInView(view, SavedText, 2.0f,
                                                                         JVSDUtilitiesToast::kGravityCenter);
                                 if (done)
                                     done(result);
                             });
}
