#pragma once

#include "ViewControllers/FrameTestSupport.h"

#include "Core/Config/WelmAppHostInfo.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/Application/WelmAppClientContext.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanArticle.h"
#include "Platform/UI/Images/ImageLoader.h"
#include "Platform/UI/Controls/OverlayDialog.h"
#include "support/LocalServer.h"
#include "support/TempDataRoot.h"
#include "Platform/Foundation/AppFolders.h"

#include <QDir>
#include <QImage>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <memory>

namespace imagearticletest {

// The sample portal on a local server (API and pictures), an image cache in the test's data
// root, and the blue theme.
class SamplePortalTest : public frametest::FrameTest
{
protected:
    SamplePortalTest()
    {
        JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
        WelmAppInfoManager::defaultManager().setAppId(QStringLiteral("12"));
        WelmClientContext::install(std::make_shared<WelmAppClientContext>());
        JurvanHttpClient::setAPIHost(server.host());
        WelmAppHostInfo::info().setImageHost(server.host());
        pf::ImageLoader::Settings settings;
        settings.cacheFolder = QDir(pf::AppFolders::dataRoot()).filePath(QStringLiteral("image-cache"));
        loader = std::make_unique<pf::ImageLoader>(settings);
        pf::ImageLoader::setShared(loader.get());
    }
    ~SamplePortalTest() override
    {
        pf::OverlayDialog::dismissAllAsCancelled();
        pf::ImageLoader::setShared(nullptr);
        JurvanHttpClient::sharedClient().clearConnectionCache();
    }

    // An article of the sample portal with its detail, as the server sends it.
    static std::shared_ptr<JurvanArticle> sampleArticle(int id)
    {
        QFile file(QDir(LocalServer::bundledData()).filePath(QStringLiteral("collections/articles.json")));
        file.open(QIODevice::ReadOnly);
        for (const QJsonValue &record : QJsonDocument::fromJson(file.readAll()).array()) {
            if (record[QStringLiteral("id")].toInt() != id)
                continue;
            auto article = JurvanArticle::fromDictionary(record);
            article->loadDetailInfoWithDictionary(record.toObject());
            return article;
        }
        return nullptr;
    }

    // The articles and pictures kept on the device are the test's own: a kept article would
    // answer a later test's fetch.
    TempDataRoot dataRoot;
    LocalServer server;
    std::unique_ptr<pf::ImageLoader> loader;
};

} // namespace imagearticletest
