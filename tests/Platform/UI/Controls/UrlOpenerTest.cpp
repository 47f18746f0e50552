#include "Platform/UI/Controls/UrlOpener.h"

#include <gtest/gtest.h>

using pf::UrlOpener;

namespace {

class UrlOpenerTest : public ::testing::Test
{
protected:
    void SetUp() override { opener.setRecording(true); }

    UrlOpener opener;
};

} // namespace

TEST_F(UrlOpenerTest, DesktopSchemesAreRecordedInsteadOfOpened)
{
    for (const QString text : {"tel://13800138000", "sms:10086", "mailto:a@b.c?subject=x", "http://a.b/c", "HTTPS://a.b"})
        EXPECT_TRUE(opener.openUrl(QUrl(text))) << text.toStdString();
    ASSERT_EQ(opener.recordedUrls().size(), 5);
    EXPECT_EQ(opener.recordedUrls().first(), QUrl("tel://13800138000"));
}

// The opener is one for the process: a record left by an earlier recording must not count in the next.
TEST_F(UrlOpenerTest, RecordingStartsEmptyEachTime)
{
    EXPECT_TRUE(opener.openUrl(QUrl("tel:10086")));
    opener.setRecording(false);
    EXPECT_EQ(opener.recordedUrls(), QList<QUrl>{QUrl("tel:10086")}) << "kept for reading after the recording";
    opener.setRecording(true);
    EXPECT_TRUE(opener.recordedUrls().isEmpty());
}

TEST_F(UrlOpenerTest, UnknownSchemesAreRefused)
{
    for (const QString text : {"file:///etc/passwd", "javascript:alert(1)", "weixin://pay", "", "relative/path"}) {
        EXPECT_FALSE(opener.canOpenUrl(QUrl(text))) << text.toStdString();
        EXPECT_FALSE(opener.openUrl(QUrl(text))) << text.toStdString();
    }
    EXPECT_TRUE(opener.recordedUrls().isEmpty());
}

TEST_F(UrlOpenerTest, RegisteredSchemeGoesToItsHandler)
{
    QList<QUrl> handled;
    opener.registerScheme("portal123", [&](const QUrl &url) {
        handled.append(url);
        return true;
    });
    EXPECT_TRUE(opener.canOpenUrl(QUrl("Portal123://article?id=5")));
    EXPECT_TRUE(opener.openUrl(QUrl("portal123://article?id=5")));
    EXPECT_EQ(handled, QList<QUrl>{QUrl("portal123://article?id=5")});
    opener.unregisterScheme("portal123");
    EXPECT_FALSE(opener.openUrl(QUrl("portal123://x")));
}
