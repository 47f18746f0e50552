#include "support/LocalServer.h"

#include "Platform/Foundation/RequestsInFlight.h"
#include "sample/HeldReplies.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

LocalServer::LocalServer(const QString &dataFolder) : sample::SampleServer(dataFolder)
{
    QString error;
    if (!start(0, &error))
        ADD_FAILURE() << "the local server did not start: " << error.toStdString();
}

LocalServer::~LocalServer()
{
    sample::HeldReplies::shared().releaseAll(this);
    EXPECT_TRUE(waitUntil([] { return pf::RequestsInFlight::count() == 0; }))
        << pf::RequestsInFlight::count() << " requests unanswered as the server stops";
}

QString LocalServer::bundledData()
{
    return QStringLiteral(SAMPLE_SERVER_DATA_DIR);
}

QString LocalServer::apiBaseUrl() const
{
    return baseUrl() + QStringLiteral("/api");
}
