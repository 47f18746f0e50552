#include "ApiTestSupport.h"
#include "Core/API/Transport/WelmAPIResponseSerializer.h"
#include "Core/API/Transport/WelmURLError.h"
#include "Core/CoreTestSupport.h"
#include "Core/Model/DomValue.h"

#include <gtest/gtest.h>

namespace {

WelmHTTPResponse response(int status, const QByteArray &contentType, QList<QNetworkReply::RawHeaderPair> extra = {})
{
    extra.append({"Content-Type", contentType});
    return {QUrl(QStringLiteral("http://h/api/x")), status, extra};
}

struct DecodeCase
{
    const char *body;
    const char *contentType;
    int status;
    std::optional<int> errorCode; // nullopt: decodes
    const char *decoded;          // the expected value as JSON text
};

const QList<DecodeCase> &serializerDecodeCases()
{
    static const QList<DecodeCase> cases = {
        {R"({"code":0})", "application/json; charset=utf-8", 200, std::nullopt, R"({"code":0})"},
        {"[1,2]", "text/json", 201, std::nullopt, "[1,2]"},
        {"7", "text/javascript", 200, std::nullopt, "7"},
        {R"("seven")", "application/json", 200, std::nullopt, R"("seven")"},
        {"\xEF\xBB\xBF[1]", "application/json", 200, std::nullopt, "[1]"},
        // Nothing in the reply is no answer.
        {"", "text/html", 204, WelmURLError::CannotParseResponse, "null"},
        {"", "application/json", 200, WelmURLError::CannotParseResponse, "null"},
        {"\xEF\xBB\xBF", "application/json", 200, WelmURLError::CannotParseResponse, "null"},
        {" ", "application/json", 200, WelmURLError::CannotParseResponse, "null"},
        {"1,2", "application/json", 200, WelmURLError::CannotParseResponse, "null"},
        // Forms the grammar refuses however lenient a parser may be.
        {"[-2.]", "application/json", 200, WelmURLError::CannotParseResponse, "null"},
        {"[.2e-3]", "application/json", 200, WelmURLError::CannotParseResponse, "null"},
        {"[\"a\tb\"]", "application/json", 200, WelmURLError::CannotParseResponse, "null"},
        {R"(["\a"])", "application/json", 200, WelmURLError::CannotParseResponse, "null"},
        {"7]", "application/json", 200, WelmURLError::CannotParseResponse, "null"},
        {"{", "application/json", 200, WelmURLError::CannotParseResponse, "null"},
        // Texts the fast check and Qt judge apart: Qt's verdict stands.
        {"[1e-400]", "application/json", 200, WelmURLError::CannotParseResponse, "null"},
        {"[1e400]", "application/json", 200, WelmURLError::CannotParseResponse, "null"},
        {"[\"\xFF\"]", "application/json", 200, WelmURLError::CannotParseResponse, "null"},
        {R"(["\ud800", 0.0, 123456789012345678901234567890])", "application/json", 200, std::nullopt,
         R"(["\ud800", 0.0, 123456789012345678901234567890])"},
        {R"({"code":0})", "text/html", 200, WelmURLError::CannotDecodeContentData, "null"},
        {R"({"code":0})", "application/json", 500, WelmURLError::BadServerResponse, "null"},
        {R"({"code":0})", "application/json", 302, WelmURLError::BadServerResponse, "null"},
    };
    return cases;
}

TEST(WelmAPIResponseSerializerTest, JudgesStatusAndContentTypeAndDecodesFragments)
{
    const auto serializer =
        WelmAPIResponseSerializer::serializerWithReadingOptions(WelmAPIResponseSerializer::AllowFragments);
    for (const DecodeCase &c : serializerDecodeCases()) {
        std::optional<pf::Error> error;
        const QJsonValue value =
            serializer->responseObjectForResponse(response(c.status, c.contentType), QByteArray(c.body), &error);
        EXPECT_EQ(error ? std::optional<int>(error->code()) : std::nullopt, c.errorCode) << c.body << " " << c.contentType;
        EXPECT_EQ(value, coretest::json(c.decoded)) << c.body;
    }
    std::optional<pf::Error> error;
    serializer->responseObjectForResponse(response(200, "application/json"), QByteArray(), &error);
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->localizedFailureReason().contains(QStringLiteral("no data"))) << error->localizedFailureReason().toStdString();
}

// The feed calls' reading: the same verdicts with the same errors, the same value.
TEST(WelmAPIResponseSerializerTest, TheCheckedDocumentJudgesAndRefusesAsTheValueDoes)
{
    const auto serializer =
        WelmAPIResponseSerializer::serializerWithReadingOptions(WelmAPIResponseSerializer::AllowFragments);
    for (const DecodeCase &c : serializerDecodeCases()) {
        std::optional<pf::Error> valueError;
        const QJsonValue value = serializer->responseObjectForResponse(response(c.status, c.contentType),
                                                                       QByteArray(c.body), &valueError);
        std::optional<pf::Error> documentError;
        const std::optional<pf::JsonDom> document = serializer->documentForResponse(
            response(c.status, c.contentType), QByteArray(c.body), &documentError);
        ASSERT_EQ(documentError.has_value(), valueError.has_value()) << c.body;
        EXPECT_EQ(document.has_value(), !valueError) << c.body;
        if (valueError) {
            EXPECT_EQ(documentError->code(), valueError->code()) << c.body;
            EXPECT_EQ(documentError->localizedFailureReason(), valueError->localizedFailureReason()) << c.body;
        } else {
            const simdjson::dom::document *dom = document->document();
            EXPECT_EQ(dom ? DomValue(dom->root()).toJson() : document->value(), value) << c.body;
        }
    }
}

TEST(WelmAPIResponseSerializerTest, WithoutTheFragmentOptionABareValueIsRefused)
{
    WelmAPIResponseSerializer serializer;
    std::optional<pf::Error> error;
    serializer.responseObjectForResponse(response(200, "application/json"), "7", &error);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), WelmURLError::CannotParseResponse);
}

struct VipCase
{
    const char *name;
    bool checks;
    int loginType;
    std::optional<QByteArray> header;
    bool vipAfter;
};

TEST(WelmAPIResponseSerializerTest, AReplyWithoutVipHeaderEndsVipOnlyWhereTheCheckApplies)
{
    const VipCase cases[] = {
        {"member login, no header", true, 1, std::nullopt, false},
        {"member login, header vip", true, 1, QByteArray("vip"), true},
        {"member login, header Vip", true, 1, QByteArray("Vip"), true},
        {"social binding, no header", true, 0, std::nullopt, true},
        {"third party, no header", false, 1, std::nullopt, true},
    };
    for (const VipCase &c : cases) {
        apitest::ScopedClientContext context;
        context->loginTypeValue = c.loginType;
        context->vip = true;
        WelmAPIResponseSerializer serializer;
        serializer.setChecksVipHeader(c.checks);
        QList<QNetworkReply::RawHeaderPair> headers;
        if (c.header)
            headers.append({*c.header, "0"});
        serializer.checkVipHeader(response(200, "application/json", headers));
        EXPECT_EQ(context->vip, c.vipAfter) << c.name;
    }
}

} // namespace
