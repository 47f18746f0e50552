#pragma once

#include "ViewControllers/FrameTestSupport.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Application/WelmAppClientContext.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanVendor.h"
#include "Platform/UI/ViewRenderer.h"
#include "Vendors/WeChat/WXApi.h"
#include "Vendors/WeChat/WXApiStandIn.h"
#include "support/TempDataRoot.h"

#include <QCoreApplication>
#include <QDir>

namespace sharetest {

// The share screens' world: a fresh data root, app "12" in the blue theme, a shown window whose
// root view the panels cover, and WeChat and the vendors as each test sets them.
class ShareTest : public frametest::FrameTest
{
protected:
    ShareTest()
    {
        JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
        WelmAppInfoManager::defaultManager().setAppId(QStringLiteral("12"));
        WelmClientContext::install(std::make_shared<WelmAppClientContext>());
        m_root = std::make_unique<pf::ViewController>();
        showRoot(m_root.get());
        setWechat(false);
        setVendors({});
    }
    ~ShareTest() override
    {
        setWechat(false);
        JurvanSDLibraryAccount::saveVendors(std::nullopt);
        window().setRootViewController(nullptr);
        pf::UserDefaults::standardUserDefaults().waitForPendingSaves();
    }

    pf::View *screen() const { return m_root->view(); }

    static void setWechat(bool usable)
    {
        JurvanAppStatus::sharedInstance().isWXAvailable = usable;
        if (auto standIn = std::dynamic_pointer_cast<WXApiStandIn>(WXApi::library()))
            standIn->setInstalled(usable);
    }
    // Vendors listed by the server, each bound unless its id is in `unbound`.
    static void setVendors(const QStringList &ids, const QStringList &unbound = {})
    {
        JurvanSDLibraryAccount::VendorList vendors;
        for (const QString &id : ids) {
            auto vendor = std::make_shared<JurvanVendor>();
            vendor->vendorId = id;
            vendor->binded = !unbound.contains(id);
            vendors << vendor;
        }
        JurvanSDLibraryAccount::saveVendors(vendors);
    }
    // Draws the window into build/tests/screenshots/<name> for people to look at.
    void shoot(const QString &name)
    {
        uitest::settle();
        const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots"));
        QDir().mkpath(folder);
        const QString path = QDir(folder).filePath(name);
        ASSERT_TRUE(pf::ViewRenderer::writePng(&window(), path));
        EXPECT_EQ(QImage(path).size(), QSize(640, 1136));
    }

private:
    TempDataRoot m_dataRoot;
    std::unique_ptr<pf::ViewController> m_root;
};

} // namespace sharetest
