// The board card's rules without widgets: text cuts, grids, count titles and row heights.
#include "ViewControllers/Forum/ForumCellMetrics.h"
#include "ViewControllers/Forum/ForumCommentRows.h"
#include "ViewControllers/Forum/ForumPostHeights.h"

#include "ForumPostsTestSupport.h"

#include "Core/Utilities/UtilHelper.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/TextLayoutCache.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace forumtest;
using Metrics = ForumCellMetrics;

namespace {

// The default character takes one UTF-16 unit, so the count is also the length of the string that
// the limits are compared with.
QString units(int count, QChar unit = QChar(u'字'))
{
    return QString(count, unit);
}

const QString kFace = QStringLiteral("😀");               // one surrogate pair
const QString kFamily = QStringLiteral("👨‍👩‍👧"); // a joined sequence of eight units

} // namespace

// The limit is 150 units, or 50 from seven images on. A longer text keeps one unit less than the
// limit and gets the ellipsis, and a character lying across that point is dropped whole. After 148
// units a pair fills units 149 and 150, so the cut at 149 would split it and 148 remain; after 147
// it ends exactly at 149 and stays. The joined emoji after 45 units would reach 53, past the cut
// at 49, so all eight of its units go.
TEST(ForumCellMetrics, DetailTextIsCutToItsLimitWithoutSplittingACharacter)
{
    struct Case
    {
        const char *name;
        QString text;
        int images;
        QString shown;
    };
    const Case cases[] = {
        {"empty", QString(""), 0, QString()},
        {"150 whole", units(150), 0, units(150)},
        {"151 cut to 149 and the ellipsis", units(151), 0, units(149) + "…"},
        {"six images keep the long limit", units(151), 6, units(149) + "…"},
        {"7 images: 50 whole", units(50), 7, units(50)},
        {"7 images: 51 cut to 49", units(51), 7, units(49) + "…"},
        {"ten images like seven", units(60), 10, units(49) + "…"},
        {"a pair across the cut goes whole", units(148) + kFace + units(5), 0, units(148) + "…"},
        {"a pair before the cut stays", units(147) + kFace + units(5), 0, units(147) + kFace + "…"},
        {"a joined emoji is never split", units(45) + kFamily + units(5), 7, units(45) + "…"},
    };
    for (const Case &c : cases) {
        const QString shown = Metrics::detailText(c.text, c.images);
        EXPECT_EQ(shown, c.shown) << c.name;
        // A null and an empty QString compare equal, so the check above cannot tell them apart; an
        // empty text has to give a null one.
        EXPECT_EQ(shown.isNull(), c.shown.isNull()) << c.name;
    }
}

TEST(ForumCellMetrics, GridsFollowTheImageCount)
{
    struct Case
    {
        int count;
        QSizeF size;
        int shown;
        QRectF last;
    };
    // Cells are 90 wide with 5 between them, so columns start at 0, 95 and 190, and three of them
    // make 3 * 90 + 2 * 5 = 280. Four images are laid out two by two, which puts the last at (95,
    // 95); in rows of three it would be at (0, 95). Two images still take the full 280 of width, a
    // single one gets a 150-point square, and from the tenth on images are not shown.
    const Case cases[] = {
        {0, {0, 0}, 0, {}},
        {1, {150, 150}, 1, {0, 0, 150, 150}},
        {2, {280, 90}, 2, {95, 0, 90, 90}},
        {3, {280, 90}, 3, {190, 0, 90, 90}},
        {4, {280, 185}, 4, {95, 95, 90, 90}},
        {5, {280, 185}, 5, {95, 95, 90, 90}},
        {6, {280, 185}, 6, {190, 95, 90, 90}},
        {7, {280, 280}, 7, {0, 190, 90, 90}},
        {9, {280, 280}, 9, {190, 190, 90, 90}},
        {10, {280, 280}, 9, {190, 190, 90, 90}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Metrics::gridSize(c.count), c.size) << c.count;
        const QList<QRectF> frames = Metrics::gridFrames(c.count);
        ASSERT_EQ(frames.size(), c.shown) << c.count;
        if (c.shown > 0) {
            EXPECT_EQ(frames.last(), c.last) << c.count;
            EXPECT_EQ(frames.first().topLeft(), QPointF(0, 0));
        }
        for (const QRectF &frame : frames)
            EXPECT_TRUE(QRectF(QPointF(0, 0), c.size).contains(frame)) << c.count;
    }
}

