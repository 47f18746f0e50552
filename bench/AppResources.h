#pragma once

// The app's resources folder (skin colours, images), found as the app finds it, so our views
// draw in a benchmark what they draw in the app: without it every skin colour is transparent and
// a row draws no text while its baseline draws all of it.

#include "Core/Config/MainBundle.h"
#include "Platform/UI/Images/ImageCatalog.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace bench {

inline void useAppResources()
{
    const QString folder = QDir(QStringLiteral(PORTAL_RESOURCES_DIR)).absolutePath();
    if (!QFileInfo(QDir(folder).filePath(QStringLiteral("WelmAppInfo.plist"))).isFile()) {
        std::fprintf(stderr, "no app resources in %s\n", qPrintable(folder));
        std::exit(2);
    }
    MainBundle::setResourceFolder(folder);
    pf::ImageCatalog::shared().setSearchFolders({folder});
}

} // namespace bench
