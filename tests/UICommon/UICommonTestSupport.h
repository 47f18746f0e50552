#pragma once

#include "Core/Config/MainBundle.h"
#include "Platform/UI/Images/ImageCatalog.h"

namespace uicommontest {

// The widgets' named images come from the shipped resources folder of the source tree.
inline void useShippedResources()
{
    MainBundle::setResourceFolder(QStringLiteral(PORTAL_RESOURCES_DIR));
    pf::ImageCatalog::shared().setSearchFolders({QStringLiteral(PORTAL_RESOURCES_DIR)});
}

} // namespace uicommontest