TEST(ForumCellMetrics, ImagesComeFromTheListElseTheSingleId)
{
    JurvanPost post;
    // A post with neither a list nor a single id gives no value at all.
    EXPECT_FALSE(Metrics::imageIds(post));
    post.postImageId = QStringLiteral("one.1.1.0.1");
    EXPECT_EQ(Metrics::imageIds(post), QStringList{"one.1.1.0.1"});
    // An empty list counts as no list, so the single id is still used.
    post.postImageIdsArray = QJsonArray();
    EXPECT_EQ(Metrics::imageIds(post), QStringList{"one.1.1.0.1"});
    // The number and the empty string are left out and the order of the rest is kept. The single
    // id is still set on the post but is not added, because the list has usable ids.
    post.postImageIdsArray = QJsonArray{QStringLiteral("a"), 7, QString(), QStringLiteral("b")};
    EXPECT_EQ(Metrics::imageIds(post), (QStringList{"a", "b"}));
}

TEST(ForumCellMetrics, CountsShowBetweenOneAndNineHundredNinetyNine)
{
    // Outside 1 to 999 the button shows its title instead of a number. That covers a missing
    // count, zero, a negative one and NaN, and 1000 is the first count that is too large.
    const std::pair<std::optional<double>, QString> cases[] = {
        {std::nullopt, "喜欢"}, {0.0, "喜欢"}, {-3.0, "喜欢"}, {1.0, "1"},
        {999.0, "999"},         {1000.0, "喜欢"}, {std::nan(""), "喜欢"},
    };
    for (const auto &[count, title] : cases)
        EXPECT_EQ(Metrics::countTitle(count, QStringLiteral("喜欢")), title) << count.value_or(-1);
}

namespace {

// Text heights depend on the font in use, so the expected sums ask for them at the text width of a
// card in a 320-point frame.
qreal textHeight(const QString &shown)
{
    return Metrics::detailTextSize(QString(), shown, Metrics::textWidth(Metrics::cardWidth(320))).height();
}

// The name is measured as one truncated line, with the colon and spaces that follow it, to serve
// as the least height of a comment row.
qreal nameHeight()
{
    return pf::TextLayoutCache::layout(QStringLiteral("小鱼:  "), {ForumCommentRows::nameFont(), 1,
                                                                   pf::LineBreakMode::TruncateTail}, 200)
        ->size()
        .height();
}

} // namespace

