#include "Core/Routing/PhoneLink.h"

#include <gtest/gtest.h>

TEST(PhoneLink, TakesTheNumberFromTheLinksText)
{
    const struct {
        const char *link;
        const char *number;
    } cases[] = {
        // Numbers a parsed URL would rewrite as IPv4 addresses.
        {"tel://10086", "10086"},
        {"tel://114", "114"},
        {"tel://4294967295", "4294967295"},
        {"tel:10086", "10086"},
        {"TEL://12345", "12345"},
        {"tel://13800138000", "13800138000"},
        {"tel:+86-571-86000001", "+86-571-86000001"},
        {"tel://+86-571-86000001", "+86-571-86000001"},
        {"tel:// 0571 8600 0001 ", "0571 8600 0001"},
        {"tel://138%200013%208000", "138 0013 8000"},
        {"tel:%2B86%20571", "+86 571"},
        {"0571-86000001", "0571-86000001"},
        {"tel://", ""},
        {"tel:", ""},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PhoneLink::number(QString::fromUtf8(c.link)), QString::fromUtf8(c.number)) << c.link;
}

TEST(PhoneLink, TheDialledLinkCarriesTheNumberAsItIs)
{
    for (const char *text : {"10086", "114", "4294967295", "13800138000", "+86-571-86000001", "138 0013 8000"}) {
        const QString number = QString::fromUtf8(text);
        const QUrl link = PhoneLink::url(number);
        EXPECT_TRUE(link.isValid()) << text;
        EXPECT_TRUE(link.host().isEmpty()) << text;
        EXPECT_EQ(link.scheme(), QStringLiteral("tel"));
        EXPECT_EQ(link.path(), number);
        EXPECT_EQ(PhoneLink::number(link.toString()), number) << "read back from the text";
        EXPECT_EQ(PhoneLink::number(QString::fromUtf8(link.toEncoded())), number) << "read back from the escaped text";
    }
    EXPECT_TRUE(PhoneLink::url(QStringLiteral(" ")).isEmpty());
}
