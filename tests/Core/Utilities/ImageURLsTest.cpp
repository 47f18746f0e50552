/*
 * Pins down the image URLs built from an image id and a wanted size in points. Ids containing "@"
 * go to a fixed older-style address and other ids to the configured image host, which the fixture
 * replaces for each test and then restores.
 */
#include "Core/Config/WelmAppHostInfo.h"
#include "Core/Utilities/ImageURLs.h"

#include <gtest/gtest.h>

namespace {

class ImageURLsTest : public ::testing::Test
{
protected:
    ImageURLsTest() : m_previousHost(WelmAppHostInfo::info().imageHost())
    {
        WelmAppHostInfo::info().setImageHost("img.example");
    }
    ~ImageURLsTest() override { WelmAppHostInfo::info().setImageHost(m_previousHost); }

private:
    QString m_previousHost;
};

TEST_F(ImageURLsTest, SizedURLsInPixelsOfTheScreen)
{
    struct Case
    {
        const char *id;
        qint32 width;
        qint32 height;
        const char *url;
    };
    // Sides are doubled into pixels, so 60 gives w/120. On the configured host a side of zero or
    // less is left out, while the "@" form writes both sides, even -5 as -10.
    const Case cases[] = {
        {"abc", 60, 0, "http://img.example/abc?imageView2/2/w/120"},
        {"abc", 0, 0, "http://img.example/abc"},
        {"abc", 60, 45, "http://img.example/abc?imageView2/2/w/120/h/90"},
        {"abc", -5, 10, "http://img.example/abc?imageView2/2/h/20"},
        {"a@b", 0, 0, "http://pic.welm.net/img/a@b/0x0"},
        {"a@b", -5, 10, "http://pic.welm.net/img/a@b/-10x20"},
        {"", 60, 60, ""},
    };
    for (const Case &testCase : cases)
        EXPECT_EQ(ImageURLs::imageURLWithImageId(testCase.id, testCase.width, testCase.height).toString(),
                  QString::fromUtf8(testCase.url))
            << testCase.id << " " << testCase.width << "x" << testCase.height;
    EXPECT_TRUE(ImageURLs::imageURLWithImageId(QString(), 1, 1).isEmpty());
}

TEST_F(ImageURLsTest, ConstrainedURLsPickTheSideByTheUploadedShape)
{
    struct Case
    {
        const char *id;
        QSizeF size;
        const char *url;
    };
    // Fractions are dropped before doubling: 80.9 becomes 80 and then 160. The id carries the
    // uploaded shape: 640 by 480 is limited by height, 480 by 640 and squares by width. The short
    // id "p.640.480" also falls back to width, and a zero size gives the plain URL.
    const Case cases[] = {
        {"p.640.480.0.1", {100.7, 80.9}, "http://img.example/p.640.480.0.1?imageView2/2/h/160"},
        {"p.480.640.0.2", {100.7, 80.9}, "http://img.example/p.480.640.0.2?imageView2/2/w/200"},
        {"p.640.640.0.3", {100, 80}, "http://img.example/p.640.640.0.3?imageView2/2/w/200"},
        {"p.640.480", {100, 80}, "http://img.example/p.640.480?imageView2/2/w/200"},
        {"p.640.480.0.1", {0, 0}, "http://img.example/p.640.480.0.1"},
        {"a@b", {30, 20}, "http://pic.welm.net/img/a@b/60x0"},
    };
    for (const Case &testCase : cases)
        EXPECT_EQ(ImageURLs::imageURLWithImageId(testCase.id, testCase.size).toString(), QString::fromUtf8(testCase.url))
            << testCase.id;
}

TEST_F(ImageURLsTest, AvatarsAreNeverSized)
{
    EXPECT_EQ(ImageURLs::imageURLWithUserAvatar("a@b").toString(), "http://pic.welm.net/img/a@b/0");
    EXPECT_EQ(ImageURLs::imageURLWithUserAvatar("u.200.200.0.1").toString(), "http://img.example/u.200.200.0.1");
    EXPECT_TRUE(ImageURLs::imageURLWithUserAvatar(QString()).isEmpty());
}

} // namespace
