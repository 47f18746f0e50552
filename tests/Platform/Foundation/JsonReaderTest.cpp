#include "Platform/Foundation/JsonReader.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

using Top = pf::JsonReader::Top;

QByteArray nested(int depth)
{
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

} // namespace

// Texts RFC 8259 refuses, among them the invalid files of the public JSON test suite that Qt's
// own parser takes.
TEST(JsonReader, RefusesWhatTheGrammarRefuses)
{
    const struct {
        const char *name;
        QByteArray text;
    } cases[] = {
        {"fraction without digits", "[-2.]"},
        {"fraction without digits before an exponent", "[2.e-3]"},
        {"zero with an empty fraction", "[0.e1]"},
        {"number starting with a dot", "[.2e-3]"},
        {"negative number starting with a dot", "[-.123]"},
        {"leading zero", "[012]"},
        {"negative leading zero", "[-01]"},
        {"plus sign", "[+1]"},
        {"exponent without digits", "[0E]"},
        {"raw tab in a string", "[\"a\tb\"]"},
        {"raw newline in a string", "[\"a\nb\"]"},
        {"raw NUL in a string", QByteArray("[\"a\0a\"]", 7)},
        {"unknown escape", R"(["\a"])"},
        {"\\x escape", R"(["\x00"])"},
        {"escaped tab character", "[\"\\\t\"]"},
        {"short \\u escape", R"(["\u00A"])"},
        {"\\u escape that is not hex", R"(["\uqqqq"])"},
        {"escaped emoji", "[\"\\\xF0\x9F\x8C\x80\"]"},
        {"invalid UTF-8 in a string", "[\"\xE5\"]"},
        {"overlong UTF-8", "[\"\xC0\xAF\"]"},
        {"UTF-8 of a surrogate", "[\"\xED\xA0\x80\"]"},
        {"form feed as white space", "[\f]"},
        {"NUL outside a string", QByteArray("[\0]", 3)},
        {"trailing comma", "[1,]"},
        {"object trailing comma", R"({"a":1,})"},
        {"byte-order mark alone", "\xEF\xBB\xBF"},
        {"byte-order mark before a value", "\xEF\xBB\xBF{}"},
        {"empty text", ""},
        {"white space only", " \n"},
        {"two values", "[1] [2]"},
        {"too deep", nested(pf::JsonReader::MaxDepth + 1)},
    };
    for (const auto &c : cases) {
        QString error;
        EXPECT_FALSE(pf::JsonReader::read(c.text, Top::AnyValue, &error)) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
    }
}

TEST(JsonReader, ReadsTheGrammarsEdgeForms)
{
    const struct {
        QByteArray text;
        QJsonValue expected;
    } cases[] = {
        {"-0", 0.0},
        {"1E+2", 100.0},
        {"0.5e-1", 0.05},
        {"-12.25", -12.25},
        {R"("\u00e9")", QStringLiteral("é")},
        {"\"\xC3\xA9\"", QStringLiteral("é")},
        {R"("\uD834\uDD1E")", QString::fromUcs4(U"\U0001D11E")},
        {"\"\xF0\x9D\x84\x9E\"", QString::fromUcs4(U"\U0001D11E")},
        {R"("\"\\\/\b\f\n\r\t")", QStringLiteral("\"\\/\b\f\n\r\t")},
        {" \t\r\n[true,false,null] ", QJsonArray{true, false, QJsonValue::Null}},
        {R"({"a":{"b":[]}})", QJsonDocument::fromJson(R"({"a":{"b":[]}})").object()},
    };
    for (const auto &c : cases) {
        QString error;
        const auto value = pf::JsonReader::read(c.text, Top::AnyValue, &error);
        ASSERT_TRUE(value) << c.text.toStdString() << ": " << error.toStdString();
        EXPECT_EQ(*value, c.expected) << c.text.toStdString();
    }
    EXPECT_TRUE(pf::JsonReader::read(nested(pf::JsonReader::MaxDepth), Top::Container));
}

TEST(JsonReader, AContainerReadTakesOnlyObjectsAndArrays)
{
    EXPECT_FALSE(pf::JsonReader::read("7", Top::Container));
    EXPECT_FALSE(pf::JsonReader::read(R"("seven")", Top::Container));
    EXPECT_TRUE(pf::JsonReader::read("[7]", Top::Container));
    EXPECT_FALSE(pf::JsonReader::readObject("[7]"));
    EXPECT_EQ(pf::JsonReader::readObject(R"({"a":1})")->value(QStringLiteral("a")).toInt(), 1);
}

// A text larger than a feed page is checked another way, held to the same grammar.
TEST(JsonReader, LargeTextsAreHeldToTheSameGrammar)
{
    const QByteArray items = QByteArray("1,").repeated(300 * 1024);
    const auto value = pf::JsonReader::read('[' + items + "1]", Top::Container);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->toArray().size(), 300 * 1024 + 1);
    QString error;
    EXPECT_FALSE(pf::JsonReader::read('[' + items + ']', Top::Container, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(pf::JsonReader::read('[' + items + nested(pf::JsonReader::MaxDepth) + ']', Top::Container));
}
