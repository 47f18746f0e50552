/*
 * Checks the comment preview box and its rows: how many rows show, how the height adds up, how
 * long texts are cut and how a row changes between text and voice. Views are given comments first
 * and then measured with fitToWidth, which also arranges their contents, so nearly every check
 * follows that pair of calls. Several tests measure the same row again, to show that texts, links
 * and voice bubbles are kept or replaced as they should be.
 */
#include "ViewControllers/Forum/Secondhand/JurvanCommentsPreviewView.h"

#include "SecondhandTestSupport.h"

#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Emoji/RLBEmojiLabel.h"
#include "UICommon/Voice/AudioPlayView.h"
#include "ViewControllers/Forum/Secondhand/CommentsPreviewCell.h"
#include "support/WaitUntil.h"

using secondhandtest::commentsOf;

namespace {

using JurvanCommentsPreviewViewTest = secondhandtest::SecondhandCellsTest;

// Counts by height, because cells() may also hold rows that are folded to nothing.
int rowsShown(const JurvanCommentsPreviewView &box)
{
    int shown = 0;
    for (CommentsPreviewCell *cell : box.cells())
        shown += cell->frame().height() > 0 ? 1 : 0;
    return shown;
}

} // namespace

TEST_F(JurvanCommentsPreviewViewTest, ThreeRowsAtMostAndTheOthersCountedOnTheMoreLine)
{
    struct Case { int comments; int rows; const char *more; };
    // 4 comments leave 4 - 3 = 1 for the last line and 10 leave 7. A null text means that the line
    // must be hidden.
    for (const Case &c : {Case{1, 1, nullptr}, Case{4, 3, "查看其他1评论…"}, Case{10, 3, "查看其他7评论…"}}) {
        JurvanCommentsPreviewView box;
        box.setComments(commentsOf(c.comments));
        // The box is measured before it gets its frame, and the measured size is the frame; the
        // layout then places the rows and the last line inside it.
        const QSizeF size = box.fitToWidth(300);
        box.setFrame(QRectF(QPointF(0, 0), size));
        box.layoutIfNeeded();
        EXPECT_EQ(rowsShown(box), c.rows) << c.comments;
        EXPECT_EQ(box.moreLabel()->isHidden(), c.more == nullptr) << c.comments;
        if (c.more) {
            EXPECT_EQ(box.moreLabel()->text(), QString::fromUtf8(c.more));
            EXPECT_EQ(box.moreLabel()->frame().bottom(), size.height() - 13) << "on the bottom margin";
        }
    }
    // Without comments even the margins go, so the box takes no room in a card.
    JurvanCommentsPreviewView empty;
    empty.setComments({});
    EXPECT_EQ(empty.fitToWidth(300), QSizeF(0, 0));
}

TEST_F(JurvanCommentsPreviewViewTest, TheBoxIsItsMarginsHeaderAndThreeRowSteps)
{
    JurvanCommentsPreviewView box;
    box.setComments(commentsOf(1));
    const qreal height = box.fitToWidth(300).height();
    const qreal row = box.cells().at(0)->frame().height();
    EXPECT_GT(row, 0);
    // A row takes its own height plus 1. With a row height of 20, one comment adds 21 to the
    // header, the margins 8, 4 and 13, and the two single points.
    EXPECT_EQ(height, 8 + box.headerView()->frame().height() + 4 + (row + 1) + 1 + 1 + 13);
    EXPECT_EQ(box.headerLabel()->text(), QStringLiteral("评论:"));

    box.setComments(commentsOf(4));
    const qreal withMore = box.fitToWidth(300).height();
    // The row height measured with one comment serves for three here, as these comments have rows
    // of equal height. The line for the others adds its font's line height, rounded up, and 4; the
    // fourth comment adds no row step.
    EXPECT_EQ(withMore, 8 + box.headerView()->frame().height() + 4 + 3 * (row + 1) + 13
                            + std::ceil(pf::Font::lineHeight(box.moreLabel()->font())) + 4);
}

