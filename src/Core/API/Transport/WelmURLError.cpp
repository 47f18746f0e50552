#include "Core/API/Transport/WelmURLError.h"

pf::Error WelmURLError::make(const QString &domain, int code, const QString &description, const QUrl &url,
                             QVariantMap extra)
{
    extra.insert(pf::Error::LocalizedDescriptionKey, description);
    extra.insert(URLKey, url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery));
    return pf::Error(domain, code, extra);
}

pf::Error WelmURLError::cancelled(const QUrl &url)
{
    return make(Domain, Cancelled, QStringLiteral("cancelled"), url);
}

pf::Error WelmURLError::timedOut(const QUrl &url)
{
    return make(Domain, TimedOut, QStringLiteral("The request timed out."), url);
}

pf::Error WelmURLError::fromNetworkError(QNetworkReply::NetworkError error, bool wasCancelled, const QUrl &url)
{
    switch (error) {
    case QNetworkReply::OperationCanceledError:
        return wasCancelled ? cancelled(url) : timedOut(url);
    case QNetworkReply::TimeoutError:
        return timedOut(url);
    case QNetworkReply::HostNotFoundError:
        return make(Domain, CannotFindHost, QStringLiteral("A server with the specified hostname could not be found."), url);
    case QNetworkReply::ConnectionRefusedError:
        return make(Domain, CannotConnectToHost, QStringLiteral("Could not connect to the server."), url);
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return make(Domain, NetworkConnectionLost, QStringLiteral("The network connection was lost."), url);
    case QNetworkReply::TooManyRedirectsError:
        return make(Domain, HTTPTooManyRedirects, QStringLiteral("too many HTTP redirects"), url);
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError:
        return make(Domain, BadURL, QStringLiteral("unsupported URL"), url);
    default:
        return make(Domain, Unknown, QStringLiteral("An unknown network error occurred."), url);
    }
}

std::optional<pf::Error> WelmURLError::transportError(const QNetworkReply &reply, bool wasCancelled)
{
    // Errors below 200 are the connection's or the proxy's (a cancellation, the time-out and a
    // redirect loop among them): no usable HTTP answer even if a status line arrived first.
    const bool connectionFailed = reply.error() != QNetworkReply::NoError
        && reply.error() < QNetworkReply::ContentAccessDenied;
    if (!connectionFailed && reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return std::nullopt;
    return fromNetworkError(reply.error(), wasCancelled, reply.url());
}

pf::Error WelmURLError::tooLarge(qint64 maxBytes, const QUrl &url)
{
    return make(Domain, DataLengthExceedsMaximum, QStringLiteral("The resource exceeds the maximum size."), url,
                {{pf::Error::LocalizedFailureReasonKey, QStringLiteral("more than %1 bytes").arg(maxBytes)}});
}

pf::Error WelmURLError::unacceptableStatus(int status, const QUrl &url)
{
    return make(ResponseDomain, BadServerResponse,
                QStringLiteral("Request failed: HTTP status %1").arg(status), url,
                {{StatusCodeKey, status}});
}

pf::Error WelmURLError::unacceptableContentType(const QString &contentType, const QUrl &url)
{
    return make(ResponseDomain, CannotDecodeContentData,
                QStringLiteral("Request failed: unacceptable content-type: %1").arg(contentType), url);
}

pf::Error WelmURLError::undecodableJson(const QString &reason, const QUrl &url)
{
    return make(ResponseDomain, CannotParseResponse, QStringLiteral("The data couldn't be read: %1").arg(reason), url);
}

pf::Error WelmURLError::undecodableContent(const QUrl &url)
{
    return make(Domain, CannotDecodeContentData, QStringLiteral("cannot decode raw data"), url);
}

bool WelmURLError::isCancellation(const pf::Error &error)
{
    return error.domain() == Domain && error.code() == Cancelled;
}

std::optional<pf::Error> WelmURLError::reportedEnding(bool wasCancelled, std::optional<pf::Error> error,
                                                      const QUrl &url)
{
    if (wasCancelled && !(error && isCancellation(*error)))
        return cancelled(url);
    return error;
}
