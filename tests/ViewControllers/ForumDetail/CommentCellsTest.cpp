/*
 * Checks the cells that show one comment of a post, as text, pictures or voice, in a row 320 wide.
 * Tests of a single cell build a comment with floorOf(), put it on screen through shown() and
 * compare frames and texts. The fixture is itself the cell's delegate, so taps end up in reports
 * and reporter. The measurer tests tie heightForComment() to the rows as laid out, and the last
 * two make sure that measured texts are not laid out again and that measuring fetches no pictures.
 */
#include "ViewControllers/Forum/ForumDetail/AudioCommentCell.h"
#include "ViewControllers/Forum/ForumDetail/CommentCellMeasurer.h"
#include "ViewControllers/Forum/ForumDetail/ImageCommentContentView.h"
#include "ViewControllers/Forum/ForumDetail/ImageTextCommentCell.h"
#include "ViewControllers/Forum/ForumDetail/RepliedCommentView.h"

#include "ForumCellsTestSupport.h"

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Emoji/RLBEmojiLabel.h"
#include "UICommon/RichText/RichTextLayoutCache.h"
#include "UICommon/Voice/AudioPlayView.h"
#include "support/AudioSamples.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

using forumtest::floorOf;

namespace {

class CommentCellsTest : public forumtest::ForumCellsTest, public CommentWithReplyTableViewCellDelegate
{
protected:
    // A cell of the comment's kind on screen at the top, laid out at its measured height.
    template <typename Cell>
    Cell *shown(const std::shared_ptr<JurvanAudioComment> &comment, bool isAuthor = false)
    {
        // The order matters: the height depends on the comment, so that is set before measuring,
        // and the frame is set before layoutIfNeeded(), after which callers can compare the frames
        // of the subviews.
        auto *cell = new Cell(QStringLiteral("cell"));
        cell->setComment(comment, isAuthor);
        cell->setDelegate(this);
        // Rounded up to whole points, as the measurer does for table rows.
        const qreal height = std::ceil(cell->sizeThatFits(QSizeF(320, 0)).height());
        cell->setFrame(QRectF(0, 0, 320, height));
        root->addSubview(cell);
        cell->layoutIfNeeded();
        return cell;
    }
    static QRectF inCell(pf::View *view, pf::View *cell) { return cell->convertRectFrom(view->bounds(), view); }

    void commentListCellDidTapImageAtIndex(CommentWithReplyTableViewCell *cell, int index) override
    {
        reports.append(QStringLiteral("image %1").arg(index));
        reporter = cell;
    }
    void commentListCellLongPressed(CommentWithReplyTableViewCell *cell) override
    {
        reports.append(QStringLiteral("long press"));
        reporter = cell;
    }
    void commentListCellDidTapAvatar(CommentWithReplyTableViewCell *cell) override
    {
        reports.append(QStringLiteral("avatar"));
        reporter = cell;
    }

    // Holds the delegate calls in the order they came. Tests compare the whole list, so a doubled
    // or stray report fails them too.
    QStringList reports;
    // The cell that sent the latest report; it is only compared, not owned.
    CommentWithReplyTableViewCell *reporter = nullptr;
};

// At the body's width of 250 this one is 250 × 100 / 200 = 125 high.
const QString kWide = QStringLiteral("p.200.100.0.1");
// This one would be 250 × 300 / 100 = 750 high and is cut to 500, twice the width.
const QString kTall = QStringLiteral("p.100.300.0.2");

} // namespace

TEST(ImageCommentContentView, PictureHeightsComeFromTheSizeInTheId)
{
    // The second and third parts of an id are width and height, and the result is 250 × height /
    // width, rounded up and held to 500. So 3 by 4 gives 333.3 and then 334, and 640 by 480 gives
    // 187.5 and then 188. With fewer than four parts, or a size that is zero, negative or no
    // number, the picture counts as a square of 250. The huge height must end at the limit too and
    // not overflow.
    const struct
    {
        const char *id;
        qreal height;
    } cases[] = {
        {"p.200.100.0.1", 125},   {"p.100.300.0.1", 500},     {"p.100.200.0.1", 500}, // twice as high at most
        {"p.3.4.0.1", 334},       {"p.640.480.0", 188},       {"p.640.480", 250},     // fewer than four parts
        {"p.0.480.0.1", 250},     {"p.640.0.0.1", 250},       {"p.-5.10.0.1", 250},
        {"p.x.y.0.1", 250},       {"", 250},                  {"p.1.99999999999999.0.1", 500},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ImageCommentContentView::pictureHeight(QString::fromLatin1(c.id)), c.height) << c.id;
}

