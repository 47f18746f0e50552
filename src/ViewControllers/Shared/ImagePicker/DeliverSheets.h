#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace pf {
class View;
} // namespace pf

// The post editors' two sheets. Leaving with edits: "删除草稿" drops them, "保存草稿" keeps
// a draft. Adding a picture: "拍照" or "相册中选取". "取消" does nothing; nothing runs once the
// owner is gone.
class DeliverSheets
{
public:
    static inline const QString DeleteDraftTitle = QStringLiteral("删除草稿");
    static inline const QString SaveDraftTitle = QStringLiteral("保存草稿");
    static inline const QString CameraTitle = QStringLiteral("拍照");
    static inline const QString AlbumTitle = QStringLiteral("相册中选取");
    // The leave sheet's tag, by which the editors' tests find it.
    static constexpr int kLeaveSheetTag = 1;

    using Action = std::function<void()>;

    DeliverSheets() = delete;

    static void showLeave(pf::View *inView, const QObject *owner, Action discard, Action save);
    static void showImageSource(pf::View *inView, const QObject *owner, Action camera, Action album);
};
