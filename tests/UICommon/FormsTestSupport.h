#pragma once

#include "Core/Config/MainBundle.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/AnimationDriver.h"
#include "Platform/UI/Controls/EditingTestSupport.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "support/QtPrinters.h"
#include "support/ResourceFolder.h"

#include <QColor>
#include <QRectF>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>

namespace formstest {

inline QColor skin(const char *key)
{
    return JurvanSDSkinManager::sharedInstance().getSkinColor(QString::fromLatin1(key));
}

} // namespace formstest

// The shipped resources (skin colours, icons) and animations that end as they start, for the
// test's life.
class FormsTest : public ::testing::Test
{
protected:
    FormsTest()
        : m_previousResources(MainBundle::resourceFolder()),
          m_previousFolders(pf::ImageCatalog::shared().searchFolders())
    {
        MainBundle::setResourceFolder(testsupport::resourcesFolder());
        pf::ImageCatalog::shared().setSearchFolders({testsupport::resourcesFolder()});
        JurvanSDSkinManager::sharedInstance().setTheme(JurvanSDSkinManager::FallbackTheme);
        pf::AnimationDriver::setCompletesImmediately(true);
    }
    ~FormsTest() override
    {
        // A keyboard still going down would lower the bars of the next test's screen.
        finishEditing();
        pf::AnimationDriver::setCompletesImmediately(false);
        MainBundle::setResourceFolder(m_previousResources);
        pf::ImageCatalog::shared().setSearchFolders(m_previousFolders);
    }

private:
    QString m_previousResources;
    QStringList m_previousFolders;
};
