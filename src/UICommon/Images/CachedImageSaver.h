#pragma once

#include <QString>

#include <functional>

namespace pf {
class View;
} // namespace pf

// "Save picture" of the picture pages: the cached copy of a server image goes into the
// saved-photos album of the device's photo library (as PNG, so nothing of it is lost), read and
// written off the GUI thread. Success shows "图片保存成功" for two
// seconds over the view; a picture not cached yet, or a failure of the album, shows nothing.
class CachedImageSaver
{
public:
    static inline const QString SavedText = QStringLiteral("图片保存成功");
    enum class Result { Saved, NothingToSave, Failed };
    using Done = std::function<void(Result result)>;

    CachedImageSaver() = delete;

    // The view guards the answer: nothing shows once it is gone.
    static void saveImageId(const QString &imageId, pf::View *toastView, Done done = {});
};
