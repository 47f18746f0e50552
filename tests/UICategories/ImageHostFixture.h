#pragma once

#include "Core/Config/WelmAppHostInfo.h"
#include "Platform/Foundation/AppFolders.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/ImageLoader.h"
#include "support/LocalServer.h"
#include "support/TempDataRoot.h"

#include <QUrl>

#include <gtest/gtest.h>

// The sample server plays the image host for one test; image views load from it through a
// loader of the test's own, whose connections close before the server stops.
class ImageHostFixture : public ::testing::Test
{
protected:
    ImageHostFixture() : m_previousHost(WelmAppHostInfo::info().imageHost()), m_previousLoader(pf::ImageLoader::shared())
    {
        const QUrl api(server.apiBaseUrl());
        WelmAppHostInfo::info().setImageHost(QStringLiteral("%1:%2").arg(api.host()).arg(api.port()));
        pf::ImageLoader::setShared(&loader);
    }
    ~ImageHostFixture() override
    {
        pf::ImageLoader::setShared(m_previousLoader);
        WelmAppHostInfo::info().setImageHost(m_previousHost);
    }

    static pf::ImageLoader::Settings loaderSettings()
    {
        pf::ImageLoader::Settings settings;
        settings.cacheFolder = pf::AppFolders::cachesPath() + QStringLiteral("/ImageCache");
        return settings;
    }

    TempDataRoot root;
    LocalServer server;
    pf::ImageLoader loader{loaderSettings()};
    pf::ImageView view{QRectF(0, 0, 100, 80)};

private:
    QString m_previousHost;
    pf::ImageLoader *m_previousLoader;
};
