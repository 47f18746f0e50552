#pragma once

#include "Platform/Foundation/ContextGuard.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

namespace pf {

// The device's photo library: a folder of picture files (a setting; "Media/DCIM" under the data
// root unless set), the photos newest first. Pictures are read and decoded on the thread pool,
// never on the GUI thread, and never larger than asked. GUI thread for the setting.
class PhotoLibrary
{
public:
    using Completion = std::function<void(const QImage &picture)>;

    static inline const QString FolderSettingKey = QStringLiteral("PhotoLibraryFolder");

    PhotoLibrary() = delete;

    static QString folder();
    // An empty path puts the default back.
    static void setFolder(const QString &path);

    // The photo files (JPEG and PNG), newest first; the same time sorts by name.
    static QStringList photos();
    // The picture upright (its EXIF orientation applied), scaled down so that neither side
    // passes maxSide pixels (0: as stored); a null picture when the file does not decode.
    static QImage readPicture(const QString &path, int maxSide);
    // readPicture on the thread pool; the completion on the main queue, dropped when the context
    // is gone.
    static void loadPicture(const QString &path, int maxSide, ContextGuard context, Completion completion);
};

} // namespace pf
