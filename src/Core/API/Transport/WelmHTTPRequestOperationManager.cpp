#include "Core/API/Transport/WelmHTTPRequestOperationManager.h"

#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/API/Transport/WelmNetworkSession.h"
#include "Platform/Foundation/MainQueue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>

namespace {

QString operationReplyDescription(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
    case QJsonValue::Bool:
        return JurvanAPIUtil::stringOrNilOfData(value);
    default:
        return QStringLiteral("nil");
    }
}

} // namespace

WelmHTTPRequestOperationManager::WelmHTTPRequestOperationManager(const QUrl &baseURL)
    : m_session(std::make_shared<WelmNetworkSession>()),
      m_responseSerializer(WelmAPIResponseSerializer::serializerWithReadingOptions(WelmAPIResponseSerializer::AllowFragments)),
      m_baseURL(baseURL)
{
}

WelmHTTPRequestOperationManager::~WelmHTTPRequestOperationManager()
{
    WelmNetworkSession::release(std::move(m_session));
}

QUrl WelmHTTPRequestOperationManager::apiBaseURLForHost(const QString &host)
{
    return normalizedBaseURL(QUrl(QStringLiteral("http://%1/api").arg(host)));
}

QUrl WelmHTTPRequestOperationManager::baseURL() const
{
    QMutexLocker lock(&m_mutex);
    return m_baseURL;
}

void WelmHTTPRequestOperationManager::moveToHost(const QString &host)
{
    setAPIBaseURL(apiBaseURLForHost(host));
}

QList<QPair<QString, QString>> WelmHTTPRequestOperationManager::stateHeaders() const
{
    return {};
}

WelmURLRequest WelmHTTPRequestOperationManager::withStateHeaders(WelmURLRequest request) const
{
    for (const auto &[field, value] : stateHeaders()) {
        if (!value.isEmpty())
            request.request.setRawHeader(field.toUtf8(), value.toUtf8());
    }
    return request;
}

WelmTransferLimits WelmHTTPRequestOperationManager::transferLimits() const
{
    QMutexLocker lock(&m_mutex);
    return m_transferLimits;
}

void WelmHTTPRequestOperationManager::setTransferLimits(const WelmTransferLimits &limits)
{
    QMutexLocker lock(&m_mutex);
    m_transferLimits = limits;
}

void WelmHTTPRequestOperationManager::setResponseSerializer(std::shared_ptr<WelmAPIResponseSerializer> serializer)
{
    m_responseSerializer = std::move(serializer);
}

QUrl WelmHTTPRequestOperationManager::resolvedURL(const QString &path) const
{
    return baseURL().resolved(QUrl(path));
}

WelmURLRequest WelmHTTPRequestOperationManager::requestWithMethod(const QByteArray &method, const QString &path,
                                                                  const QVariantMap &parameters) const
{
    return withStateHeaders(m_requestSerializer.requestWithMethod(method, resolvedURL(path), parameters));
}

WelmHTTPRequestOperationManager::OperationPtr
WelmHTTPRequestOperationManager::HTTPRequestOperationWithRequest(const WelmURLRequest &request, SuccessBlock success,
                                                                 FailureBlock failure)
{
    auto operation = std::make_shared<WelmRequestOperation>(m_session, m_responseSerializer, transferLimits());
    operation->setRequest(request);
    operation->setCompletionBlocks(std::move(success), std::move(failure));
    return operation;
}

WelmHTTPRequestOperationManager::OperationPtr
WelmHTTPRequestOperationManager::startedOperation(const WelmURLRequest &request, SuccessBlock success,
                                                  FailureBlock failure)
{
    OperationPtr operation = HTTPRequestOperationWithRequest(request, std::move(success), std::move(failure));
    operation->start();
    return operation;
}

WelmHTTPRequestOperationManager::OperationPtr
WelmHTTPRequestOperationManager::GET(const QString &path, const QVariantMap &parameters, SuccessBlock success,
                                     FailureBlock failure)
{
    return startedOperation(requestWithMethod("GET", path, parameters), std::move(success), std::move(failure));
}

WelmHTTPRequestOperationManager::OperationPtr
WelmHTTPRequestOperationManager::POST(const QString &path, const QVariantMap &parameters, SuccessBlock success,
                                      FailureBlock failure)
{
    return startedOperation(requestWithMethod("POST", path, parameters), std::move(success), std::move(failure));
}

std::pair<WelmHTTPRequestOperationManager::SuccessBlock, WelmHTTPRequestOperationManager::FailureBlock>
WelmHTTPRequestOperationManager::redispatched(CompletionBlock completion)
{
    if (!completion)
        return {};
    auto shared = std::make_shared<CompletionBlock>(std::move(completion));
    SuccessBlock success = [shared](const OperationPtr &, const QJsonValue &responseObject) {
        pf::MainQueue::post([shared, responseObject] { (*shared)(responseObject, std::nullopt); });
    };
    FailureBlock failure = [shared](const OperationPtr &, const pf::Error &error) {
        pf::MainQueue::post([shared, error] { (*shared)(QJsonValue(), error); });
    };
    return {std::move(success), std::move(failure)};
}

WelmHTTPRequestOperationManager::OperationPtr
WelmHTTPRequestOperationManager::GETOperationOfPath(const QString &path, const QVariantMap &parameters,
                                                    CompletionBlock completion)
{
    auto [success, failure] = redispatched(std::move(completion));
    return GET(path, parameters, std::move(success), std::move(failure));
}