TEST_F(JurvanCommentsPreviewViewTest, ALongNameIsCutAndStillEndsWithItsColon)
{
    // The name ends in an emoji joined from several characters and is too wide for its 150 points,
    // so it is shortened before the colon is put behind it.
    auto comment = forumtest::floorOf(QStringLiteral("1"),
                                      QStringLiteral("一个非常非常非常非常长的买家昵称👨‍👩‍👧‍👦"), QStringLiteral("还在吗"));
    CommentsPreviewCell row;
    row.setComment(comment);
    const QSizeF size = row.fitToWidth(280);
    const QString name = row.textLabel()->originText();
    EXPECT_TRUE(name.endsWith(QStringLiteral(": "))) << name.toStdString();
    EXPECT_TRUE(name.contains(QStringLiteral("…")));
    EXPECT_EQ(row.textLabel()->frame().width(), 150);
    EXPECT_EQ(row.emojiLabel()->frame().left(), 150);
    EXPECT_EQ(row.textLabel()->frame().bottom(), row.emojiLabel()->frame().bottom()) << "one bottom line";
    EXPECT_EQ(size, QSizeF(280, row.emojiLabel()->frame().height()));

    // The comment is cut to one line, never inside a character.
    comment->commentText = QString(40, QChar(0x6d4b)) + QStringLiteral("👍🏽");
    CommentsPreviewCell longText;
    longText.setComment(comment);
    EXPECT_EQ(longText.fitToWidth(280).height(), size.height());
    const QString shown = longText.emojiLabel()->originText();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("…")));
    // The position before the "…" is size() - 2. A high surrogate there would be the first half of
    // a pair whose second half was cut off.
    EXPECT_FALSE(shown.at(shown.size() - 2).isHighSurrogate());
}

TEST_F(JurvanCommentsPreviewViewTest, AVoiceRowHoldsOneBubbleWithTheNameCentredOnIt)
{
    auto voice = forumtest::floorOf(QStringLiteral("9"), QStringLiteral("老周"), QString());
    voice->isAudio = true;
    voice->duration = 12;
    CommentsPreviewCell row;
    row.setComment(voice);
    EXPECT_EQ(row.fitToWidth(280), QSizeF(280, 25));
    // Measured a second time on purpose: the row must reuse its bubble and not add another, which
    // the count below confirms.
    EXPECT_EQ(row.fitToWidth(280), QSizeF(280, 25));
    int bubbles = 0;
    for (pf::View *child : row.subviews())
        bubbles += child->tag() == CommentsPreviewCell::kAudioViewTag ? 1 : 0;
    EXPECT_EQ(bubbles, 1);
    auto *bubble = qobject_cast<AudioPlayView *>(row.viewWithTag(CommentsPreviewCell::kAudioViewTag));
    ASSERT_NE(bubble, nullptr);
    // The bubble is named after the comment's id, which ties it to its own clip.
    EXPECT_EQ(bubble->audioName(), QStringLiteral("9"));
    EXPECT_EQ(bubble->frame(), QRectF(QPointF(row.textLabel()->frame().width(), 0), AudioPlayView::fixedSize()));
    EXPECT_TRUE(row.emojiLabel()->isHidden());
    EXPECT_EQ(row.textLabel()->frame().center().y(), 12.5);

    EXPECT_EQ(row.bubble(), bubble);

    // A text comment measured in the same row takes the bubble out of sight.
    row.setComment(forumtest::floorOf(QStringLiteral("10"), QStringLiteral("小鱼"), QStringLiteral("好")));
    // The idle bubble is hidden but not deleted; the row reports none, while the pointer taken
    // earlier can still be asked.
    row.fitToWidth(280);
    EXPECT_EQ(row.bubble(), nullptr);
    EXPECT_TRUE(bubble->isHidden());
    EXPECT_FALSE(row.emojiLabel()->isHidden());
}

