#pragma once

#include "Core/Config/CountsInfoStore.h"
#include "Core/Config/JurvanAppDelegateServices.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/JurvanNotificationCenter.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Core/Config/MainBundle.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Window.h"
#include "Platform/UI/UiTestSupport.h"
#include "support/WaitUntil.h"
#include "support/ResourceFolder.h"

#include <QJsonObject>
#include <QPointer>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace frametest {

// The delegate's services of a test: the test's window (and the tab-bar root a test records).
class TestDelegateServices : public JurvanAppDelegateServices
{
public:
    explicit TestDelegateServices(pf::Window *window) : m_window(window) {}

    std::shared_ptr<SinaWeibo> sinaweibo() override { return nullptr; }
    void removeSSOSinaAuthData() override {}
    void resetSinaSSOObject() override {}
    pf::Window *window() override { return m_window; }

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
        MainBundle::setResourceFolder(testsupport::resourcesFolder());
        pf::ImageCatalog::shared().setSearchFolders({testsupport::resourcesFolder()});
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
        // The columns, drafts and lists a screen loaded would otherwise shape the next test's screens.
        JurvanAppStatus::sharedInstance().clearStatus();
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

// The new-content counts of app "12": the user has seen `seen` items of each column, and the
// server now counts `now`; so each column has now - seen new ones.
inline void setColumnCounts(const QMap<QString, QPair<int, int>> &seenAndNow)
{
    WelmAppInfoManager::defaultManager().setAppId(QStringLiteral("12"));
    auto &defaults = pf::UserDefaults::standardUserDefaults();
    defaults.removeObjectForKey(QStringLiteral("USER_COUNTS_INFO_BASE_KEY(null)_12"));
    defaults.removeObjectForKey(QStringLiteral("USER_COUNTS_INFO_LATEST_KEY(null)_12"));
    // The copies are kept per user: an earlier test's user may have read a column since.
    CountsInfoStore::write(QJsonObject(), CountsInfoStore::BaseKeyPrefix);
    CountsInfoStore::write(QJsonObject(), CountsInfoStore::LatestKeyPrefix);
    pf::NotificationCenter::defaultCenter().post(PortalAppDidChangeAppIDNotification);
    auto reply = [&seenAndNow](bool latest) {
        QJsonObject last, time, count;
        for (auto it = seenAndNow.cbegin(); it != seenAndNow.cend(); ++it) {
            const int value = latest ? it.value().second : it.value().first;
            last.insert(it.key(), 13000 + value);
            time.insert(it.key(), 1717000000 + value);
            count.insert(it.key(), value);
        }
        // The notices pseudo column is new while the latest reply has notices.
        const auto notices = seenAndNow.value(JurvanNotificationCenter::ContribNoticesClipId);
        const QJsonObject contrib = latest && notices.second > notices.first
            ? QJsonObject{{"comment", notices.second - notices.first}}
            : QJsonObject();
        return QJsonObject{{"code", 0}, {"user", QJsonObject{{"messages", 0}, {"comments", 0}, {"msg", 0}}},
                           {"last", last}, {"time", time}, {"count", count}, {"contrib", contrib},
                           {"tasks", QJsonObject()}};
    };
    JurvanNotificationCenter::defaultCenter().disposeCountsInfo(reply(false));
    JurvanNotificationCenter::defaultCenter().disposeCountsInfo(reply(true));
}

} // namespace frametest
