#pragma once

#include "Core/Config/MainBundle.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Images/Image.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "support/QtPrinters.h"
#include "support/ResourceFolder.h"

#include <QColor>
#include <QPointF>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

namespace uiutilstest {

// The pixel under a point of the image (upright, in points).
inline QColor colorAt(const pf::Image &image, const QPointF &point)
{
    const QImage upright = image.uprightBitmap();
    return upright.pixelColor(int(point.x() * image.scale()), int(point.y() * image.scale()));
}

// Channels within the tolerance (lossy files, anti-aliased edges).
inline bool isNear(const QColor &a, const QColor &b, int tolerance = 8)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

} // namespace uiutilstest

// The application's shipped resources as the resource folder and image folder of the test.
class ShippedResourcesTest : public ::testing::Test
{
protected:
    ShippedResourcesTest()
        : m_previousResources(MainBundle::resourceFolder()),
          m_previousFolders(pf::ImageCatalog::shared().searchFolders())
    {
        MainBundle::setResourceFolder(testsupport::resourcesFolder());
        pf::ImageCatalog::shared().setSearchFolders({testsupport::resourcesFolder()});
        JurvanSDSkinManager::sharedInstance().setTheme(JurvanSDSkinManager::FallbackTheme);
    }
    ~ShippedResourcesTest() override
    {
        MainBundle::setResourceFolder(m_previousResources);
        pf::ImageCatalog::shared().setSearchFolders(m_previousFolders);
    }

private:
    QString m_previousResources;
    QStringList m_previousFolders;
};
