/*
 * Backs the feed tests with a server, a clean application state and helpers that turn requests and
 * results into values that are easy to compare. The constructor points the shared client at the
 * fixture's server, and serveRoutes() can later redirect it to a second one with routes of its
 * own.
 */
#include "FeedsTestSupport.h"

#include "Core/Model/Support/CodingList.h"
#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/JurvanNotificationCenter.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanPost.h"
#include "Platform/Foundation/NotificationCenter.h"

#include <algorithm>

namespace feedstest {

FeedsApiTest::FeedsApiTest(const QString &dataFolder) : server(dataFolder)
{
    // The client and the application state are shared by the whole process, so the host and the
    // lists of an earlier test would otherwise still be in place.
    JurvanHttpClient::setAPIHost(server.host());
    auto &status = JurvanAppStatus::sharedInstance();
    status.userArticles.clear();
    status.posts.clear();
    status.headlines.reset();
    status.clipItemsNext.clear();
    status.feedsNext = QString();
    // The new-content store reads this data root's (empty) counts again.
    pf::NotificationCenter::defaultCenter().post(PortalAppDidChangeAppIDNotification);
}

FeedsApiTest::~FeedsApiTest()
{
    // Runs before the server member is destroyed, so the client drops its kept connections while
    // their other end still exists.
    JurvanHttpClient::sharedClient().clearConnectionCache();
}

sample::RecordedRequest FeedsApiTest::lastTo(const QString &path)
{
    return apitest::lastTo(server, path);
}

LocalServer &FeedsApiTest::serveRoutes(const QMap<QString, QByteArray> &routes)
{
    // Connections go first, then the old server, and only then the folder it serves from. The host
    // is set last because it is known once the new server exists.
    JurvanHttpClient::sharedClient().clearConnectionCache();
    m_routeServer.reset();
    m_routeFolder = std::make_unique<apitest::RouteFolder>(routes);
    m_routeServer = std::make_unique<LocalServer>(m_routeFolder->path());
    JurvanHttpClient::setAPIHost(m_routeServer->host());
    return *m_routeServer;
}

void FeedsApiTest::signIn(const QString &username)
{
    const QString token = apitest::signInReply(server, username).value(QStringLiteral("token")).toString();
    // Leaves signIn() alone, not the calling test, which goes on without a new token.
    ASSERT_FALSE(token.isEmpty());
    JurvanSDLibraryAccount::setToken(token);
}

QList<QPair<QString, QString>> sentParameters(const sample::RecordedRequest &request)
{
    // Query and form are joined so that GET and POST requests read alike, and sorted so that the
    // order of sending does not matter.
    auto sent = request.query + request.form;
    std::sort(sent.begin(), sent.end());
    return sent;
}

QList<QPair<QString, QString>> pairs(std::initializer_list<QPair<QString, QString>> entries)
{
    QList<QPair<QString, QString>> sorted(entries);
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

QStringList articleIds(const QVariant &list)
{
    QStringList ids;
    for (const auto &article :
         CodingList::fromVariant<JurvanArticle>(list).value_or(QList<std::shared_ptr<JurvanArticle>>()))
        ids.append(article->articleId);
    return ids;
}

QStringList postIds(const QVariant &list)
{
    QStringList ids;
    for (const auto &post : CodingList::fromVariant<JurvanPost>(list).value_or(QList<std::shared_ptr<JurvanPost>>()))
        ids.append(post->postId);
    return ids;
}

QString errorDomain(const QVariantMap &result)
{
    // Without an error entry this reads a default-constructed error, so check for the key where
    // its absence matters.
    return result.value(JurvanSDLibraryBase::ErrorKey).value<pf::Error>().domain();
}

int errorCode(const QVariantMap &result)
{
    return result.value(JurvanSDLibraryBase::ErrorKey).value<pf::Error>().code();
}

} // namespace feedstest
