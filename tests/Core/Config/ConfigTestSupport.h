#pragma once

#include "Core/Config/BuildSettings.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/MainBundle.h"
#include "Core/Application/WelmAppClientContext.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Platform/Foundation/ArchiveWriteQueue.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/Foundation/PropertyList.h"
#include "support/TempDataRoot.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QVariantMap>

// A temporary data root and resource folder for one test; a single-app build unless the test
// sets a portal id.
class ConfigTest : public ::testing::Test
{
protected:
    ConfigTest() : m_previousResources(MainBundle::resourceFolder())
    {
        MainBundle::setResourceFolder(m_resources.path());
    }
    ~ConfigTest() override
    {
        MainBundle::setResourceFolder(m_previousResources);
        BuildSettings::setPortalId(QString());
    }

    void writeResource(const QString &name, const QVariantMap &values)
    {
        ASSERT_TRUE(pf::PropertyList::writeXmlFile(values, QDir(m_resources.path()).filePath(name + ".plist")));
    }
    static QVariantMap readPlist(const QString &path) { return pf::PropertyList::readFile(path).toMap(); }
    static void writeBytes(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QJsonObject json(const char *text) { return QJsonDocument::fromJson(text).object(); }

    TempDataRoot m_root;
    QTemporaryDir m_resources;

private:
    QString m_previousResources;
};

// The state of one application (id "12") in a temporary data root, read by the request road
// through the application's client context; the clock, the login type and the navigation style
// are restored, queued writes finished and the app's status emptied before the root goes.
class AppStateTest : public ConfigTest
{
protected:
    static inline const QString AppId = QStringLiteral("12");

    AppStateTest()
        : m_previousContext(WelmClientContext::current()),
          m_previousLoginType(WelmAppInfoManager::defaultManager().loginType()),
          m_previousNaviStyle(WelmAppInfoManager::defaultManager().naviStyle())
    {
        WelmAppInfoManager::defaultManager().setAppId(AppId);
        WelmClientContext::install(std::make_shared<WelmAppClientContext>());
    }
    ~AppStateTest() override
    {
        settle();
        pf::Clock::useSystemTime();
        WelmClientContext::install(m_previousContext);
        WelmAppInfoManager::defaultManager().settings().loginType = m_previousLoginType;
        WelmAppInfoManager::defaultManager().setNaviStyle(m_previousNaviStyle);
        JurvanAppStatus::sharedInstance().clearStatus();
    }

    static void settle()
    {
        pf::ArchiveWriteQueue::waitForDone();
        pf::UserDefaults::standardUserDefaults().waitForPendingSaves();
    }
    static pf::UserDefaults &defaults() { return pf::UserDefaults::standardUserDefaults(); }

private:
    std::shared_ptr<WelmClientContext> m_previousContext;
    // A member login makes every reply judge the VIP header, which later tests do not expect.
    qint32 m_previousLoginType;
    // Another style places the columns elsewhere or nowhere: later tests would announce no columns.
    qint32 m_previousNaviStyle;
};