// Heights are whole points: the header, the text, the grid, the action bar, the preview box and
// the gap under the card, for the 320-point frame.
TEST(ForumPostHeights, RowsAddUpTheirParts)
{
    const qreal moreLine = std::ceil(pf::Font::lineHeight(pf::Font::system(14)));
    const qreal bar = 15 + 31;
    const qreal gap = 11;
    const QString shortText = QStringLiteral("周末市集");
    struct Case
    {
        const char *name;
        QString text;
        int images;
        double comments;
        qreal height;
    };
    // The 48 of the text cases is the 33 of the header plus the 15 above the text. A grid comes 15
    // below the header when there is no text, but 10 below a text. Two images alone give 33 + 15 +
    // 90 + 46 + 11 = 195. The comment box adds 43, and the line for more comments, with 10 above
    // it, is there for five comments but not for three.
    const Case cases[] = {
        {"nothing but the header", QString(), 0, 0, 33 + bar + gap},
        {"short text", shortText, 0, 0, 48 + textHeight(shortText) + bar + gap},
        {"one image, no text", QString(), 1, 0, 33 + 15 + 150 + bar + gap},
        {"two images, no text", QString(), 2, 0, 33 + 15 + 90 + bar + gap},
        {"three images, text", shortText, 3, 0, 48 + textHeight(shortText) + 10 + 90 + bar + gap},
        {"four images", QString(), 4, 0, 33 + 15 + 185 + bar + gap},
        {"nine images", QString(), 9, 0, 33 + 15 + 280 + bar + gap},
        {"ten images", QString(), 10, 0, 33 + 15 + 280 + bar + gap},
        {"3 comments, no previews", QString(), 0, 3, 33 + bar + 43 + gap},
        {"5 comments, no previews", QString(), 0, 5, 33 + bar + 43 + 10 + moreLine + gap},
    };
    int serial = 0;
    for (const Case &c : cases) {
        // Heights are kept by post id and comment count, so each case needs an id of its own; a
        // shared one could return the height of an earlier case.
        auto post = boardPost(QStringLiteral("parts-%1").arg(++serial), c.text, c.images);
        post->postComments = c.comments;
        EXPECT_EQ(ForumPostHeights::heightForPost(*post), std::ceil(c.height)) << c.name;
    }
}

TEST(ForumPostHeights, CutTextsAreMeasuredAsShown)
{
    // Each length is the first one past its limit: 151 for a post without images and 51 for one
    // with seven.
    const std::pair<int, int> cases[] = {{151, 0}, {51, 7}};
    int serial = 0;
    for (const auto &[length, images] : cases) {
        auto longer = boardPost(QStringLiteral("cut-%1").arg(++serial), units(length), images);
        // The text is cut beforehand and the post gets a new id, so its height is really measured
        // and not taken from the longer post.
        auto shown = boardPost(QStringLiteral("cut-%1").arg(++serial), Metrics::detailText(longer->postText, images), images);
        EXPECT_EQ(ForumPostHeights::heightForPost(*longer), ForumPostHeights::heightForPost(*shown)) << length;
        // One unit less is exactly the limit, 150 or 50, and such a text must come back unchanged.
        auto whole = boardPost(QStringLiteral("cut-%1").arg(++serial), units(length - 1), images);
        EXPECT_EQ(Metrics::detailText(whole->postText, images), whole->postText);
    }
}

TEST(ForumPostHeights, PreviewRowsAddTheirHeights)
{
    const qreal name = nameHeight();
    auto texts = boardPost(QStringLiteral("rows-text"), QString());
    setComments(*texts, 3,
                {textComment("c1", "小鱼", "去过"), textComment("c2", "老周", "好"), textComment("c3", "阿明", "来")});
    const QList<ForumCommentRows::Row> rows = ForumCommentRows::rows(*texts, ForumCommentRows::width(320));
    ASSERT_EQ(rows.size(), 3);
    qreal rowsHeight = 0;
    for (const ForumCommentRows::Row &row : rows) {
        EXPECT_GE(row.height, name);
        EXPECT_EQ(row.top, rowsHeight);
        // Rows are 2 points apart, so the top of each is the sum of the heights and gaps before
        // it. Three rows of 18 would start at 0, 20 and 40.
        rowsHeight += row.height + 2;
    }
    // The loop also adds a gap after the last row, which is taken off again: three rows of 18 make
    // 58, not 60.
    rowsHeight -= 2;
    EXPECT_EQ(ForumPostHeights::heightForPost(*texts), std::ceil(33 + 46 + 43 + rowsHeight + 11));

    // Five comments: three rows, then the more line.
    auto five = boardPost(QStringLiteral("rows-five"), QString());
    // The count says five while the list holds the same three comments, so the preview rows are as
    // high as before and only the line for more comments is added.
    setComments(*five, 5, *texts->topComments);
    const qreal moreLine = std::ceil(pf::Font::lineHeight(pf::Font::system(14)));
    EXPECT_EQ(ForumPostHeights::heightForPost(*five), std::ceil(33 + 46 + 43 + rowsHeight + 10 + moreLine + 11));

    // A voice row is at least the bubble's height.
    auto voice = boardPost(QStringLiteral("rows-voice"), QString());
    setComments(*voice, 1, {voiceComment("v1", "老周", 12)});
    const QList<ForumCommentRows::Row> voiceRows = ForumCommentRows::rows(*voice, ForumCommentRows::width(320));
    ASSERT_EQ(voiceRows.size(), 1);
    EXPECT_EQ(voiceRows.first().height, std::max<qreal>(25, name));
    EXPECT_EQ(ForumPostHeights::heightForPost(*voice), std::ceil(33 + 46 + 43 + voiceRows.first().height + 11));
}

