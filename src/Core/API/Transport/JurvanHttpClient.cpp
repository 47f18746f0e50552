#include "Core/API/Transport/JurvanHttpClient.h"

#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/API/Transport/WelmClientContext.h"
#include "Core/API/Transport/WelmHostTableClient.h"
#include "Core/API/Transport/WelmPlatformClientDefaults.h"
#include "Core/API/Transport/WelmUserAgent.h"
#include "Vendors/DeviceFingerprint/DeviceFingerprintStandIn.h"

#include <QMutexLocker>

JurvanHttpClient::JurvanHttpClient(const QUrl &baseURL)
    : WelmHTTPRequestOperationManager(normalizedBaseURL(baseURL)),
      m_fingerprint(std::make_shared<DeviceFingerprintStandIn>())
{
    setResponseSerializer(WelmPlatformClientDefaults::responseSerializer());
    WelmPlatformClientDefaults::setHeaders(*this);
}

JurvanHttpClient &JurvanHttpClient::sharedClient()
{
    // Never destroyed: requests may still be ending while the process exits.
    static JurvanHttpClient *const shared = new WelmHostTableClient<JurvanHttpClient>();
    return *shared;
}

QList<QPair<QString, QString>> JurvanHttpClient::stateHeaders() const
{
    const auto context = WelmClientContext::current();
    return QList<QPair<QString, QString>>{{QStringLiteral("app"), context->appId()},
                                          {QStringLiteral("token"), context->userToken()},
                                          WelmPlatformClientDefaults::portalHeader(*context)}
           + WelmPlatformClientDefaults::requestHeaders(*context);
}

void JurvanHttpClient::setAPIHost(const QString &host)
{
    sharedClient().moveToHost(host);
}

void JurvanHttpClient::setHostArray(const QStringList &hosts)
{
    sharedClient().setValidHosts(hosts);
}

QStringList JurvanHttpClient::hostArray() const
{
    QMutexLocker lock(&m_mutex);
    return m_hostArray;
}

void JurvanHttpClient::setValidHosts(const QStringList &hosts)
{
    QStringList valid;
    std::copy_if(hosts.cbegin(), hosts.cend(), std::back_inserter(valid), &JurvanAPIUtil::isValidHost);
    QMutexLocker lock(&m_mutex);
    m_hostArray = valid;
}

void JurvanHttpClient::exchangeHost()
{
    const QStringList hosts = hostArray();
    if (hosts.size() < 2)
        return;
    const QUrl current = baseURL();
    const auto matching = std::find_if(hosts.cbegin(), hosts.cend(),
                                       [&](const QString &host) { return apiBaseURLForHost(host) == current; });
    const qsizetype next = matching == hosts.cend() ? 0 : (matching - hosts.cbegin() + 1) % hosts.size();
    moveToHost(hosts.at(next));
}

QString JurvanHttpClient::defaultUserAgent() const
{
    return WelmUserAgent::text();
}

void JurvanHttpClient::setFingerprintLibrary(std::shared_ptr<const DeviceFingerprintLibrary> library)
{
    QMutexLocker lock(&m_mutex);
    m_fingerprint = std::move(library);
}

QVariantMap JurvanHttpClient::secParamsWithDic(const QVariantMap &parameters) const
{
    QMutexLocker lock(&m_mutex);
    const auto fingerprint = m_fingerprint;
    lock.unlock();
    QVariantMap withSec = parameters;
    const QString sec = fingerprint ? fingerprint->deviceInformation() : QString();
    if (!sec.isNull())
        withSec.insert(QStringLiteral("sec"), sec);
    return withSec;
}

JurvanHttpClient::OperationPtr JurvanHttpClient::SECPOSTOperationOfPath(const QString &path,
                                                                        const QVariantMap &parameters,
                                                                        CompletionBlock completion)
{
    return POSTOperationOfPath(path, secParamsWithDic(parameters), std::move(completion));
}

JurvanHttpClient::OperationPtr JurvanHttpClient::SECPOST(const QString &path, const QVariantMap &parameters,
                                                         SuccessBlock success, FailureBlock failure)
{
    return POST(path, secParamsWithDic(parameters), std::move(success), std::move(failure));
}
