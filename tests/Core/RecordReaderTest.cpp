#include "Core/Model/JurvanClipTag.h"
#include "Core/Model/RecordReader.h"

#include <QTimeZone>

#include "CoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

using coretest::json;

// One value under the key "v", read with every conversion.
struct ConversionCase
{
    QByteArray value; // JSON text; empty = key absent
    qint32 numberToInt;
    bool numberToBool;
    bool numberToPositive;
    qint32 stringToInt;
    float stringToFloat;
    QString numberId;
};

TEST(RecordReader, Conversions)
{
    const ConversionCase cases[] = {
        {"", 0, false, false, 0, 0.0f, "(null)"},
        {"null", 0, false, false, 0, 0.0f, "(null)"},
        {"12", 12, true, true, 12, 12.0f, "12"},
        {"\"12\"", 0, false, false, 12, 12.0f, "(null)"},
        {"-3.7", -3, true, false, -3, -3.7f, "-3.7"},
        {"0.5", 0, true, false, 0, 0.5f, "0.5"},
        {"true", 1, true, true, 1, 1.0f, "1"},
        {"\" 42abc\"", 0, false, false, 42, 42.0f, "(null)"},
        {"\"0.75\"", 0, false, false, 0, 0.75f, "(null)"},
        {"\"abc\"", 0, false, false, 0, 0.0f, "(null)"},
        {"\".5\"", 0, false, false, 0, 0.5f, "(null)"},
        {"\"5.\"", 0, false, false, 5, 5.0f, "(null)"},
        {"\"\\t+7\"", 0, false, false, 7, 7.0f, "(null)"},
        {"\"-\"", 0, false, false, 0, 0.0f, "(null)"},
        {"\"2e3x\"", 0, false, false, 2, 2000.0f, "(null)"},
        {"\"1e+\"", 0, false, false, 1, 1.0f, "(null)"},
        {"\"-0000000000000000012\"", 0, false, false, -12, -12.0f, "(null)"},
        {"\"-99999999999999\"", 0, false, false, -2147483647 - 1, -1e14f, "(null)"},
        {"\"nan\"", 0, false, false, 0, 0.0f, "(null)"},
        {"1e300", 2147483647, true, true, 1, std::numeric_limits<float>::max(), "1e+300"},
        {"-1e300", -2147483647 - 1, true, false, -1, -std::numeric_limits<float>::max(), "-1e+300"},
        {"\"99999999999999999999\"", 0, false, false, 2147483647, 1e20f, "(null)"},
        {"[12]", 0, false, false, 0, 0.0f, "(null)"},
        {"{\"a\":1}", 0, false, false, 0, 0.0f, "(null)"},
    };
    for (const ConversionCase &c : cases) {
        QJsonObject dictionary;
        if (!c.value.isEmpty())
            dictionary.insert("v", json(c.value));
        const RecordReader reader(dictionary);
        EXPECT_EQ(reader.numberToInt("v"), c.numberToInt) << c.value.constData();
        EXPECT_EQ(reader.numberToBool("v"), c.numberToBool) << c.value.constData();
        EXPECT_EQ(reader.numberToPositive("v"), c.numberToPositive) << c.value.constData();
        EXPECT_EQ(reader.stringToInt("v"), c.stringToInt) << c.value.constData();
        EXPECT_FLOAT_EQ(reader.stringToFloat("v"), c.stringToFloat) << c.value.constData();
        EXPECT_EQ(reader.numberId("v"), c.numberId) << c.value.constData();
    }
}

TEST(RecordReader, TimesInTheirForms)
{
    const QDateTime epoch = QDateTime::fromMSecsSinceEpoch(0, QTimeZone::utc());
    const RecordReader reader(coretest::object(
        R"({"s": 1700000000.5, "ms": 1700000000999, "text": "1700000000", "huge": 1e300})"));
    EXPECT_EQ(reader.epochSeconds("s").toMSecsSinceEpoch(), 1700000000500);
    EXPECT_EQ(reader.epochMilliseconds("ms").toMSecsSinceEpoch(), 1700000000999);
    EXPECT_EQ(reader.epochWholeSecondsFromMilliseconds("ms").toMSecsSinceEpoch(), 1700000000000);
    EXPECT_EQ(reader.epochSeconds("missing"), epoch);
    EXPECT_EQ(reader.epochSeconds("text"), epoch);
    EXPECT_EQ(reader.epochSeconds("huge"), epoch);
    EXPECT_EQ(reader.epochWholeSecondsFromMilliseconds("huge"), epoch);
}

TEST(RecordReader, IdListsSplitWithoutTrimming)
{
    const RecordReader reader(coretest::object(R"({"a": "x;y;;z;", "e": "", "n": 5})"));
    EXPECT_EQ(reader.idList("a", ';'), QStringList({"x", "y", "", "z", ""}));
    EXPECT_FALSE(reader.idList("e", ';'));
    EXPECT_EQ(reader.idList("n", ';'), QStringList({"5"}));
    EXPECT_FALSE(reader.idList("missing", ';'));
}

TEST(RecordReader, GuardsAndListBuilders)
{
    EXPECT_FALSE(RecordReader::standardGuard(json("{}")));
    EXPECT_FALSE(RecordReader::standardGuard(json("[1]")));
    EXPECT_TRUE(RecordReader::standardGuard(json("{\"a\":1}")));
    EXPECT_TRUE(RecordReader::dictionaryGuard(json("{}")));
    EXPECT_FALSE(RecordReader::dictionaryGuard(json("\"{}\"")));

    EXPECT_FALSE(JurvanClipTag::tagsWithArray(json("{\"id\":1}")));
    const auto tags = JurvanClipTag::tagsWithArray(json(R"([{"id":1,"name":"a"}, {}, 3, null, {"name":"b"}])"));
    ASSERT_TRUE(tags);
    ASSERT_EQ(tags->size(), 2);
    EXPECT_EQ(tags->at(0)->tagId, "1");
    EXPECT_TRUE(tags->at(1)->tagId.isNull());
}

} // namespace
