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

QJsonValue WelmAPIResponseSerializer::decodedObject(const QByteArray &body, const QUrl &url,
                                                    std::optional<pf::Error> *error) const
{
    // Some servers start UTF-8 text with a byte-order mark; JSON readers skip it.
    const QByteArray data = body.startsWith(ByteOrderMark) ? body.sliced(ByteOrderMark.size()) : body;
    // A reply with nothing in it is no answer, however well its status reads.
    if (data.trimmed().isEmpty()) {
        *error = WelmURLError::undecodableJson(QStringLiteral("no data"), url);
        return QJsonValue();
    }
    const auto top = m_readingOptions & AllowFragments ? pf::JsonReader::Top::AnyValue : pf::JsonReader::Top::Container;
    QString reason;
    const std::optional<QJsonValue> value = pf::JsonReader::read(data, top, &reason);
    if (!value) {
        *error = WelmURLError::undecodableJson(reason, url);
        return QJsonValue();
    }
    return *value;
}

QJsonValue WelmAPIResponseSerializer::responseObjectForResponse(const WelmHTTPResponse &response,
                                                                const QByteArray &data,
                                                                std::optional<pf::Error> *error) const
{
    if ((*error = validateResponse(response, data)))
        return QJsonValue();
    return decodedObject(data, response.url, error);
}
