#include "Core/API/Transport/WelmAPIRequestSerializer.h"

#include <QMutexLocker>
#include <QUrlQuery>

namespace {

bool isBodylessMethod(const QByteArray &method)
{
    return method == "GET" || method == "HEAD" || method == "DELETE";
}

} // namespace

void WelmAPIRequestSerializer::setValue(const QString &value, const QString &field)
{
    QMutexLocker lock(&m_mutex);
    const auto existing = std::find_if(m_headers.begin(), m_headers.end(), [&](const auto &header) {
        return header.first.compare(field, Qt::CaseInsensitive) == 0;
    });
    if (value.isNull()) {
        if (existing != m_headers.end())
            m_headers.erase(existing);
    } else if (existing != m_headers.end()) {
        existing->second = value;
    } else {
        m_headers.append({field, value});
    }
}

QString WelmAPIRequestSerializer::valueForHTTPHeaderField(const QString &field) const
{
    QMutexLocker lock(&m_mutex);
    for (const auto &header : m_headers) {
        if (header.first.compare(field, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return {};
}

QNetworkRequest WelmAPIRequestSerializer::baseRequest(const QUrl &url) const
{
    QNetworkRequest request(url);
    request.setTransferTimeout(static_cast<int>(timeoutInterval.count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QMutexLocker lock(&m_mutex);
    for (const auto &[field, value] : m_headers)
        request.setRawHeader(field.toUtf8(), value.toUtf8());
    return request;
}

WelmURLRequest WelmAPIRequestSerializer::requestWithMethod(const QByteArray &method, const QUrl &url,
                                                           const QVariantMap &parameters) const
{
    if (isBodylessMethod(method)) {
        QUrl withQuery = url;
        if (!parameters.isEmpty()) {
            const QByteArray query = queryString(parameters);
            withQuery.setQuery(url.hasQuery() ? url.query(QUrl::FullyEncoded) + '&' + QString::fromLatin1(query)
                                              : QString::fromLatin1(query),
                               QUrl::StrictMode);
        }
        return {baseRequest(withQuery), method, {}};
    }
    WelmURLRequest request{baseRequest(url), method, queryString(parameters)};
    request.request.setHeader(QNetworkRequest::ContentTypeHeader,
                              QByteArrayLiteral("application/x-www-form-urlencoded; charset=utf-8"));
    return request;
}

WelmURLRequest WelmAPIRequestSerializer::multipartFormRequest(const QUrl &url, const QVariantMap &parameters,
                                                              const BodyBlock &bodyBlock) const
{
    WelmMultipartFormData formData;
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        formData.appendPartWithFormData(formText(it.value()).toUtf8(), it.key());
    if (bodyBlock)
        bodyBlock(formData);
    WelmURLRequest request{baseRequest(url), QByteArrayLiteral("POST"), formData.body()};
    request.request.setHeader(QNetworkRequest::ContentTypeHeader, formData.contentType());
    return request;
}

QByteArray WelmAPIRequestSerializer::queryString(const QVariantMap &parameters)
{
    QByteArray query;
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it) {
        if (!query.isEmpty())
            query += '&';
        query += QUrl::toPercentEncoding(it.key()) + '=' + QUrl::toPercentEncoding(formText(it.value()));
    }
    return query;
}

QString WelmAPIRequestSerializer::formText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    default:
        return value.toString();
    }
}
