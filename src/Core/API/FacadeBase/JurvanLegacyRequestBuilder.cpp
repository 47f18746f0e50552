#include "Core/API/FacadeBase/JurvanLegacyRequestBuilder.h"

#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Config/WelmAppHostInfo.h"
#include "Core/API/Transport/WelmClientContext.h"
#include "Core/API/Transport/WelmUserAgent.h"

namespace {

const QString platformAppId = QStringLiteral("welm");

QByteArray encodedParameters(const QVariantMap &parameters)
{
    QString text;
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        text += QStringLiteral("%1=%2&").arg(it.key(), JurvanAPIUtil::encodeUrl(it.value()));
    return text.toUtf8();
}

void addHeader(QNetworkRequest &request, const char *field, const QString &value)
{
    if (!value.isEmpty())
        request.setRawHeader(field, value.toUtf8());
}

} // namespace

QString JurvanLegacyRequestBuilder::defaultUserAgent()
{
    return WelmUserAgent::text();
}

QString JurvanLegacyRequestBuilder::getCurrentUserToken()
{
    const auto context = WelmClientContext::current();
    const QString token = context->userToken();
    if (!token.isEmpty())
        return token;
    return context->loggedInUserId().isNull() ? QStringLiteral("") : QString();
}

// The platform's sign-in pages take no token; a host other than the platform's main host
// never gets it.
bool JurvanLegacyRequestBuilder::sendsAuth(const QString &text)
{
    const QString host = WelmAppHostInfo::info().mainHost();
    const QString origin = QStringLiteral("http://%1").arg(host);
    if (!text.startsWith(origin + QLatin1Char('/')))
        return false;
    return !text.startsWith(origin + QStringLiteral("/login")) && text != origin + QStringLiteral("/api/vendors")
        && !text.startsWith(origin + QStringLiteral("/auth"));
}

std::optional<WelmURLRequest> JurvanLegacyRequestBuilder::getURLRequestWithURL(const QString &url, bool isPost,
                                                                               const std::optional<QVariantMap> &parameters)
{
    WelmURLRequest request{QNetworkRequest(), QByteArrayLiteral("GET"), {}};
    if (!parameters) {
        request.request.setUrl(QUrl(url));
    } else if (isPost) {
        request.request.setUrl(QUrl(url));
        request.method = QByteArrayLiteral("POST");
        request.body = encodedParameters(*parameters);
    } else {
        request.request.setUrl(QUrl(url + QLatin1Char('?') + QString::fromUtf8(encodedParameters(*parameters))));
    }

    const auto context = WelmClientContext::current();
    addHeader(request.request, "app", context->appId());
    addHeader(request.request, "device", JurvanAPIUtil::defaultUniqueIdentifier());
    addHeader(request.request, "Accept-Encoding", QStringLiteral("gzip, deflate"));
    addHeader(request.request, "UA", defaultUserAgent());
    addHeader(request.request, "portal", context->portalId());
    addHeader(request.request, "Ver", context->buildDate());
    if (context->appId() == platformAppId && sendsAuth(url)) {
        const QString token = getCurrentUserToken();
        if (token.isNull())
            return std::nullopt;
        request.request.setRawHeader("Auth", QStringLiteral("token %1").arg(token).toUtf8());
    }
    request.request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    return request;
}
