// Floors of every kind in a table as the post page shows them, drawn offscreen at 320 × 568 to
// build/tests/screenshots/ for a look; each shot also checks what it shows.
#include "ViewControllers/Forum/ForumDetail/AudioCommentCell.h"
#include "ViewControllers/Forum/ForumDetail/CommentCellMeasurer.h"
#include "ViewControllers/Forum/ForumDetail/ImageCommentContentView.h"
#include "ViewControllers/Forum/ForumDetail/ImageTextCommentCell.h"
#include "ViewControllers/Forum/ForumDetail/RepliedCommentView.h"

#include "ForumCellsTestSupport.h"

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/ImageDecoder.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "UICommon/Emoji/RLBEmojiLabel.h"

#include <QApplication>
#include <QMutex>
#include <QThread>

#include <atomic>

using forumtest::floorOf;

namespace {

// The floors of one post, the way the post page lists them.
class FloorTable : public pf::TableViewDataSource, public pf::TableViewDelegate
{
public:
    // Both the rows and their heights are read from this list by index, so the table needs
    // reloadData() after it changes.
    QList<std::shared_ptr<JurvanAudioComment>> floors;
    // A floor whose commentUserId equals this gets the author's badge.
    QString creatorId;

    int tableViewNumberOfRowsInSection(pf::TableView *, int) override { return int(floors.size()); }
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *table, const pf::IndexPath &indexPath) override
    {
        const auto &floor = floors.at(indexPath.row());
        // The identifier tells the kinds of floor apart, so a cell dequeued under it has the class
        // this floor needs, and the static_cast below can rely on that.
        const QString identifier = CommentCellMeasurer::cellReuseIdentifierWithComment(*floor);
        auto *cell = static_cast<CommentWithReplyTableViewCell *>(table->dequeueReusableCell(identifier));
        if (!cell)
            cell = CommentCellMeasurer::getCellWithComment(*floor, identifier);
        cell->setComment(floor, floor->commentUserId == creatorId);
        return cell;
    }
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *table, const pf::IndexPath &indexPath) override
    {
        // Measured at the table's present width, the width the row is then laid out at; another
        // width would fold the text differently and give a wrong height.
        return measurer.heightForComment(floors.at(indexPath.row()), table->bounds().width());
    }

private:
    // Kept for as long as the table's source lives, so its measuring cells serve all rows instead
    // of being built anew for each height.
    CommentCellMeasurer measurer;
};

// Holds a table that reads its rows and heights from the floors member. A test fills
// floors.floors, calls reloadData() and then looks at the cells in view.
class CommentCellsScreenshotTest : public forumtest::ForumCellsTest
{
protected:
    CommentCellsScreenshotTest()
    {
        pageBar();
        // The table starts 64 below the top, and 64 + 504 = 568 takes it to the bottom edge of the
        // screen.
        table = new pf::TableView(QRectF(0, 64, 320, 504), pf::TableView::Style::Plain, root);
        table->setDataSource(&floors);
        table->setDelegate(&floors);
        floors.creatorId = QStringLiteral("u1");
    }
    // Members are destroyed after this body has run, so the table goes before floors, which it
    // holds as its data source and delegate.
    ~CommentCellsScreenshotTest() override { delete table; }

    // The cells in view that are of the given class, in the order of visibleCells(); cells of
    // other kinds are passed over.
    template <typename Cell>
    QList<Cell *> visible() const
    {
        QList<Cell *> cells;
        for (pf::TableViewCell *cell : table->visibleCells()) {
            if (auto *typed = qobject_cast<Cell *>(cell))
                cells.append(typed);
        }
        return cells;
    }
    // Every picture in view has arrived (its loading border is gone).
    bool picturesArrived() const
    {
        // Only rows in view are asked. When none of them carries a picture the answer is true at
        // once, so a test that wants to wait for pictures has to scroll to them first.
        for (ImageTextCommentCell *cell : visible<ImageTextCommentCell>()) {
            for (pf::ImageView *picture : cell->commentContentView()->imageViews()) {
                if (picture->borderWidth() != 0)
                    return false;
            }
        }
        return true;
    }