TEST_F(CommentCellsTest, PicturesStackUnderTheTextAtTheBodysWidth)
{
    auto *onlyPictures = shown<ImageTextCommentCell>(floorOf("1", QStringLiteral("阿明"), "", {kWide, kTall, kWide}));
    ImageCommentContentView *body = onlyPictures->commentContentView();
    // Without text there is no text view at all, so the first picture starts at the top of the
    // body with no gap above it.
    EXPECT_EQ(body->contentView(), nullptr);
    const QList<pf::ImageView *> pictures = body->imageViews();
    ASSERT_EQ(pictures.size(), 3);
    EXPECT_EQ(pictures.at(0)->frame(), QRectF(0, 0, 250, 125));
    // Pictures are 5 apart: 125 + 5 = 130, then 130 + 500 + 5 = 635, and 635 + 125 gives the body
    // its height of 760.
    EXPECT_EQ(pictures.at(1)->frame(), QRectF(0, 130, 250, 500));
    EXPECT_EQ(pictures.at(2)->frame(), QRectF(0, 635, 250, 125));
    EXPECT_EQ(body->frame(), QRectF(55, onlyPictures->timeLabel()->frame().bottom() + 10, 250, 760));
    // A picture held to the height limit no longer has the shape of its frame; this mode fills the
    // frame and crops instead of leaving bars.
    EXPECT_EQ(pictures.at(1)->contentMode(), pf::ImageView::ContentMode::ScaleAspectFill);

    // The same cell, reused for text with one picture: the spare picture views go.
    onlyPictures->setComment(floorOf("2", QStringLiteral("阿明"), QStringLiteral("看看这张"), {kTall}));
    onlyPictures->layoutIfNeeded();
    ASSERT_NE(body->contentView(), nullptr);
    ASSERT_EQ(body->imageViews().size(), 1);
    EXPECT_EQ(body->imageViews().at(0)->frame().top(), body->contentView()->frame().bottom() + 10);
    EXPECT_EQ(body->imageViews().at(0)->frame().size(), QSizeF(250, 500));
    // Spare picture views are hidden, not deleted: three children remain while imageViews() lists
    // only the one in use. That also keeps the pointers taken before the reuse valid for the count
    // below.
    EXPECT_EQ(body->findChildren<pf::ImageView *>(Qt::FindDirectChildrenOnly).size(), 3);
    EXPECT_EQ(std::count_if(pictures.begin(), pictures.end(), [](pf::ImageView *v) { return !v->isHidden(); }), 1);

    // The loaded picture drops the border it had while loading.
    EXPECT_EQ(body->imageViews().at(0)->borderWidth(), 1);
    EXPECT_TRUE(waitUntil([&] { return body->imageViews().at(0)->borderWidth() == 0; }));
    EXPECT_FALSE(body->imageViews().at(0)->image().isNull());
}

