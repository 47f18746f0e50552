#include "Core/API/Catalog/CatalogTestSupport.h"

#include "Core/API/Transport/JurvanHttpClient.h"
#include "Core/CoreTestSupport.h"
#include "support/WaitUntil.h"

#include <QMap>
#include <QStringList>

namespace catalogtest {

QString parameterText(const sample::RecordedRequest &request)
{
    QMap<QString, QString> sorted;
    for (const auto &pair : request.query)
        sorted.insert(pair.first, pair.second);
    for (const auto &pair : request.form)
        sorted.insert(pair.first, pair.second);
    QStringList pairs;
    for (auto it = sorted.cbegin(); it != sorted.cend(); ++it)
        pairs.append(it.key() + QLatin1Char('=') + it.value());
    return pairs.join(QLatin1Char('&'));
}

CatalogApiTest::CatalogApiTest()
{
    context->appIdValue = QStringLiteral("yunxi");
    JurvanHttpClient::setAPIHost(server.host());
}

CatalogApiTest::~CatalogApiTest()
{
    JurvanHttpClient::sharedClient().clearConnectionCache();
}

bool CatalogApiTest::signIn(const QString &username)
{
    context->tokenValue = apitest::signInReply(server, username).value(QStringLiteral("token")).toString();
    server.requests().clear();
    return !context->tokenValue.isEmpty();
}

sample::RecordedRequest CatalogApiTest::sentRequest(const Call &call, apitest::Completion &completion)
{
    server.requests().clear();
    call(completion.block());
    EXPECT_TRUE(completion.waitForCall());
    const auto requests = server.requests().all();
    EXPECT_EQ(requests.size(), 1);
    return requests.isEmpty() ? sample::RecordedRequest() : requests.first();
}

void CatalogApiTest::expectRequest(const CatalogRequestCase &row)
{
    apitest::Completion completion;
    const auto request = sentRequest(row.call, completion);
    EXPECT_EQ(request.method, QString::fromLatin1(row.method));
    EXPECT_EQ(request.path, QString::fromLatin1(row.path));
    EXPECT_EQ(parameterText(request), QString::fromUtf8(row.parameters));
    EXPECT_FALSE(completion.error) << completion.error->localizedDescription().toStdString();
    EXPECT_TRUE(completion.onMainThread);
    EXPECT_EQ(completion.calls, 1);
}

} // namespace catalogtest
