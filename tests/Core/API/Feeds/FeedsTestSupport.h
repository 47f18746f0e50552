#pragma once

#include "Core/API/ApiTestSupport.h"
#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "Core/Config/ConfigTestSupport.h"
#include "Core/CoreTestSupport.h"
#include "support/LocalServer.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

namespace feedstest {

// The shared client pointed at a local sample server, app "12" in a fresh data root, the
// application state's feed lists emptied.
class FeedsApiTest : public AppStateTest
{
protected:
    explicit FeedsApiTest(const QString &dataFolder = LocalServer::bundledData());
    ~FeedsApiTest() override;

    sample::RecordedRequest lastTo(const QString &path);
    // From now on the client talks to a server that serves only these routes ("api/x" -> file).
    LocalServer &serveRoutes(const QMap<QString, QByteArray> &routes);
    // Signs the sample account in and makes its token the one every request carries.
    void signIn(const QString &username);

    LocalServer server;

private:
    std::unique_ptr<apitest::RouteFolder> m_routeFolder;
    std::unique_ptr<LocalServer> m_routeServer;
};

// Sorted (key, value) pairs of the request's query or form fields.
QList<QPair<QString, QString>> sentParameters(const sample::RecordedRequest &request);
QList<QPair<QString, QString>> pairs(std::initializer_list<QPair<QString, QString>> entries);

// The ids of a result's or archive's record list.
QStringList articleIds(const QVariant &list);
QStringList postIds(const QVariant &list);

QString errorDomain(const QVariantMap &result);
int errorCode(const QVariantMap &result);

} // namespace feedstest
