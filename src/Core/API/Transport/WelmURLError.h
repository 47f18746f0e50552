#pragma once

#include "Platform/Foundation/Error.h"

#include <QNetworkReply>
#include <QUrl>

#include <optional>

// The transport's own errors: what went wrong between the client and the server before a reply
// could be judged (no connection, time-out, cancellation), and what the response check refused
// (status, content type, undecodable JSON). Every error carries the request URL under
// URLKey; none carries request headers or parameters, so no secret reaches an error text.
class WelmURLError
{
public:
    static inline const QString Domain = QStringLiteral("WelmURLErrorDomain");
    static inline const QString ResponseDomain = QStringLiteral("WelmURLResponseSerializationErrorDomain");
    static inline const QString URLKey = QStringLiteral("NSErrorFailingURLKey");
    static inline const QString StatusCodeKey = QStringLiteral("WelmHTTPStatusCode");

    enum Code {
        Unknown = -1,
        Cancelled = -999,
        BadURL = -1000,
        TimedOut = -1001,
        CannotFindHost = -1003,
        CannotConnectToHost = -1004,
        NetworkConnectionLost = -1005,
        HTTPTooManyRedirects = -1007,
        BadServerResponse = -1011,
        CannotDecodeContentData = -1016,
        CannotParseResponse = -1017,
        DataLengthExceedsMaximum = -1103,
        // A downloaded file that cannot be made or written.
        CannotCreateFile = -3000,
        CannotWriteToFile = -3003,
    };

    WelmURLError() = delete;

    static pf::Error cancelled(const QUrl &url);
    static pf::Error timedOut(const QUrl &url);
    // A reply that ended without an HTTP response; wasCancelled tells our own abort apart from
    // the transfer time-out, which Qt reports alike.
    static pf::Error fromNetworkError(QNetworkReply::NetworkError error, bool wasCancelled, const QUrl &url);
    // The error of a finished reply that brought no usable HTTP answer (no status, or the
    // connection's own failure such as a redirect loop); nullopt when it has one to judge.
    static std::optional<pf::Error> transportError(const QNetworkReply &reply, bool wasCancelled);
    // A body announced or grown past the transfer's cap of maxBytes.
    static pf::Error tooLarge(qint64 maxBytes, const QUrl &url);
    static pf::Error unacceptableStatus(int status, const QUrl &url);
    static pf::Error unacceptableContentType(const QString &contentType, const QUrl &url);
    static pf::Error undecodableJson(const QString &reason, const QUrl &url);
    // A compressed body that does not inflate.
    static pf::Error undecodableContent(const QUrl &url);

    static bool isCancellation(const pf::Error &error);
    // What an operation that was cancelled reports, whatever else it ended with; unchanged when
    // it was not cancelled.
    static std::optional<pf::Error> reportedEnding(bool wasCancelled, std::optional<pf::Error> error,
                                                   const QUrl &url);

private:
    static pf::Error make(const QString &domain, int code, const QString &description, const QUrl &url,
                          QVariantMap extra = {});
};