TEST_F(CommentCellsTest, TapsReachTheDelegateAndTheReplyButtonPostsTheCell)
{
    // The three ids are the same, so the reported index 2 can only come from the picture's place
    // in the stack.
    auto comment = floorOf("7", QStringLiteral("小鱼"), "", {kWide, kWide, kWide});
    auto *cell = shown<ImageTextCommentCell>(comment);
    uitest::Finger finger(window());
    const QList<pf::ImageView *> pictures = cell->commentContentView()->imageViews();
    finger.tap(window().convertRectFrom(pictures.at(2)->bounds(), pictures.at(2)).center());
    finger.tap(window().convertRectFrom(cell->avatarView()->bounds(), cell->avatarView()).center());
    EXPECT_EQ(reports, (QStringList{"image 2", "avatar"}));
    EXPECT_EQ(reporter, cell);

    QList<QObject *> replies;
    QObject observer;
    // The reply button goes through the notification center with the cell as its object, not
    // through the delegate. That is why replies gains the cell while reports stays at two entries.
    pf::NotificationCenter::defaultCenter().addObserver(
        &observer, CommentWithReplyTableViewCell::CommentMoreButtonTappedNotification,
        [&replies](const pf::Notification &n) { replies.append(n.object().value<QObject *>()); });
    pf::Button *reply = cell->commentMoreButton();
    // The button ends at 265 + 40 = 305, the same right edge as the floor count and the time.
    EXPECT_EQ(reply->frame(), QRectF(265, cell->commentContentView()->frame().bottom() + 10, 40, 20));
    finger.tap(window().convertRectFrom(reply->bounds(), reply).center());
    EXPECT_EQ(replies, QList<QObject *>{cell});
    EXPECT_EQ(reports.size(), 2);

    // A long press reports once, when it begins.
    ManualTime time;
    finger.down(window().convertRectFrom(cell->nameLabel()->bounds(), cell->nameLabel()).center());
    // The press is held on the manual clock, so the test does not really wait 1200 ms. Lifting the
    // finger afterwards must add neither a second long press nor a tap.
    time.advance(1200);
    finger.up();
    EXPECT_EQ(reports, (QStringList{"image 2", "avatar", "long press"}));
}

TEST_F(CommentCellsTest, TheHeaderShowsNameLevelBadgeFloorTimeAndPlace)
{
    auto comment = floorOf("3", QStringLiteral("阿明"), QStringLiteral("沙发"));
    comment->commentUserAddr = QStringLiteral("东街");
    auto *cell = shown<ImageTextCommentCell>(comment, true);
    EXPECT_EQ(cell->nameLabel()->frame().topLeft(), QPointF(55, 15));
    EXPECT_EQ(cell->levelLabel()->text(), "Lv.4");
    // Name, level and badge form one line with gaps of 5, each placed from the right edge of the
    // one before, so a change in the name's width moves the other two.
    EXPECT_EQ(cell->levelLabel()->frame().left(), cell->nameLabel()->frame().right() + 5);
    EXPECT_FALSE(cell->authorBackground()->isHidden());
    EXPECT_EQ(cell->authorLabel()->text(), CommentWithReplyTableViewCell::AuthorText);
    EXPECT_EQ(cell->authorBackground()->frame().left(), cell->levelLabel()->frame().right() + 5);
    EXPECT_EQ(cell->authorBackground()->frame().center().y(), cell->nameLabel()->frame().center().y());
    EXPECT_EQ(cell->floorCountLabel()->text(), "3楼");
    // The right margin is 15 in a row of 320, so the floor count and the time both end at 305.
    EXPECT_EQ(cell->floorCountLabel()->frame().right(), 305);
    EXPECT_EQ(cell->timeLabel()->text(), "1小时前");
    EXPECT_EQ(cell->timeLabel()->frame().right(), 305);
    EXPECT_EQ(cell->timeLabel()->frame().top(), cell->nameLabel()->frame().bottom() + 5);
    EXPECT_EQ(cell->addrLabel()->text(), "来自云溪县-东街");
    EXPECT_EQ(cell->addrLabel()->frame().topLeft(), QPointF(55, cell->timeLabel()->frame().top()));
    EXPECT_EQ(cell->avatarView()->frame(), QRectF(10, 10, 35, 35));

    // Another comment keeps the badge; the same one again changes nothing, whatever the flag.
    auto next = floorOf("4", QStringLiteral("小鱼"), QStringLiteral("板凳"));
    // floorOf() fills in a region. With that cleared and no address set there is no place left to
    // show, and the label must be hidden rather than show its prefix alone.
    next->commentUserRegionName.clear();
    cell->setComment(next);
    EXPECT_FALSE(cell->authorBackground()->isHidden());
    cell->setComment(next, false);
    EXPECT_FALSE(cell->authorBackground()->isHidden());
    EXPECT_TRUE(cell->addrLabel()->isHidden());

    const struct
    {
        const char *region;
        const char *addr;
        const char *place;
    } places[] = {{"云溪县", "", "云溪县"}, {"", "东街", "-东街"}, {"", "", ""}, {"云溪县", "东街", "云溪县-东街"}};
    // The dash comes with the address, whether or not there is a region: an address alone gives
    // "-东街", a region alone has no dash. The prefix 来自 seen in the label is not part of this text.
    for (const auto &p : places) {
        JurvanAudioComment record;
        record.commentUserRegionName = QString::fromUtf8(p.region);
        record.commentUserAddr = QString::fromUtf8(p.addr);
        EXPECT_EQ(CommentWithReplyTableViewCell::regionAddrOfComment(record), QString::fromUtf8(p.place));
    }
}

