#pragma once

#include "Core/Config/JurvanAppDelegateServices.h"
#include "Core/Config/MainBundle.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Window.h"
#include "Platform/UI/UiTestSupport.h"
#include "support/WaitUntil.h"

#include <QPointer>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace frametest {

// The delegate's services of a test: the test's window and, when set, a tab-bar root.
class TestDelegateServices : public JurvanAppDelegateServices
{
public:
    explicit TestDelegateServices(pf::Window *window) : m_window(window) {}

    std::shared_ptr<SinaWeibo> sinaweibo() override { return nullptr; }
    void removeSSOSinaAuthData() override {}
    void resetSinaSSOObject() override {}
    pf::Window *window() override { return m_window; }
    pf::ViewController *rootTabBarController() override { return m_tabBarController; }

    QPointer<pf::ViewController> m_tabBarController;

private:
    QPointer<pf::Window> m_window;
};

// A shown window whose root stack is the delegate's root navigation controller, with the
// shipped resources and the grey theme; everything is put back afterwards.
class FrameTest : public ::testing::Test
{
protected:
    FrameTest()
        : m_previousResources(MainBundle::resourceFolder()),
          m_previousFolders(pf::ImageCatalog::shared().searchFolders())
    {
        MainBundle::setResourceFolder(QStringLiteral(PORTAL_RESOURCES_DIR));
        pf::ImageCatalog::shared().setSearchFolders({QStringLiteral(PORTAL_RESOURCES_DIR)});
        JurvanSDSkinManager::sharedInstance().setTheme(JurvanSDSkinManager::FallbackTheme);
        m_window = std::make_unique<pf::Window>();
        m_services = std::make_shared<TestDelegateServices>(m_window.get());
        JurvanAppDelegateServices::install(m_services);
    }
    ~FrameTest() override
    {
        JurvanAppDelegateServices::install(nullptr);
        m_window.reset();
        uitest::settle();
        MainBundle::setResourceFolder(m_previousResources);
        pf::ImageCatalog::shared().setSearchFolders(m_previousFolders);
    }

    void showRoot(pf::ViewController *root)
    {
        m_window->setRootViewController(root);
        uitest::show(*m_window);
    }

    pf::Window &window() { return *m_window; }
    std::shared_ptr<TestDelegateServices> services() { return m_services; }

private:
    QString m_previousResources;
    QStringList m_previousFolders;
    std::unique_ptr<pf::Window> m_window;
    std::shared_ptr<TestDelegateServices> m_services;
};

} // namespace frametest
