#include "Core/Model/Json/JurvanAPIUtil.h"

#include "CoreTestSupport.h"
#include "support/TempDataRoot.h"

#include <gtest/gtest.h>

namespace {

using coretest::json;

struct ReaderCase
{
    const char *json;
    QString text;               // stringOrNilOfData; null = nil
    std::optional<double> number;
    bool isArray;
    bool isDictionary;
};

TEST(JurvanAPIUtil, ReadersTakeOnlyTheirKind)
{
    const ReaderCase cases[] = {
        {"7", "7", 7.0, false, false},
        {"\"7\"", "7", std::nullopt, false, false},
        {"7.25", "7.25", 7.25, false, false},
        {"true", "1", 1.0, false, false},
        {"false", "0", 0.0, false, false},
        {"null", QString(), std::nullopt, false, false},
        {"[]", QString(), std::nullopt, true, false},
        {"{}", QString(), std::nullopt, false, true},
        {"\"\"", "", std::nullopt, false, false},
        {"9007199254740993", "9007199254740993", 9007199254740993.0, false, false},
        {"1e300", "1e+300", 1e300, false, false},
        {"-0.5", "-0.5", -0.5, false, false},
    };
    for (const ReaderCase &c : cases) {
        const QJsonValue value = json(c.json);
        const QString text = JurvanAPIUtil::stringOrNilOfData(value);
        EXPECT_EQ(text.isNull(), c.text.isNull()) << c.json;
        EXPECT_EQ(text, c.text) << c.json;
        EXPECT_EQ(JurvanAPIUtil::numberOrNilOfData(value), c.number) << c.json;
        EXPECT_EQ(JurvanAPIUtil::arrayOrNilOfData(value).has_value(), c.isArray) << c.json;
        EXPECT_EQ(JurvanAPIUtil::dictionaryOrNilOfData(value).has_value(), c.isDictionary) << c.json;
    }
}

TEST(JurvanAPIUtil, MissingValueIsNil)
{
    EXPECT_TRUE(JurvanAPIUtil::stringOrNilOfData(QJsonValue(QJsonValue::Undefined)).isNull());
    EXPECT_FALSE(JurvanAPIUtil::numberOrNilOfData(QJsonValue(QJsonValue::Undefined)));
}

TEST(JurvanAPIUtil, EnvelopeTestsNeedTheNumberZero)
{
    struct Case { const char *reply; bool code; bool result; };
    const Case cases[] = {
        {"{\"code\":0}", true, false},      {"{\"code\":0.0}", true, false},
        {"{\"code\":false}", true, false},  {"{\"code\":\"0\"}", false, false},
        {"{\"code\":1}", false, false},     {"{}", false, false},
        {"[0]", false, false},              {"{\"result\":0}", false, true},
        {"{\"code\":null}", false, false},  {"\"code\"", false, false},
    };
    for (const Case &c : cases) {
        const QJsonValue reply = json(c.reply);
        EXPECT_EQ(JurvanAPIUtil::isExecutionSucceedByCheckReturnCode(reply), c.code) << c.reply;
        EXPECT_EQ(JurvanAPIUtil::isExecutionSucceedByCheckReturnResult(reply), c.result) << c.reply;
    }
}

TEST(JurvanAPIUtil, EncodeUrlEscapesQueryBreakingCharacters)
{
    EXPECT_EQ(JurvanAPIUtil::encodeUrl(QString("a b&c-d")), "a%20b%26c%2Dd");
    EXPECT_EQ(JurvanAPIUtil::encodeUrl(QString("%'\"?=+<>;:")), "%25%27%22%3F%3D%2B%3C%3E%3B%3A");
    EXPECT_EQ(JurvanAPIUtil::encodeUrl(QString("/#@")), "/#@");
    EXPECT_EQ(JurvanAPIUtil::encodeUrl(QString("中")), "%E4%B8%AD");
    EXPECT_EQ(JurvanAPIUtil::encodeUrl(12), "12");
    for (const QVariant &empty : {QVariant(), QVariant(QString()), QVariant(QString("")),
                                  QVariant::fromValue(nullptr)}) {
        const QString encoded = JurvanAPIUtil::encodeUrl(empty);
        EXPECT_TRUE(encoded.isEmpty() && !encoded.isNull());
    }
}

TEST(JurvanAPIUtil, DeviceIdentifierStaysTheSame)
{
    const TempDataRoot root;
    const QString identifier = JurvanAPIUtil::defaultUniqueIdentifier();
    EXPECT_FALSE(identifier.isEmpty());
    EXPECT_EQ(JurvanAPIUtil::defaultUniqueIdentifier(), identifier);
}

TEST(JurvanAPIUtil, ValidHostFormsAnApiUrl)
{
    EXPECT_TRUE(JurvanAPIUtil::isValidHost("api.example.org"));
    EXPECT_TRUE(JurvanAPIUtil::isValidHost("127.0.0.1:8080"));
    EXPECT_FALSE(JurvanAPIUtil::isValidHost("bad host"));
}

} // namespace