TEST_F(CommentCellsTest, ALongNameIsCutSoNameLevelAndBadgeStayWithin210)
{
    auto comment = floorOf("5", QStringLiteral("一个名字特别特别特别特别特别长的邻居用户"), QStringLiteral("好"));
    // Two digits make the level label wider, which leaves less room for the name.
    comment->userLevel = 12;
    auto *cell = shown<ImageTextCommentCell>(comment, true);
    const QRectF name = cell->nameLabel()->frame();
    // Level and badge keep their widths and the name gives way. It takes just what is left, so the
    // line from the name's left edge to the badge's right edge fills the 210 exactly.
    EXPECT_EQ(cell->authorBackground()->frame().right() - name.left(), 210);
    // The right side is the width the name would need uncut, which proves that it was shortened.
    EXPECT_LT(name.width(), cell->nameLabel()->sizeThatFits(QSizeF()).width());
    EXPECT_EQ(cell->nameLabel()->lineBreakMode(), pf::LineBreakMode::TruncateTail);
}

TEST_F(CommentCellsTest, QuotesShowOnlyWithTheQuotedAuthorAndAreCutAtThreeLines)
{
    auto unnamed = floorOf("8", QStringLiteral("阿明"), QStringLiteral("同意"));
    unnamed->commentToCommentText = QStringLiteral("没有作者的引用");
    auto *cell = shown<ImageTextCommentCell>(unnamed);
    // A quoted text without its author's name brings no quote, and the view for it is not even
    // made.
    EXPECT_EQ(cell->commentContentView()->referenceView(), nullptr);

    const QString longText = QStringLiteral("引用的内容很长很长，").repeated(12);
    // Gives the height of the quote for a text. Each call builds a new comment, because setting
    // the one a cell already shows changes nothing, and names a quoted author, because
    // referenceView() would be null without one.
    const auto quoteHeight = [&](const QString &text) {
        auto comment = floorOf("9", QStringLiteral("阿明"), QStringLiteral("同意"));
        comment->commentToUserName = QStringLiteral("一位名字非常非常非常非常非常非常长的老邻居");
        comment->commentToCommentText = text;
        cell->setComment(comment);
        cell->layoutIfNeeded();
        return cell->commentContentView()->referenceView()->sizeThatFits(QSizeF(250, 0)).height();
    };
    // The phrase has ten characters, so this is a text of 30. Those of 60 and 120 must come out
    // equally high, which shows that both are cut at the same line, and higher than this one.
    const qreal twoLines = quoteHeight(QStringLiteral("引用的内容很长很长，").repeated(3));
    const qreal cut = quoteHeight(longText);
    EXPECT_GT(cut, twoLines);
    EXPECT_EQ(quoteHeight(QStringLiteral("引用的内容很长很长，").repeated(6)), cut);

    RepliedCommentView *quote = cell->commentContentView()->referenceView();
    EXPECT_FALSE(quote->isHidden());
    EXPECT_TRUE(quote->titleView()->text().startsWith(QStringLiteral("引用“一位")));
    EXPECT_TRUE(quote->titleView()->text().endsWith(QStringLiteral("”的回复:")));
    // Cutting in the middle of the title keeps both its opening words and the ending ”的回复:
    // readable, however long the name is.
    EXPECT_EQ(quote->titleView()->lineBreakMode(), pf::LineBreakMode::TruncateMiddle);
    // The title may take the quote's width less 23.
    EXPECT_LE(quote->titleView()->frame().width(), 250 - 23);
    EXPECT_EQ(quote->backgroundView()->backgroundColor(), QColor(0xef, 0xef, 0xf4));
    EXPECT_EQ(quote->lineView()->frame(), QRectF(0, 0, 3, quote->frame().height()));
    EXPECT_EQ(quote->frame().top(), cell->commentContentView()->contentView()->frame().bottom() + 10);
    EXPECT_EQ(cell->commentContentView()->frame().height(), quote->frame().bottom());

    // The shops' look: the comment title and the skin's background.
    cell->setToShopCommentStyle();
    EXPECT_TRUE(quote->titleView()->text().endsWith(QStringLiteral("”的评论:")));
    EXPECT_EQ(quote->backgroundView()->backgroundColor(),
              JurvanSDSkinManager::sharedInstance().getSkinColor(QStringLiteral("l")));
    // Back to the comment without a quoted author. The quote view exists by now, so it is hidden
    // rather than null, and applying the shop style afterwards must not bring it back.
    cell->setComment(unnamed);
    cell->setToShopCommentStyle();
    EXPECT_TRUE(quote->isHidden());
}

