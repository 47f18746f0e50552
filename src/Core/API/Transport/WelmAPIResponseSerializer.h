#pragma once

#include "Core/API/Transport/WelmHTTPResponse.h"
#include "Platform/Foundation/Error.h"
#include "Platform/Foundation/JsonDom.h"

#include <QJsonValue>
#include <QSet>

#include <memory>
#include <optional>

// Judges and decodes a reply: only a status from 200 to 299 and the content types
// "application/json", "text/json" and "text/javascript" are accepted; the body is JSON, a bare
// value (a fragment) allowed when the reading options say so. The platform's API clients also
// watch the VIP header: a reply without it ends a VIP state that the server no longer grants.
class WelmAPIResponseSerializer
{
public:
    enum ReadingOption { NoReadingOptions = 0x0, AllowFragments = 0x4 };

    explicit WelmAPIResponseSerializer(int readingOptions = NoReadingOptions);
    static std::shared_ptr<WelmAPIResponseSerializer> serializerWithReadingOptions(int readingOptions);

    int readingOptions() const { return m_readingOptions; }
    const QSet<QString> &acceptableContentTypes() const { return m_acceptableContentTypes; }

    // Off for third parties (the cloud store): their replies carry no VIP header.
    void setChecksVipHeader(bool checks) { m_checksVipHeader = checks; }
    bool checksVipHeader() const { return m_checksVipHeader; }

    // The VIP check, on the main thread, before the reply reaches anyone.
    void checkVipHeader(const WelmHTTPResponse &response) const;
    // Status and content type; nullopt when both are acceptable. Any thread.
    std::optional<pf::Error> validateResponse(const WelmHTTPResponse &response, const QByteArray &data) const;
    // The decoded body, read past a leading UTF-8 byte-order mark (pf::JsonReader); a body with
    // nothing but that mark or white space in it fails with "no data". Any thread.
    QJsonValue decodedObject(const QByteArray &body, const QUrl &url, std::optional<pf::Error> *error) const;
    // Validation, then decoding: what a reply amounts to.
    QJsonValue responseObjectForResponse(const WelmHTTPResponse &response, const QByteArray &data,
                                         std::optional<pf::Error> *error) const;
    // The same body, read by the same checks with the same errors, kept as JsonReader's checked
    // document for callers that read records straight from it; no document (nullopt) on failure.
    std::optional<pf::JsonDom> decodedDocument(const QByteArray &body, const QUrl &url,
                                               std::optional<pf::Error> *error) const;
    std::optional<pf::JsonDom> documentForResponse(const WelmHTTPResponse &response, const QByteArray &data,
                                                   std::optional<pf::Error> *error) const;

private:
    // The body past a byte-order mark, read by the reader given; nullopt with the error when
    // there is nothing else in it or the reader refuses it.
    template <class Read>
    auto decodedWith(const QByteArray &body, const QUrl &url, std::optional<pf::Error> *error, Read read) const;

    int m_readingOptions;
    bool m_checksVipHeader = false;
    QSet<QString> m_acceptableContentTypes;
};