    FloorTable floors;
    pf::TableView *table = nullptr;
};

} // namespace

TEST_F(CommentCellsScreenshotTest, FloorsOfEveryKind)
{
    auto author = floorOf("1", QStringLiteral("溪畔阿明"), QStringLiteral("楼主自己顶一下[微笑]，周末的市集大家都来呀！"));
    author->commentUserAddr = QStringLiteral("东街");
    auto quoting = floorOf("2", QStringLiteral("小鱼"), QStringLiteral("去年去过，人特别多，记得早点到[大笑]"));
    quoting->commentToUserName = QStringLiteral("溪畔阿明");
    quoting->commentToCommentText = QStringLiteral("楼主自己顶一下[微笑]，周末的市集大家都来呀！");
    // A voice floor has no text. Its 12.4 seconds are expected to read 13", rounded up, and level
    // 9 sets it apart from the Lv.4 of the others.
    auto voice = floorOf("3", QStringLiteral("老周"), "");
    voice->isAudio = true;
    voice->duration = 12.4;
    voice->userLevel = 9;
    auto pictures = floorOf("4", QStringLiteral("云溪摄影"), QStringLiteral("上次拍的"),
                            {QStringLiteral("market.640.360.0.1"), QStringLiteral("stall.300.400.0.2")});
    floors.floors = {author, quoting, voice, pictures};
    // Where pictures are decoded, and at what size.
    std::atomic<int> onGuiThread = 0;
    QList<QSize> decoded;
    QMutex decodedLock;
    // Decoding may happen on other threads, hence the atomic counter and the lock around the list.
    // Calls on the GUI thread are counted because there must be none: decoding there would hold up
    // scrolling.
    pf::ImageDecoder::setObserver([&](const QSize &, const QSize &size) {
        if (QThread::currentThread() == qApp->thread())
            ++onGuiThread;
        const QMutexLocker locker(&decodedLock);
        decoded.append(size);
    });
    table->reloadData();
    ASSERT_TRUE(waitUntil([this] { return picturesArrived(); }));
    writeShot(QStringLiteral("forum-floors"));

    EXPECT_TRUE(uitest::showsTexts<RLBEmojiLabel>(
        root, {"查看帖子", "溪畔阿明", "楼主", "1楼", "2楼", "3楼", "Lv.4", "Lv.9", "1小时前", "来自云溪县-东街",
               "引用“溪畔阿明”的回复:", "去年去过", "13\""}));
    // Four floors are listed but only three fit, so the picture floor is still out of view and its
    // texts are not among those expected above.
    ASSERT_EQ(table->visibleCells().size(), 3);
    // The author's badge only on the author's floor, rows one under another at their measured heights.
    const QList<ImageTextCommentCell *> texts = visible<ImageTextCommentCell>();
    EXPECT_FALSE(texts.at(0)->authorBackground()->isHidden());
    EXPECT_TRUE(texts.at(1)->authorBackground()->isHidden());
    EXPECT_EQ(texts.at(1)->frame().top(), texts.at(0)->frame().bottom());
    // The row ends 10 below its reply button, which ties the measured height to the layout.
    EXPECT_EQ(texts.at(0)->commentMoreButton()->frame().bottom() + 10, texts.at(0)->frame().height());
    EXPECT_EQ(texts.at(1)->commentContentView()->referenceView()->backgroundView()->backgroundColor(),
              QColor(0xef, 0xef, 0xf4));
    EXPECT_EQ(visible<AudioCommentCell>().size(), 1);

    // Scrolled to the pictures: they fill the body's width at their own shape.
    table->scrollToRowAtIndexPath(pf::IndexPath(0, 3), pf::TableView::ScrollPosition::Top, false);
    // Runs the pending layout now, so that the wait below looks at the rows scrolled to and not at
    // the earlier ones, which have no pictures to wait for.
    pf::LayoutScheduler::flush();
    ASSERT_TRUE(waitUntil([this] { return picturesArrived(); }));
    writeShot(QStringLiteral("forum-floors-pictures"));
    ImageTextCommentCell *last = visible<ImageTextCommentCell>().last();
    const QList<pf::ImageView *> shown = last->commentContentView()->imageViews();
    ASSERT_EQ(shown.size(), 2);
    // Heights are rounded up: 250 × 360 / 640 = 140.6 gives 141, and 250 × 400 / 300 = 333.3 gives
    // 334.
    EXPECT_EQ(shown.at(0)->frame().size(), QSizeF(250, 141));
    EXPECT_EQ(shown.at(1)->frame().size(), QSizeF(250, 334));
    EXPECT_FALSE(shown.at(1)->image().isNull());
    // The observer captures locals of this test by reference, so it must be off before they go out
    // of scope.
    pf::ImageDecoder::setObserver({});
    EXPECT_EQ(onGuiThread, 0);
    // Pictures at the width shown (scale 2), not at their own.
    const QMutexLocker locker(&decodedLock);
    // 250 points at scale 2 are 500 pixels, and 500 × 360 / 640 = 281.25 gives 281. The pixel
    // height follows from the picture's shape, not from doubling the 141 points of the frame,
    // which would make 282.
    EXPECT_TRUE(decoded.contains(QSize(500, 281)));
    EXPECT_FALSE(decoded.contains(QSize(640, 360)));
}

