#pragma once

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Accounts/JurvanSDLibrarySession.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Application/WelmAppClientContext.h"
#include "Core/Config/ContentHost.h"
#include "Core/Config/WelmAppHostInfo.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/UI/Images/ImageLoader.h"
#include "support/LocalServer.h"
#include "support/TempDataRoot.h"
#include "support/WaitUntil.h"

#include <QJsonObject>

#include <memory>

namespace bench {

// The sample portal a screen benchmark reads: the local server as API, picture and content host,
// a data root of its own, and an image loader that keeps every picture in memory, so that each
// timed frame draws pictures rather than waiting on the disk cache.
class SamplePortal
{
public:
    SamplePortal()
    {
        WelmAppInfoManager::defaultManager().setAppId(QStringLiteral("12"));
        WelmClientContext::install(std::make_shared<WelmAppClientContext>());
        JurvanHttpClient::setAPIHost(m_server.host());
        WelmAppHostInfo::info().setImageHost(m_server.host());
        ContentHost::setName(m_server.host());
        pf::ImageLoader::Settings settings;
        settings.cacheFolder = m_dataRoot.path() + QStringLiteral("/image-cache");
        settings.memoryCostBytes = 1024LL * 1024 * 1024;
        m_loader = std::make_unique<pf::ImageLoader>(settings);
        pf::ImageLoader::setShared(m_loader.get());
    }
    ~SamplePortal()
    {
        pf::ImageLoader::setShared(nullptr);
        JurvanHttpClient::sharedClient().clearConnectionCache();
    }
    SamplePortal(const SamplePortal &) = delete;
    SamplePortal &operator=(const SamplePortal &) = delete;

    // Sample accounts share one password.
    static bool signIn(const QString &username)
    {
        QJsonObject reply;
        bool answered = false;
        JurvanSDLibrarySession::loginWithUserName(username, QStringLiteral("yunxi123"),
                                                  [&](const QJsonValue &value, const std::optional<pf::Error> &) {
                                                      reply = value.toObject();
                                                      answered = true;
                                                  });
        if (!waitUntil([&] { return answered; }, 30000) || !reply.value(QStringLiteral("token")).isString())
            return false;
        JurvanSDLibraryAccount::setToken(reply.value(QStringLiteral("token")).toString());
        JurvanSDLibraryAccount::setCurrentUser(JurvanUser::fromDictionary(reply.value(QStringLiteral("user"))), false);
        return true;
    }

private:
    TempDataRoot m_dataRoot;
    LocalServer m_server;
    std::unique_ptr<pf::ImageLoader> m_loader;
};

} // namespace bench