WelmHTTPRequestOperationManager::OperationPtr
WelmHTTPRequestOperationManager::GETDocumentOfPath(const QString &path, const QVariantMap &parameters,
                                                   DocumentCompletion completion)
{
    auto shared = std::make_shared<DocumentCompletion>(std::move(completion));
    SuccessBlock success = [shared](const OperationPtr &operation, const QJsonValue &) {
        pf::MainQueue::post([shared, reply = operation->responseDocument()] {
            if (*shared)
                (*shared)(reply, std::nullopt);
        });
    };
    FailureBlock failure = [shared](const OperationPtr &, const pf::Error &error) {
        pf::MainQueue::post([shared, error] {
            if (*shared)
                (*shared)(pf::JsonDom(), error);
        });
    };
    OperationPtr operation
        = HTTPRequestOperationWithRequest(requestWithMethod("GET", path, parameters), std::move(success), std::move(failure));
    operation->setDecoding(WelmRequestOperation::Decoding::Document);
    operation->start();
    return operation;
}

WelmHTTPRequestOperationManager::OperationPtr
WelmHTTPRequestOperationManager::GETOperationOfPathSentOnce(const QString &path, const QVariantMap &parameters,
                                                            CompletionBlock completion)
{
    auto [success, failure] = redispatched(std::move(completion));
    return startedOperation(sentOnceGET(path, parameters), std::move(success), std::move(failure));
}

WelmHTTPRequestOperationManager::OperationPtr WelmHTTPRequestOperationManager::GETSentOnce(const QString &path,
                                                                                          const QVariantMap &parameters,
                                                                                          SuccessBlock success,
                                                                                          FailureBlock failure)
{
    return startedOperation(sentOnceGET(path, parameters), std::move(success), std::move(failure));
}

WelmURLRequest WelmHTTPRequestOperationManager::sentOnceGET(const QString &path, const QVariantMap &parameters) const
{
    WelmURLRequest request = requestWithMethod("GET", path, parameters);
    request.request.setAttribute(WelmNetworkSession::SentOnceAttribute, true);
    return request;
}

WelmHTTPRequestOperationManager::OperationPtr
WelmHTTPRequestOperationManager::GETOperationOfPathWithResultBlock(const QString &path, const QVariantMap &parameters,
                                                                   ResultBlock result)
{
    return GETOperationOfPath(path, parameters, dataBlockWithResultBlock(std::move(result)));
}

WelmHTTPRequestOperationManager::OperationPtr
WelmHTTPRequestOperationManager::POSTOperationOfPath(const QString &path, const QVariantMap &parameters,
                                                     CompletionBlock completion)
{
    auto [success, failure] = redispatched(std::move(completion));
    return POST(path, parameters, std::move(success), std::move(failure));
}

WelmHTTPRequestOperationManager::OperationPtr
WelmHTTPRequestOperationManager::POSTOperationOfPathWithResultBlock(const QString &path,
                                                                    const QVariantMap &parameters, ResultBlock result)
{
    return POSTOperationOfPath(path, parameters, dataBlockWithResultBlock(std::move(result)));
}

WelmHTTPRequestOperationManager::OperationPtr
WelmHTTPRequestOperationManager::POSTOperationOfPath(const QString &path, const QVariantMap &parameters,
                                                     BodyBlock bodyBlock, CompletionBlock completion)
{
    auto [success, failure] = redispatched(std::move(completion));
    return POST(path, parameters, {}, std::move(bodyBlock), std::move(success), std::move(failure));
}

WelmHTTPRequestOperationManager::OperationPtr
WelmHTTPRequestOperationManager::POST(const QString &path, const QVariantMap &parameters,
                                      const QHash<QString, QString> &customHeaders, BodyBlock bodyBlock,
                                      SuccessBlock success, FailureBlock failure)
{
    WelmURLRequest request
        = withStateHeaders(m_requestSerializer.multipartFormRequest(resolvedURL(path), parameters, bodyBlock));
    for (auto it = customHeaders.cbegin(); it != customHeaders.cend(); ++it)
        request.request.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
    return startedOperation(request, std::move(success), std::move(failure));
}

void WelmHTTPRequestOperationManager::setDefaultHeader(const QString &field, const QString &value)
{
    m_requestSerializer.setValue(value, field);
}

QUrl WelmHTTPRequestOperationManager::normalizedBaseURL(const QUrl &url)
{
    if (!url.path().isEmpty() && !url.toString().endsWith(QLatin1Char('/'))) {
        QUrl withSlash = url;
        withSlash.setPath(url.path() + QLatin1Char('/'));
        return withSlash;
    }
    return url;
}

void WelmHTTPRequestOperationManager::setAPIBaseURL(const QUrl &url)
{
    QMutexLocker lock(&m_mutex);
    m_baseURL = normalizedBaseURL(url);
}

void WelmHTTPRequestOperationManager::clearConnectionCache()
{
    m_session->clearConnectionCache();
}

pf::Error WelmHTTPRequestOperationManager::serviceError(const QJsonValue &responseObject)
{
    return pf::Error::withDescription(ServiceErrorDomain, ServiceErrorCode, QStringLiteral("service response failed"),
                                      QStringLiteral("response: %1").arg(operationReplyDescription(responseObject)));
}

WelmHTTPRequestOperationManager::CompletionBlock
WelmHTTPRequestOperationManager::dataBlockWithResultBlock(ResultBlock result)
{
    if (!result)
        return {};
    return [result = std::move(result)](const QJsonValue &responseObject, const std::optional<pf::Error> &error) {
        if (error)
            result(false, error);
        else if (JurvanAPIUtil::isExecutionSucceedByCheckReturnResult(responseObject))
            result(true, std::nullopt);
        else
            result(false, serviceError(responseObject));
    };
}