TEST_F(CommentCellsScreenshotTest, MalformedFloorsDrawWholeRows)
{
    auto noUser = std::make_shared<JurvanAudioComment>();
    noUser->commentText = QStringLiteral("没有作者的一楼");
    noUser->floor = 5;
    // Three ids without a usable size: an empty one, one with too few parts and one with zeros.
    // The floor also names a quoted author but has no quoted text, and the quote's title must show
    // all the same.
    auto badPictures = floorOf("6", QStringLiteral("小鱼"), "", {QString(), QStringLiteral("bad..id"), QStringLiteral("x.0.0.0.1")});
    badPictures->commentToUserName = QStringLiteral("无名");
    auto badVoice = floorOf("7", QString(), "");
    badVoice->isAudio = true;
    // A negative length must read 0" rather than a negative number.
    badVoice->duration = -8;
    // The picture floor comes last because its three squares alone take 3 × 250 + 2 × 5 = 760,
    // more than the 504 of the table. Further up it would push a row out of view, and the count of
    // three below would not hold.
    floors.floors = {noUser, badVoice, badPictures};
    table->reloadData();
    writeShot(QStringLiteral("forum-floors-malformed"));
    EXPECT_TRUE(uitest::showsTexts<RLBEmojiLabel>(root, {"没有作者的一楼", "5楼", "0\""}));
    const QList<pf::TableViewCell *> rows = table->visibleCells();
    ASSERT_EQ(rows.size(), 3);
    for (pf::TableViewCell *row : rows) {
        auto *floor = static_cast<CommentWithReplyTableViewCell *>(row);
        // Even a floor without user, text or a valid length keeps its header and reply button, so
        // no row may collapse, and the button has to lie inside it.
        EXPECT_GT(row->frame().height(), 70);
        EXPECT_LE(floor->commentMoreButton()->frame().bottom(), row->frame().height());
    }
    // This is the largest offset, content height less visible height. It brings up the end of the
    // last row, where the quote is looked for.
    table->setContentOffset(QPointF(0, table->contentSize().height() - table->bounds().height()));
    pf::LayoutScheduler::flush();
    EXPECT_TRUE(uitest::showsTexts<RLBEmojiLabel>(root, {"引用“无名”的回复:"}));
    // Pictures without a size show as squares.
    const QList<pf::ImageView *> squares = visible<ImageTextCommentCell>().last()->commentContentView()->imageViews();
    ASSERT_EQ(squares.size(), 3);
    for (pf::ImageView *square : squares)
        EXPECT_EQ(square->frame().size(), QSizeF(250, 250));
}
