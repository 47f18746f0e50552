#include "Core/API/Transport/WelmHTTPResponse.h"

WelmHTTPResponse WelmHTTPResponse::fromReply(const QNetworkReply &reply)
{
    return {reply.url(), reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            reply.rawHeaderPairs()};
}

bool WelmHTTPResponse::hasHeader(const QByteArray &name) const
{
    return std::any_of(headers.cbegin(), headers.cend(),
                       [&](const auto &pair) { return pair.first.compare(name, Qt::CaseInsensitive) == 0; });
}

QByteArray WelmHTTPResponse::header(const QByteArray &name) const
{
    for (const auto &[field, value] : headers) {
        if (field.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QString WelmHTTPResponse::mimeType() const
{
    const QByteArray contentType = header("Content-Type");
    const qsizetype parameters = contentType.indexOf(';');
    return QString::fromLatin1(parameters < 0 ? contentType : contentType.first(parameters)).trimmed().toLower();
}
