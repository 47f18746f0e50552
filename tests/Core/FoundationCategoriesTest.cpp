#include "Core/Model/Support/NSDictionaryExtensions.h"
#include "Core/Model/Support/NSMutableDictionaryUtility.h"
#include "Core/Utilities/NSStringMySizeWithFont.h"
#include "Core/Utilities/NSStringURLEncoding.h"

#include <QFont>
#include <QJsonArray>

#include "CoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(NSMutableDictionaryUtility, SkipsNilButStoresNull)
{
    QVariantMap map{{"k", "old"}};
    NSMutableDictionaryUtility::safeSetObject(map, QVariant(), "k");
    NSMutableDictionaryUtility::safeSetObject(map, QString(), "k");
    EXPECT_EQ(map.value("k"), "old");
    NSMutableDictionaryUtility::safeSetObject(map, "v", QString());
    EXPECT_EQ(map.size(), 1);
    NSMutableDictionaryUtility::safeSetObject(map, QVariant::fromValue(nullptr), "k");
    EXPECT_TRUE(map.value("k").isNull());
    NSMutableDictionaryUtility::safeSetObject(map, QString(""), "e");
    EXPECT_EQ(map.value("e"), "");
    NSMutableDictionaryUtility::setIntStr(map, -5, "n");
    EXPECT_EQ(map.value("n"), "-5");
}

TEST(NSDictionaryExtensions, StringObjForKey)
{
    const QJsonObject object{{"n", 12}, {"t", true}, {"l", QJsonArray{1}}, {"s", "x"}};
    EXPECT_EQ(NSDictionaryExtensions::stringObjForKey(object, "n"), "12");
    EXPECT_EQ(NSDictionaryExtensions::stringObjForKey(object, "t"), "1");
    EXPECT_TRUE(NSDictionaryExtensions::stringObjForKey(object, "l").isNull());
    EXPECT_TRUE(NSDictionaryExtensions::stringObjForKey(object, "missing").isNull());
    EXPECT_EQ(NSDictionaryExtensions::stringObjForKey(object, "s"), "x");
}

TEST(NSStringURLEncoding, EscapesAllButBracketsAndDots)
{
    EXPECT_EQ(NSStringURLEncoding::URLEncoding("a b&c=[d].e"), "a%20b%26c%3D[d].e");
    EXPECT_EQ(NSStringURLEncoding::URLEncoding(":/?&=;+!@#$()~',*"),
              "%3A%2F%3F%26%3D%3B%2B%21%40%23%24%28%29%7E%27%2C%2A");
}

TEST(NSStringMySizeWithFont, WrapsWithinTheWidthAndCutsAtTheHeight)
{
    QFont font;
    font.setPixelSize(14);
    const QString text = QString("word ").repeated(40);
    const QSizeF line = NSStringMySizeWithFont::mySizeWithFont(text, font);
    const QSizeF wrapped = NSStringMySizeWithFont::mySizeWithFont(text, font, 100.0,
        NSStringMySizeWithFont::LineBreakMode::WordWrap);
    EXPECT_LE(wrapped.width(), 100.0);
    EXPECT_GT(wrapped.height(), line.height() * 3);
    const QSizeF boxed = NSStringMySizeWithFont::mySizeWithFont(text, font, QSizeF(100, line.height() * 2.5));
    EXPECT_LE(boxed.height(), line.height() * 2.5);
    const QSizeF truncated = NSStringMySizeWithFont::mySizeWithFont(text, font, QSizeF(100, 1000),
        NSStringMySizeWithFont::LineBreakMode::TruncateTail);
    EXPECT_LT(truncated.height(), line.height() * 1.5);
}

} // namespace
