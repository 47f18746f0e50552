#pragma once

#include "Core/API/ApiTestSupport.h"
#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/Config/WeiboStatusNotice.h"
#include "Core/Config/WelmAppHostInfo.h"
#include "Core/Config/ConfigTestSupport.h"
#include "Core/Config/SecretStore.h"
#include "Core/CoreTestSupport.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "support/LocalServer.h"
#include "support/WaitUntil.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <map>

// Request parameters by name, as a test expects them.
using Params = std::map<QString, QString>;

// One application's state in a temporary data root, its requests going to a local sample
// server that is both the API host and the main host of the host table.
class AccountCallsTest : public AppStateTest
{
protected:
    explicit AccountCallsTest(const QString &dataFolder = LocalServer::bundledData()) : server(dataFolder)
    {
        JurvanHttpClient::setAPIHost(server.host());
        WelmAppHostInfo::info().setMainHost(server.host());
    }
    ~AccountCallsTest() override
    {
        JurvanHttpClient::sharedClient().clearConnectionCache();
        SecretStore::shared().waitForPendingSaves();
    }

    sample::RecordedRequest lastTo(const QString &path) { return apitest::lastTo(server, path); }

    // Every parameter the request carried (query, form body and multipart text fields).
    static Params paramsOf(const sample::RecordedRequest &request)
    {
        Params params;
        for (const auto &[name, value] : apitest::sentFields(request))
            params[name] = value;
        return params;
    }

    // Signs in through the sample server as the login screen does: the account's user and token.
    void signIn(const QString &userName)
    {
        apitest::Completion login;
        JurvanSDLibrary::loginWithUserName(userName, QStringLiteral("yunxi123"), login.block());
        ASSERT_TRUE(login.waitForCall());
        ASSERT_FALSE(login.error);
        JurvanSDLibrary::setUser(JurvanUser::fromDictionary(login.reply[QStringLiteral("user")]),
                                 login.reply[QStringLiteral("token")].toString());
        server.requests().clear();
    }

    LocalServer server;
};

// The column list a "Notification_WeiboStatusChanged" object carries under "data"."clips".
inline QVariantList announcedClips(const QVariant &object)
{
    return object.toMap().value(QStringLiteral("data")).toMap().value(WeiboStatusNotice::ClipsKey).toList();
}

// The notifications of the given names, in the order they were posted.
class PostedNotifications
{
public:
    explicit PostedNotifications(const QStringList &watched)
    {
        for (const QString &name : watched) {
            pf::NotificationCenter::defaultCenter().addObserver(&m_owner, name, [this, name](const pf::Notification &n) {
                this->names.append(name);
                objects.append(n.object());
            });
        }
    }

    QStringList names;
    QVariantList objects;

private:
    QObject m_owner;
};
