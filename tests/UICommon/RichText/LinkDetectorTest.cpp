#include "UICommon/RichText/LinkDetector.h"

#include "RichTextTestSupport.h"

#include <gtest/gtest.h>

namespace {

using T = TextCheckingResult;

// Each result as "kind:written=value".
QStringList found(const QString &text, T::Types types = T::Link | T::PhoneNumber)
{
    QStringList shown;
    for (const T &result : LinkDetector::detectorWithTypes(types)->matches(text)) {
        const QString written = text.mid(result.range.location, result.range.length);
        shown.append(result.resultType == T::Link ? "url:" + written + "=" + result.url.toString()
                                                  : "tel:" + written + "=" + result.phoneNumber);
    }
    return shown;
}

TEST(LinkDetectorTest, FindsUrlsAndPhoneNumbersInChineseText)
{
    struct Case
    {
        QString text;
        QStringList expected;
    };
    const Case cases[] = {
        {QStringLiteral("详情见http://bbs.example.com/t/12?p=3。"),
         {"url:http://bbs.example.com/t/12?p=3=http://bbs.example.com/t/12?p=3"}},
        {QStringLiteral("访问www.example.cn了解"), {"url:www.example.cn=http://www.example.cn"}},
        {QStringLiteral("官网 example.com/about, 欢迎"), {"url:example.com/about=http://example.com/about"}},
        {QStringLiteral("(见 https://x.cn/a_(b))"), {"url:https://x.cn/a_(b)=https://x.cn/a_(b)"}},
        {QStringLiteral("写信到 me@example.com"), {}},
        {QStringLiteral("电话13812345678或138-1234-5678"),
         {"tel:13812345678=13812345678", "tel:138-1234-5678=138-1234-5678"}},
        {QStringLiteral("座机010-12345678，客服400-800-1234"),
         {"tel:010-12345678=010-12345678", "tel:400-800-1234=400-800-1234"}},
        {QStringLiteral("+86 13812345678"), {"tel:+86 13812345678=+86 13812345678"}},
        {QStringLiteral("订单号 2023081312345678901"), {}},
        {QStringLiteral("https://m.example.com/item/13812345678"),
         {"url:https://m.example.com/item/13812345678=https://m.example.com/item/13812345678"}},
        {QStringLiteral("myapp://pay?order=1 后"), {"url:myapp://pay?order=1=myapp://pay?order=1"}},
        {QStringLiteral("3.14 和 v1.2 不是链接"), {}},
        {QString(), {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(found(c.text), c.expected) << c.text.toStdString();
}

TEST(LinkDetectorTest, DetectsOnlyTheTypesAskedForWithinTheRange)
{
    const QString text = QStringLiteral("www.a.com 13812345678");
    EXPECT_EQ(found(text, T::Link), QStringList{"url:www.a.com=http://www.a.com"});
    EXPECT_EQ(found(text, T::PhoneNumber), QStringList{"tel:13812345678=13812345678"});
    EXPECT_EQ(LinkDetector::detectorWithTypes(0), nullptr);
    EXPECT_EQ(LinkDetector::detectorWithTypes(T::Address | T::Date), nullptr);

    const QList<T> inRange = LinkDetector::detectorWithTypes(T::PhoneNumber)->matches(text, {10, 11});
    ASSERT_EQ(inRange.size(), 1);
    EXPECT_EQ(inRange.first().range, (pf::TextRange{10, 11}));
    EXPECT_TRUE(LinkDetector::detectorWithTypes(T::PhoneNumber)->matches(text, {10, 5}).isEmpty());
}

} // namespace
