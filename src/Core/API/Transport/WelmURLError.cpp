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
    return make(Domain, Cancelled, QStringLiteral("已取消"), url);
}

pf::Error WelmURLError::timedOut(const QUrl &url)
{
    return make(Domain, TimedOut, QStringLiteral("请求超时。"), url);
}

pf::Error WelmURLError::fromNetworkError(QNetworkReply::NetworkError error, bool wasCancelled, const QUrl &url)
{
    switch (error) {
    case QNetworkReply::OperationCanceledError:
        return wasCancelled ? cancelled(url) : timedOut(url);
    case QNetworkReply::TimeoutError:
        return timedOut(url);
    case QNetworkReply::HostNotFoundError:
        return make(Domain, CannotFindHost, QStringLiteral("未能找到使用指定主机名的服务器。"), url);
    case QNetworkReply::ConnectionRefusedError:
        return make(Domain, CannotConnectToHost, QStringLiteral("未能连接到服务器。"), url);
    case QNetworkReply::RemoteHostClosedError:
    // A request sent once (WelmOnceBody) whose connection dropped: Qt could not send it again.
    case QNetworkReply::ContentReSendError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return make(Domain, NetworkConnectionLost, QStringLiteral("网络连接已中断。"), url);
    case QNetworkReply::TooManyRedirectsError:
        return make(Domain, HTTPTooManyRedirects, QStringLiteral("HTTP 重定向过多"), url);
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError:
        return make(Domain, BadURL, QStringLiteral("不支持的 URL"), url);
    default:
        return make(Domain, Unknown, QStringLiteral("发生了未知网络错误。"), url);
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
    return make(Domain, DataLengthExceedsMaximum, QStringLiteral("资源超过了最大大小。"), url,
                {{pf::Error::LocalizedFailureReasonKey, QStringLiteral("超过 %1 字节").arg(maxBytes)}});
}

pf::Error WelmURLError::unacceptableStatus(int status, const QUrl &url)
{
    return make(ResponseDomain, BadServerResponse,
                QStringLiteral("请求失败：HTTP 状态 %1").arg(status), url,
                {{StatusCodeKey, status}});
}

pf::Error WelmURLError::unacceptableContentType(const QString &contentType, const QUrl &url)
{
    return make(ResponseDomain, CannotDecodeContentData,
                QStringLiteral("请求失败：不可接受的内容类型 %1").arg(contentType), url);
}

pf::Error WelmURLError::undecodableJson(const QString &reason, const QUrl &url)
{
    // The parser's own words are English: they go to the reason, out of the text shown.
    return make(ResponseDomain, CannotParseResponse, QStringLiteral("未能读取数据，因为它的格式不正确。"), url,
                {{pf::Error::LocalizedFailureReasonKey, reason}});
}

pf::Error WelmURLError::undecodableContent(const QUrl &url)
{
    return make(Domain, CannotDecodeContentData, QStringLiteral("无法解码原始数据"), url);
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
