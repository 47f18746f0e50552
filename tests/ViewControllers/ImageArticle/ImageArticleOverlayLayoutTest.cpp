/*
 * Checks the overlay's pure geometry, sizes in and frames out, without a window or a page.
 */
#include "ViewControllers/Article/ImageArticle/ImageArticleOverlayLayout.h"

#include <gtest/gtest.h>

using Layout = ImageArticleOverlayLayout;

TEST(ImageArticleOverlayLayout, TheCaptionEndsAboveTheButtonsAndGrowsUpwards)
{
    struct Case {
        qreal caption, title;
        QRectF captionFrame, titleFrame, badge;
    };
    const Case cases[] = {
        // One caption line, one title line: the caption ends at 156.
        {14.5, 19, QRectF(15, 141, 290, 14.5), QRectF(15, 112, 290, 19), QRectF(200, 52, 120, 40)},
        // A caption that needs the whole 45 points starts at 111.
        {45, 38, QRectF(15, 111, 290, 45), QRectF(15, 63, 290, 38), QRectF(200, 3, 120, 40)},
    };
    // First case: 156 - 14.5 = 141.5, rounded down to 141; the title ends 10 points above that, so
    // 141 - 10 - 19 = 112; the badge ends 20 above the title, so 112 - 20 - 40 = 52, and 320 - 120
    // = 200 puts it at the right edge.
    for (const Case &c : cases) {
        const Layout::Captions captions = Layout::portraitCaptions(c.caption, c.title, QSizeF(120, 40));
        EXPECT_EQ(captions.caption, c.captionFrame);
        EXPECT_EQ(captions.title, c.titleFrame);
        EXPECT_EQ(captions.badge, c.badge) << "above the title, flush right";
    }
}

TEST(ImageArticleOverlayLayout, LandscapeKeepsATitleStripOnly)
{
    EXPECT_FALSE(Layout::isLandscape(QSizeF(320, 568)));
    EXPECT_TRUE(Layout::isLandscape(QSizeF(568, 320)));
    // A square counts as landscape: portrait needs more height than width.
    EXPECT_TRUE(Layout::isLandscape(QSizeF(400, 400)));
    EXPECT_EQ(Layout::panelFrame(QSizeF(320, 568)), QRectF(0, 368, 320, 200));
    EXPECT_EQ(Layout::panelFrame(QSizeF(568, 320)), QRectF(0, 269, 568, 51));
    EXPECT_EQ(Layout::landscapeTitle(QSizeF(300, 19.5)), QRectF(15, 11, 300, 19.5));
}