TEST_F(CommentCellsTest, VoiceFloorsPlaceTheBubbleAndQuote)
{
    auto first = floorOf("11", QStringLiteral("阿明"), "");
    first->isAudio = true;
    first->duration = 3.2;
    auto second = floorOf("12", QStringLiteral("小鱼"), "");
    second->isAudio = true;
    second->duration = 59;
    auto *cell = shown<AudioCommentCell>(first);
    EXPECT_EQ(cell->referenceView(), nullptr);
    EXPECT_EQ(cell->audioPlayView()->frame(), QRectF(QPointF(55, cell->timeLabel()->frame().bottom() + 10),
                                                     AudioPlayView::fixedSize()));
    // The comment's id serves as the name of the recording.
    EXPECT_EQ(cell->audioPlayView()->audioName(), "11");
    EXPECT_EQ(cell->commentMoreButton()->frame().top(), cell->audioPlayView()->frame().bottom() + 10);
    const qreal height = cell->sizeThatFits(QSizeF(320, 0)).height();
    EXPECT_EQ(height, cell->commentMoreButton()->frame().bottom() + 10);
    AudioCommentCell other(QStringLiteral("cell"));
    other.setComment(second);
    // The bubble has a fixed size, so 3.2 and 59 seconds give rows of the same height. The second
    // floor has no quote yet at this point.
    EXPECT_EQ(other.sizeThatFits(QSizeF(320, 0)).height(), height);

    // The quote is added before this cell first sees the comment. Added after setComment(), it
    // would not show, as the same comment set again is ignored.
    second->commentToUserName = QStringLiteral("阿明");
    second->commentToCommentText = QStringLiteral("大家觉得怎么样[微笑]");
    cell->setComment(second);
    // The quote makes the row higher, so the frame is measured again; with the earlier height the
    // button would not end 10 above the bottom.
    cell->setFrame(QRectF(0, 0, 320, cell->sizeThatFits(QSizeF(320, 0)).height()));
    cell->layoutIfNeeded();
    ASSERT_NE(cell->referenceView(), nullptr);
    EXPECT_EQ(cell->referenceView()->frame().topLeft(), QPointF(55, cell->audioPlayView()->frame().bottom() + 10));
    EXPECT_EQ(cell->referenceView()->frame().width(), 250);
    EXPECT_EQ(cell->commentMoreButton()->frame().bottom() + 10, cell->frame().height());
    cell->setToShopCommentStyle();
    EXPECT_EQ(cell->referenceView()->titleView()->text(), QStringLiteral("引用“阿明”的评论:"));
}