TEST_F(JurvanCommentsPreviewViewTest, ARowsBubbleServesItsNextVoiceCommentOfTheSameLikesUnlessPlaying)
{
    auto voiceOf = [](const char *id, int likes, double seconds) {
        auto voice = forumtest::floorOf(QString::fromUtf8(id), QStringLiteral("老周"), QString());
        voice->isAudio = true;
        voice->commentLikesCount = likes;
        voice->duration = seconds;
        return voice;
    };
    auto tagged = [](CommentsPreviewCell &row) {
        int count = 0;
        for (pf::View *child : row.subviews())
            count += child->tag() == CommentsPreviewCell::kAudioViewTag ? 1 : 0;
        return count;
    };
    CommentsPreviewCell row;
    row.setComment(voiceOf("21", 0, 12));
    row.fitToWidth(280);
    AudioPlayView *first = row.bubble();
    ASSERT_NE(first, nullptr);

    struct Case { const char *id; int likes; bool playing; bool sameBubble; };
    // Each case starts from the bubble the one before left. 22 has 0 likes like 21 and keeps the
    // bubble; 23 has 3 and gets a new one; 24 has 3 as well, but the bubble is playing, so it is
    // replaced. Changing the order changes the results.
    for (const Case &c : {Case{"22", 0, false, true}, Case{"23", 3, false, false}, Case{"24", 3, true, false}}) {
        AudioPlayView *before = row.bubble();
        if (c.playing)
            before->setPlaying();
        row.setComment(voiceOf(c.id, c.likes, 7));
        row.fitToWidth(280);
        ASSERT_NE(row.bubble(), nullptr) << c.id;
        // After the new measurement `before` is just compared, not used, since a replaced bubble
        // may no longer exist.
        EXPECT_EQ(row.bubble() == before, c.sameBubble) << c.id;
        EXPECT_EQ(row.bubble()->audioName(), QString::fromUtf8(c.id));
        EXPECT_EQ(row.bubble()->duration(), 7);
        EXPECT_EQ(tagged(row), 1) << c.id;
    }

    // A playing bubble goes with its clip when the row shows a text comment.
    row.bubble()->setPlaying();
    row.setComment(forumtest::floorOf(QStringLiteral("25"), QStringLiteral("小鱼"), QStringLiteral("好")));
    row.fitToWidth(280);
    // Unlike the idle bubble, which stays hidden in its row, a playing one is taken out
    // altogether.
    EXPECT_EQ(tagged(row), 0);
}

TEST_F(JurvanCommentsPreviewViewTest, ARowLaidOutAgainKeepsItsTextsAndTheLinksFoundInThem)
{
    CommentsPreviewCell row;
    row.emojiLabel()->setDataDetectorType(EmoticonPreprocessor::Link);
    row.setComment(forumtest::floorOf(QStringLiteral("31"), QStringLiteral("小鱼"), QStringLiteral("看 www.example.com")));
    const QSizeF size = row.fitToWidth(280);
    // Links are found some time after the text is set, so the test waits for them before it
    // measures again.
    ASSERT_TRUE(waitUntil([&row] { return !row.emojiLabel()->links().isEmpty(); }));
    // Checked without another wait: had the same text been set anew, its links would have to be
    // found again and the list could be empty.
    EXPECT_EQ(row.fitToWidth(280), size);
    EXPECT_FALSE(row.emojiLabel()->links().isEmpty()) << "the line was not set again";

    // Another row of the same comment and width finds the texts measured for the first.
    CommentsPreviewCell twin;
    twin.setComment(row.comment());
    EXPECT_EQ(twin.fitToWidth(280), size);
    EXPECT_EQ(twin.emojiLabel()->originText(), row.emojiLabel()->originText());
    EXPECT_EQ(twin.textLabel()->frame(), row.textLabel()->frame());
}
