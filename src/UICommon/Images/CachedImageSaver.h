#pragma once

#include "Platform/UI/Images/SavedPhotosAlbum.h"

#include <QString>

#include <functional>

namespace pf {
class View;
} // namespace pf

// "Save picture" of the picture pages: the cached copy of a server image goes into the
// saved-photos album, read and written off the GUI thread. Success shows "图片保存成功" for two
// seconds over the view; a picture not cached yet, or a failure of the album, shows nothing.
class CachedImageSaver
{
public:
    static inline const QString SavedText = QStringLiteral("图片保存成功");
    using Done = std::function<void(pf::SavedPhotosAlbum::Result result)>;

    CachedImageSaver() = delete;

    // The view guards the answer: nothing shows once it is gone.
    static void saveImageId(const QString &imageId, pf::View *toastView, Done done = {});
};