// Heights from one measuring cell per kind match the rows the cells lay out, for every kind of
// floor and for malformed ones.
TEST_F(CommentCellsTest, MeasuredHeightsMatchTheLaidOutRows)
{
    QList<std::shared_ptr<JurvanAudioComment>> floors{
        floorOf("1", QStringLiteral("阿明"), QStringLiteral("一行字")),
        floorOf("2", QStringLiteral("阿明"), QStringLiteral("好[微笑][大笑]，这是一条会折到第二行第三行去的很长很长很长的评论")),
        floorOf("3", QStringLiteral("阿明"), "", {kWide, kTall}),
        floorOf("4", QStringLiteral("阿明"), QStringLiteral("图文"), {kWide}),
    };
    auto voice = floorOf("5", QStringLiteral("阿明"), "");
    voice->isAudio = true;
    voice->commentToUserName = QStringLiteral("小鱼");
    voice->commentToCommentText = QStringLiteral("原话");
    floors.append(voice);
    // No user, no place, bad pictures and a length that is no length.
    auto broken = std::make_shared<JurvanAudioComment>();
    // An empty id, one shaped like a path and one whose size parts are out of range or no numbers.
    // None may upset the measure.
    broken->images = QStringList{QString(), QStringLiteral("../../etc"), QStringLiteral("p.1e9.-1.x.y")};
    broken->floor = -3;
    // The smallest qint64: subtracting it from a present time overflows, so it is a hard input for
    // the text that tells a comment's age.
    broken->createTimeInterval = std::numeric_limits<qint64>::min();
    floors.append(broken);
    // Copies the broken record, so the voice cell meets the same bad fields in addition to its
    // own.
    auto brokenVoice = std::make_shared<JurvanAudioComment>(*broken);
    brokenVoice->isAudio = true;
    // Comparisons with NaN are false, so a plain check for negative values would let it through.
    // The bubble must read 0", as checked at the end.
    brokenVoice->duration = std::nan("");
    floors.append(brokenVoice);
    // Replies with fields of the wrong types.
    for (const char *json : {R"({"id": 5, "name": ["x"], "images": 7, "type": 0, "quote": "text", "floor": "3"})",
                             R"({"id": "61", "type": 1, "seconds": "long", "quote": {"name": 9, "message": null}})",
                             R"({"images": "p.200.100.0.1;;p.1.2", "text": {"a": 1}, "userLevel": "high"})"}) {
        auto parsed = JurvanAudioComment::fromDictionary(QJsonDocument::fromJson(json).object());
        // Fields of the wrong type must still yield a record, since the rows below are built from
        // it.
        ASSERT_NE(parsed, nullptr) << json;
        floors.append(parsed);
    }

    // One measurer takes all floors in turn. Its measuring cells are reused from floor to floor,
    // so a quote or picture left over from the one before would show up as a wrong height.
    CommentCellMeasurer measurer;
    for (const auto &floor : floors) {
        const qreal height = measurer.heightForComment(floor, 320);
        // A new cell of the floor's kind, apart from the measuring one, so that the two heights
        // come from separate layouts.
        CommentWithReplyTableViewCell *cell =
            CommentCellMeasurer::getCellWithComment(*floor, CommentCellMeasurer::cellReuseIdentifierWithComment(*floor));
        root->addSubview(cell);
        cell->setComment(floor);
        cell->setFrame(QRectF(0, 0, 320, height));
        cell->layoutIfNeeded();
        // The row ends 10 below the reply button, rounded up. A lower measure would cut the button
        // off, a higher one would leave a gap.
        EXPECT_EQ(height, std::ceil(cell->commentMoreButton()->frame().bottom() + 10)) << floor->commentId.toStdString();
        // Measuring the same floor again must give the same height, as a table may ask for it more
        // than once.
        EXPECT_EQ(measurer.heightForComment(floor, 320), height);
        delete cell;
    }
    EXPECT_EQ(CommentCellMeasurer::cellReuseIdentifierWithComment(*voice), "audioCell");
    EXPECT_EQ(CommentCellMeasurer::cellReuseIdentifierWithComment(*floors.first()), "imageCell");
    // No floor means no height; the measurer has to take a null pointer without reading it.
    EXPECT_EQ(measurer.heightForComment(nullptr, 320), 0);

    // The unnamed floor keeps a name's line, and shows no place.
    AudioCommentCell cell(QStringLiteral("cell"));
    cell.setComment(brokenVoice);
    cell.setFrame(QRectF(0, 0, 320, measurer.heightForComment(brokenVoice, 320)));
    cell.layoutIfNeeded();
    // An empty name must not collapse its label, because the time and place are set from its
    // bottom edge.
    EXPECT_GT(cell.nameLabel()->frame().height(), 10);
    EXPECT_TRUE(cell.addrLabel()->isHidden());
    EXPECT_EQ(uitest::visibleTexts(cell.audioPlayView()), QStringList{"0\""});
}

