// Forum-style cards in a table as the second-hand feed lists them, drawn offscreen at 320 × 568
// to build/tests/screenshots/ for a look; each shot also checks what it shows.
#include "ViewControllers/Forum/Secondhand/JurvanFSArticleTableViewCell.h"

#include "SecondhandTestSupport.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/ImageDecoder.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "Platform/UI/ScreenTexts.h"
#include "UICommon/Emoji/RLBEmojiLabel.h"
#include "UICommon/Voice/AudioPlayView.h"
#include "ViewControllers/Forum/Secondhand/BorderView.h"
#include "ViewControllers/Forum/Secondhand/CommentsPreviewCell.h"
#include "ViewControllers/Forum/Secondhand/JurvanCommentsPreviewView.h"
#include "ViewControllers/Forum/Secondhand/JurvanGridImagesView.h"

#include <QApplication>
#include <QMutex>
#include <QThread>

#include <atomic>

using secondhandtest::commentsOf;
using secondhandtest::postOf;

namespace {

// Feeds the table from `posts`, one card per article. The table asks for cells and heights by row,
// so reloadData() must follow a change of the list.
class CardTable : public pf::TableViewDataSource, public pf::TableViewDelegate
{
public:
    QList<std::shared_ptr<JurvanArticle>> posts;

    int tableViewNumberOfRowsInSection(pf::TableView *, int) override { return int(posts.size()); }
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *table, const pf::IndexPath &indexPath) override
    {
        // The cast relies on every cell under the identifier "card" being made in the branch
        // below. A null result means there was nothing to reuse.
        auto *cell = static_cast<JurvanFSArticleTableViewCell *>(table->dequeueReusableCell(QStringLiteral("card")));
        if (!cell) {
            cell = new JurvanFSArticleTableViewCell(QStringLiteral("card"));
            cell->setBackgroundColor(skinColor(SkinPalette::l));
        }
        // Set for new and reused cells alike, otherwise a reused card would go on showing its
        // former article.
        cell->setArticle(posts.at(indexPath.row()));
        return cell;
    }
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *table, const pf::IndexPath &indexPath) override
    {
        // The height is worked out from the article without a cell. It has to use the table's
        // width and the card's own inset, or texts would wrap differently in the card than in the
        // measurement.
        return JurvanFSArticleTableViewCell::heightForArticle(posts.at(indexPath.row()), table->bounds().width(),
                                                              JurvanForumStyleTableViewCell::defaultContentInset());
    }
};

class ForumStyleCardsScreenshotTest : public secondhandtest::SecondhandCellsTest
{
protected:
    ForumStyleCardsScreenshotTest()
    {
        pageBar()->setTitle(QStringLiteral("二手市场"));
        // 64 + 504 = 568, so the table fills the screen below the bar.
        table = new pf::TableView(QRectF(0, 64, 320, 504), pf::TableView::Style::Plain, root);
        table->setBackgroundColor(skinColor(SkinPalette::l));
        table->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
        table->setDataSource(&cards);
        table->setDelegate(&cards);
    }
    // Runs before the members are destroyed, so the table is gone before `cards`, which it uses as
    // data source and delegate through plain pointers.
    ~ForumStyleCardsScreenshotTest() override { delete table; }

    QList<JurvanFSArticleTableViewCell *> visible() const
    {
        QList<JurvanFSArticleTableViewCell *> shown;
        for (pf::TableViewCell *cell : table->visibleCells())
            shown << static_cast<JurvanFSArticleTableViewCell *>(cell);
        return shown;
    }
    // A picture still counts as missing while its view has no image or a resizable one. Hidden
    // views are passed over, since a card with fewer pictures than views leaves some unused, and
    // cards out of view are not looked at.
    bool picturesArrived() const
    {
        for (JurvanFSArticleTableViewCell *cell : visible()) {
            for (pf::ImageView *picture : cell->gridImagesView()->imageViews()) {
                if (!picture->isHidden() && (picture->image().isNull() || picture->image().isResizable()))
                    return false;
            }
        }
        return true;
    }
    void scrollTo(int row)
    {
        table->scrollToRowAtIndexPath(pf::IndexPath(0, row), pf::TableView::ScrollPosition::Top, false);
        // The layout is brought up to date first, so that visible() returns the cards at the new
        // position and the wait is for their pictures.
        pf::LayoutScheduler::flush();
        ASSERT_TRUE(waitUntil([this] { return picturesArrived(); }));
    }

    CardTable cards;
    pf::TableView *table = nullptr;
};

} // namespace

