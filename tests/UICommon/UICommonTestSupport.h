#pragma once

#include "Core/Config/MainBundle.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/AnimationDriver.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/UiTestSupport.h"
#include "support/QtPrinters.h"
#include "support/ResourceFolder.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QRectF>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>

namespace uicommontest {

// The widgets' named images come from the shipped resources folder of the source tree.
inline void useShippedResources()
{
    MainBundle::setResourceFolder(testsupport::resourcesFolder());
    pf::ImageCatalog::shared().setSearchFolders({testsupport::resourcesFolder()});
}

// The current skin's colour for a key ("a", "l" …).
inline QColor skin(const QString &key)
{
    return JurvanSDSkinManager::sharedInstance().getSkinColor(key);
}

} // namespace uicommontest

// The application's shipped resources (pictures, skins, emoticon sets) for the fixture's life,
// with the blue theme, and animations that end as they start.
class ShippedResourcesTest : public ::testing::Test
{
protected:
    ShippedResourcesTest()
        : m_previousResources(MainBundle::resourceFolder()),
          m_previousFolders(pf::ImageCatalog::shared().searchFolders())
    {
        uicommontest::useShippedResources();
        JurvanSDSkinManager::sharedInstance().setTheme(JurvanSDSkinManager::NilTheme);
        pf::AnimationDriver::setCompletesImmediately(true);
    }
    ~ShippedResourcesTest() override
    {
        pf::AnimationDriver::setCompletesImmediately(false);
        MainBundle::setResourceFolder(m_previousResources);
        pf::ImageCatalog::shared().setSearchFolders(m_previousFolders);
    }

    static QColor skin(const char *key) { return JurvanSDSkinManager::sharedInstance().getSkinColor(QLatin1String(key)); }

private:
    QString m_previousResources;
    QStringList m_previousFolders;
};
