#include "support/LocalServer.h"

#include <gtest/gtest.h>

LocalServer::LocalServer(const QString &dataFolder) : sample::SampleServer(dataFolder)
{
    QString error;
    if (!start(0, &error))
        ADD_FAILURE() << "the local server did not start: " << error.toStdString();
}

QString LocalServer::bundledData()
{
    return QStringLiteral(SAMPLE_SERVER_DATA_DIR);
}

QString LocalServer::apiBaseUrl() const
{
    return baseUrl() + QStringLiteral("/api");
}
