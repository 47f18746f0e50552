#include "Core/API/Transport/WelmAPIResponseSerializer.h"

#include "Core/API/Transport/WelmClientContext.h"
#include "Core/API/Transport/WelmURLError.h"

#include "Platform/Foundation/JsonReader.h"

namespace {

const QByteArray ByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

} // namespace

WelmAPIResponseSerializer::WelmAPIResponseSerializer(int readingOptions)
    : m_readingOptions(readingOptions),
      m_acceptableContentTypes{QStringLiteral("application/json"), QStringLiteral("text/json"),
                               QStringLiteral("text/javascript")}
{
}

std::shared_ptr<WelmAPIResponseSerializer> WelmAPIResponseSerializer::serializerWithReadingOptions(int readingOptions)
{
    return std::make_shared<WelmAPIResponseSerializer>(readingOptions);
}

void WelmAPIResponseSerializer::checkVipHeader(const WelmHTTPResponse &response) const
{
    if (!m_checksVipHeader)
        return;
    const auto context = WelmClientContext::current();
    if (context->loginType() == 0 || response.hasHeader("vip"))
        return;
    if (context->isVipNow())
        context->switchVipOff();
}

std::optional<pf::Error> WelmAPIResponseSerializer::validateResponse(const WelmHTTPResponse &response,
                                                                     const QByteArray &data) const
{
    if (response.statusCode < 200 || response.statusCode > 299)
        return WelmURLError::unacceptableStatus(response.statusCode, response.url);
    if (!data.isEmpty() && !m_acceptableContentTypes.contains(response.mimeType()))
        return WelmURLError::unacceptableContentType(response.mimeType(), response.url);
    return std::nullopt;
}

template <class Read>
auto WelmAPIResponseSerializer::decodedWith(const QByteArray &body, const QUrl &url, std::optional<pf::Error> *error,
                                            Read read) const
{
    using Decoded = decltype(read(body, pf::JsonReader::Top::Container, nullptr));
    // Some servers start UTF-8 text with a byte-order mark; JSON readers skip it.
    const QByteArray data = body.startsWith(ByteOrderMark) ? body.sliced(ByteOrderMark.size()) : body;
    // A reply with nothing in it is no answer, however well its status reads.
    if (data.trimmed().isEmpty()) {
        *error = WelmURLError::undecodableJson(QStringLiteral("no data"), url);
        return Decoded();
    }
    const auto top = m_readingOptions & AllowFragments ? pf::JsonReader::Top::AnyValue : pf::JsonReader::Top::Container;
    QString reason;
    Decoded decoded = read(data, top, &reason);
    if (!decoded)
        *error = WelmURLError::undecodableJson(reason, url);
    return decoded;
}

QJsonValue WelmAPIResponseSerializer::decodedObject(const QByteArray &body, const QUrl &url,
                                                    std::optional<pf::Error> *error) const
{
    return decodedWith(body, url, error, &pf::JsonReader::read).value_or(QJsonValue());
}

std::optional<pf::JsonDom> WelmAPIResponseSerializer::decodedDocument(const QByteArray &body, const QUrl &url,
                                                                      std::optional<pf::Error> *error) const
{
    return decodedWith(body, url, error, &pf::JsonReader::readDom);
}

QJsonValue WelmAPIResponseSerializer::responseObjectForResponse(const WelmHTTPResponse &response,
                                                                const QByteArray &data,
                                                                std::optional<pf::Error> *error) const
{
    if ((*error = validateResponse(response, data)))
        return QJsonValue();
    return decodedObject(data, response.url, error);
}

std::optional<pf::JsonDom> WelmAPIResponseSerializer::documentForResponse(const WelmHTTPResponse &response,
                                                                         const QByteArray &data,
                                                                         std::optional<pf::Error> *error) const
{
    if ((*error = validateResponse(response, data)))
        return std::nullopt;
    return decodedDocument(data, response.url, error);
}