// A row shown after it was measured draws the texts laid out for its measure.
TEST_F(CommentCellsTest, ShowingMeasuredFloorsLaysNoTextOutAgain)
{
    QList<std::shared_ptr<JurvanAudioComment>> floors;
    for (int i = 0; i < 6; ++i) {
        auto floor = floorOf(QString::number(20 + i), QStringLiteral("邻居%1").arg(i),
                             QStringLiteral("第%1条评论[微笑]，说得长一点好让它折成两行来看看").arg(i));
        floor->commentToUserName = QStringLiteral("楼主");
        floor->commentToCommentText = QStringLiteral("被引用的第%1句话").arg(i);
        // With i from 0 to 5 this makes floors 2 and 5 voice floors, so both kinds of cell are
        // measured and shown.
        floor->isAudio = i % 3 == 2;
        floors.append(floor);
    }
    // The cache is shared by the whole process. Emptied here, it counts only the texts of these
    // floors.
    RichTextLayoutCache::shared().clear();
    CommentCellMeasurer measurer;
    for (const auto &floor : floors)
        measurer.heightForComment(floor, 320);
    const int measured = RichTextLayoutCache::shared().count();
    // At least one layout for each floor; without this the comparison at the end could hold for an
    // empty cache.
    EXPECT_GE(measured, 6);

    for (const auto &floor : floors) {
        CommentWithReplyTableViewCell *cell =
            CommentCellMeasurer::getCellWithComment(*floor, CommentCellMeasurer::cellReuseIdentifierWithComment(*floor));
        root->addSubview(cell);
        cell->setComment(floor, false);
        cell->setFrame(QRectF(0, 0, 320, measurer.heightForComment(floor, 320)));
        cell->layoutIfNeeded();
        // Runs layouts that are still pending, so any text they lay out is counted as well.
        pf::LayoutScheduler::flush();
    }
    // A text that did not find its measured layout would have added an entry, so an equal count
    // means that all were found.
    EXPECT_EQ(RichTextLayoutCache::shared().count(), measured);
}

// The measuring cell of a table sees every floor: it must not fetch their pictures.
TEST_F(CommentCellsTest, PicturesLoadWhenTheRowIsLaidOutNotWhenMeasured)
{
    ImageTextCommentCell cell(QStringLiteral("cell"));
    cell.setComment(floorOf("31", QStringLiteral("阿明"), "", {kWide, kTall}));
    // The result is not needed; measuring is the step under test, and the addresses must still be
    // empty after it.
    cell.sizeThatFits(QSizeF(320, 0));
    const QList<pf::ImageView *> pictures = cell.commentContentView()->imageViews();
    ASSERT_EQ(pictures.size(), 2);
    EXPECT_TRUE(cell.avatarView()->remoteImage().url().isEmpty());
    EXPECT_TRUE(pictures.at(1)->remoteImage().url().isEmpty());
    EXPECT_FALSE(cell.avatarView()->image().isNull()); // the placeholder

    // The same cell now gets a frame and a layout, as a row coming into view does, and only this
    // step may set the addresses.
    cell.setFrame(QRectF(0, 0, 320, cell.sizeThatFits(QSizeF(320, 0)).height()));
    cell.layoutIfNeeded();
    // The avatar's id ends in the 31 given to floorOf() above, so the address belongs to this
    // comment.
    EXPECT_TRUE(cell.avatarView()->remoteImage().url().toString().contains(QStringLiteral("avatar.80.80.0.31")));
    EXPECT_TRUE(pictures.at(1)->remoteImage().url().toString().contains(kTall));
    EXPECT_TRUE(waitUntil([&] { return pictures.at(1)->borderWidth() == 0; }));
}