TEST(ForumPostHeights, EachPostIsMeasuredOncePerCommentCount)
{
    auto post = boardPost(QStringLiteral("once"), QStringLiteral("一次"));
    setComments(*post, 1, {textComment("o1", "小鱼", "好")});
    // The counter is shared by the whole process and other tests raise it too, so only its
    // increase is compared.
    const quint64 before = ForumPostHeights::measureCount();
    const qreal first = ForumPostHeights::heightForPost(*post);
    EXPECT_EQ(ForumPostHeights::heightForPost(*post), first);
    EXPECT_EQ(ForumPostHeights::measureCount(), before + 1);

    // A new comment count is a new key: measured again, and taller with the new row.
    setComments(*post, 2, {textComment("o1", "小鱼", "好"), textComment("o2", "老周", "不错")});
    // With the same id, a height still kept for one comment would make this comparison fail.
    EXPECT_GT(ForumPostHeights::heightForPost(*post), first);
    EXPECT_EQ(ForumPostHeights::measureCount(), before + 2);

    // Posts without an id share no entry.
    auto first0 = boardPost(QString(), QString());
    auto second0 = boardPost(QString(), QString(), 9);
    // Both posts have the same empty id and no comments. If they shared an entry, the second would
    // get the height of the first in spite of its nine images.
    EXPECT_NE(ForumPostHeights::heightForPost(*first0), ForumPostHeights::heightForPost(*second0));
}

TEST(ForumCommentRows, TextLinesAreOneLineCutByWidthAndKeptPerComment)
{
    auto post = boardPost(QStringLiteral("lines"), QString());
    const QString longText = QStringLiteral("这个市集[微笑]每年都去，人多但是东西真的不错[大笑]，推荐大家早点去占位置");
    setComments(*post, 1, {textComment("l1", "小鱼", longText)});
    const qreal width = ForumCommentRows::width(320);
    const ForumCommentRows::Row row = ForumCommentRows::rows(*post, width).first();
    EXPECT_TRUE(row.line.text.endsWith(QStringLiteral("…")));
    // Without its last character, the ellipsis, the line must be an unchanged beginning of the
    // comment.
    EXPECT_TRUE(longText.startsWith(row.line.text.chopped(1)));
    // The name and the text share one line, so the text has to be cut to the width the name leaves
    // free.
    EXPECT_LE(row.nameSize.width() + row.line.size.width(), width);
    EXPECT_LT(row.height, 2 * pf::Font::lineHeight(pf::Font::system(15)));

    // The line is kept under the post, comment and index: a changed text is not cut again.
    post->topComments->first()->commentText = QStringLiteral("短");
    // The old line coming back shows that it was kept: cut afresh, the one-character text would
    // have been shown whole.
    EXPECT_EQ(ForumCommentRows::rows(*post, width).first().line.text, row.line.text);
    // In the key, "lines" is this post's id, "l1" the comment's id and 0 the comment's index. The
    // text is not part of it, which is why the changed comment above still found its old line.
    EXPECT_EQ(ForumCommentRows::lineKey(*post, *post->topComments->first(), 0),
              UtilHelper::md5(QStringLiteral("ForumCell+lines+comment+l1+0")));
}
