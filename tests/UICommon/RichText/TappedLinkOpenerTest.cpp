#include "UICommon/RichText/TappedLinkOpener.h"

#include "Platform/UI/Controls/UrlOpener.h"

#include <gtest/gtest.h>

namespace {

TEST(TappedLinkOpenerTest, OnlyWebLinksOpenAndThoseWithoutSchemeAsHttp)
{
    struct Case
    {
        QUrl link;
        QString opened; // empty: refused
    };
    const Case cases[] = {
        {QUrl("https://bbs.example.com/t/1"), "https://bbs.example.com/t/1"},
        {QUrl("HTTP://Example.com"), "http://example.com"},
        {QUrl("www.example.com/a?b=1"), "http://www.example.com/a?b=1"},
        {QUrl("example.cn"), "http://example.cn"},
        {QUrl("portal://pay?order=1"), ""},
        {QUrl("javascript:alert(1)"), ""},
        {QUrl("tel:13812345678"), ""},
        {QUrl("file:///etc/passwd"), ""},
        {QUrl("http://"), ""},
        {QUrl(), ""},
    };
    pf::UrlOpener &opener = pf::UrlOpener::shared();
    opener.setRecording(true);
    for (const Case &c : cases) {
        opener.clearRecordedUrls();
        EXPECT_EQ(TappedLinkOpener::openUrl(c.link), !c.opened.isEmpty()) << c.link.toString().toStdString();
        const QList<QUrl> expected = c.opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(c.opened)};
        EXPECT_EQ(opener.recordedUrls(), expected) << c.link.toString().toStdString();
    }
    opener.setRecording(false);
}

} // namespace