TEST_F(ForumStyleCardsScreenshotTest, CardsWithPicturesVoiceAndManyComments)
{
    // Four cards, each with its own edge: no picture and no comments, one picture with one
    // comment, four pictures with a voice comment and many likes, nine pictures with more comments
    // than the preview lists.
    auto plain = postOf(QStringLiteral("s1"), QStringLiteral("转让九成新书桌"),
                        QStringLiteral("实木书桌，长一米二，搬家带不走，东街自提。"));
    plain->likesCount = 3;
    auto onePicture = postOf(QStringLiteral("s2"), QStringLiteral("出一辆儿童自行车"), QString(), 1);
    onePicture->hotComments = commentsOf(1);
    onePicture->commentsCount = 1;
    auto four = postOf(QStringLiteral("s3"), QString(), QStringLiteral("婴儿推车一套，带雨罩和蚊帐，价格可小刀。"), 4);
    auto voice = forumtest::floorOf(QStringLiteral("31"), QStringLiteral("老周"), QString());
    voice->isAudio = true;
    voice->duration = 8;
    four->hotComments = {voice};
    four->userOpinion = 1;
    four->likesCount = 1200;
    auto nine = postOf(QStringLiteral("s4"), QStringLiteral("家里闲置的九样小物件，打包或单出都可以"), QString(), 9);
    nine->hotComments = commentsOf(10);
    nine->commentsCount = 10;
    nine->hasCommented = true;
    cards.posts = {plain, onePicture, four, nine};
    // Where pictures are decoded, and at what size.
    std::atomic<int> onGuiThread = 0;
    QList<QSize> decoded;
    QMutex decodedLock;
    pf::ImageDecoder::setObserver([&](const QSize &, const QSize &size) {
        if (QThread::currentThread() == qApp->thread())
            ++onGuiThread;
        const QMutexLocker locker(&decodedLock);
        decoded.append(size);
    });
    table->reloadData();
    ASSERT_TRUE(waitUntil([this] { return picturesArrived(); }));
    writeShot(QStringLiteral("secondhand-cards"));

    EXPECT_TRUE(uitest::showsTexts<RLBEmojiLabel>(
        root, {"二手市场", "溪畔阿明", "Lv.6", "1小时前", "转让九成新书桌", "实木书桌", "出一辆儿童自行车", "评论:",
               "买家1: ", "还在吗", "3", "喜欢", "分享", "更多"}));
    QList<JurvanFSArticleTableViewCell *> shown = visible();
    ASSERT_GE(shown.size(), 2);
    for (JurvanFSArticleTableViewCell *cell : shown) {
        EXPECT_EQ(cell->topContainer()->backgroundColor(), QColor(Qt::white));
        // Each card leaves 10 points under its comment box. This also holds for the first card,
        // whose box has no height.
        EXPECT_EQ(cell->bottomContainer()->frame().bottom() + 10, cell->contentView()->frame().height());
    }
    EXPECT_EQ(shown.at(0)->bottomContainer()->frame().height(), 0) << "no comments, no box";
    EXPECT_EQ(shown.at(1)->frame().top(), shown.at(0)->frame().bottom());
    // One picture is a 90-point square, which at scale 2 gives the 180 × 180 pixels looked for at
    // the end.
    EXPECT_EQ(shown.at(1)->gridImagesView()->frame().size(), QSizeF(90, 90));

    scrollTo(2);
    writeShot(QStringLiteral("secondhand-cards-voice"));
    JurvanFSArticleTableViewCell *voiceCard = visible().first();
    // Four pictures stand two by two: 2 × 90 + 5 = 185.
    EXPECT_EQ(voiceCard->gridImagesView()->frame().size(), QSizeF(185, 185));
    // The first card shows its 3 likes as a number, but with 1200 likes the button shows its word
    // instead.
    EXPECT_EQ(voiceCard->buttonAtIndex(0)->title(pf::Control::Normal), QStringLiteral("喜欢")) << "1200 likes";
    CommentsPreviewCell *voiceRow = voiceCard->commentsView()->cells().first();
    EXPECT_EQ(voiceRow->frame().height(), 25);
    EXPECT_NE(voiceRow->viewWithTag(CommentsPreviewCell::kAudioViewTag), nullptr);
    EXPECT_TRUE(uitest::showsTexts<RLBEmojiLabel>(root, {"老周: ", "8\""}));

    scrollTo(3);
    writeShot(QStringLiteral("secondhand-cards-nine"));
    JurvanFSArticleTableViewCell *nineCard = visible().first();
    // Nine pictures make three columns: 3 × 90 + 2 × 5 = 280.
    EXPECT_EQ(nineCard->gridImagesView()->frame().size(), QSizeF(280, 280));
    EXPECT_EQ(nineCard->buttonAtIndex(1)->title(pf::Control::Normal), QStringLiteral("10"));
    // Content height less table height is the furthest offset, so the end of the last card, with
    // its comment box, comes into view.
    table->setContentOffset(QPointF(0, table->contentSize().height() - table->bounds().height()));
    pf::LayoutScheduler::flush();
    writeShot(QStringLiteral("secondhand-cards-comments"));
    // Of the 10 comments three are listed and the line below counts the other 10 - 3 = 7, so the
    // fourth buyer's name must not appear.
    EXPECT_TRUE(uitest::showsTexts<RLBEmojiLabel>(root, {"买家3: ", "查看其他7评论…"}));
    EXPECT_FALSE(uitest::showsTexts<RLBEmojiLabel>(root, {"买家4: "}));

    pf::ImageDecoder::setObserver({});
    // Decoding on the GUI thread would hold up scrolling, so not a single picture may be decoded
    // there.
    EXPECT_EQ(onGuiThread, 0);
    // Squares at the size shown (scale 2), not the pictures' own 400 × 400.
    const QMutexLocker locker(&decodedLock);
    EXPECT_TRUE(decoded.contains(QSize(180, 180)));
    EXPECT_FALSE(decoded.contains(QSize(400, 400)));
}
