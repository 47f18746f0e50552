// The board card on a shown window: what it shows for a post, that its layout matches the
// measured row, and what its taps post.
#include "ViewControllers/Forum/ForumCell.h"
#include "ViewControllers/Forum/ForumCellNotifications.h"

#include "ForumPostsTestSupport.h"
#include "ViewControllers/ForumDetail/ForumCellsTestSupport.h"

#include "Core/Config/JurvanAppStatus.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/UiTestSupport.h"
#include "UICommon/Emoji/RLBEmojiLabel.h"
#include "UICommon/Images/JurvanImageView.h"
#include "UICommon/Labels/JurvanTagLabel.h"
#include "UICommon/Voice/AudioPlayView.h"

#include <gtest/gtest.h>

using namespace forumtest;

namespace {

// One notification copied out of the handler, so that a test can look at it after the tap is over.
// The object is kept only to compare its address with the cell's.
struct Heard
{
    QString name;
    QObject *object = nullptr;
    QVariantMap userInfo;
};

// Puts single cells straight on the test window, with no table around them, and records what they
// post. Since taps go through the window, a test checks the laid-out frames as well as the
// handlers behind them.
class ForumCellTest : public ForumCellsTest
{
protected:
    ForumCellTest()
    {
        for (const QString &name : {kForumCellLike, kForumCellComment, kForumCellShare, kForumCellMore,
                                    kForumCellImageTapped, kForumCellAvatarTapped}) {
            // One handler serves all six names, so heard keeps the order in which they were posted
            // across names, and a tap that posts twice or under a wrong name shows up in its size
            // or order.
            pf::NotificationCenter::defaultCenter().addObserver(&listener, name, [this](const pf::Notification &n) {
                heard.append({n.name(), n.object().value<QObject *>(), n.userInfo()});
            });
        }
    }
    // The switch sits in an instance shared by the whole program. It is put back here, even after
    // a failed assertion, so that later tests don't find locations shown on their cards.
    ~ForumCellTest() override { JurvanAppStatus::sharedInstance().buildShowLoc = false; }

    // A cell as a list makes it: white faces, the measured height, the post set.
    ForumCell *show(const std::shared_ptr<JurvanPost> &post)
    {
        auto *cell = new ForumCell(0, QStringLiteral("ForumCell"), root);
        cell->changeBackgroundColor(Qt::white);
        // The height comes from the static measure and not from the cell, so the tests can compare
        // the two. The top of 20 only places the cell in the window.
        cell->setFrame(QRectF(0, 20, 320, ForumCell::heightForPost(post)));
        cell->setPost(post);
        // Lays the cell out now, so that frames can be read and views tapped as soon as this
        // returns.
        cell->layoutIfNeeded();
        return cell;
    }
    // Turns the view's centre into window coordinates and touches there, so the tap reaches
    // whatever view lies on top at that point. A view that is covered or wrongly placed makes the
    // test fail. The offset moves the touch away from the centre.
    void tap(pf::View *view, QPointF offset = {})
    {
        uitest::Finger(window()).tap(window().convertRectFrom(view->bounds(), view).center() + offset);
    }

    QObject listener;
    QList<Heard> heard;
};

} // namespace

// Every kind of post lays the card and the box out down to the measured row less the gap.
TEST_F(ForumCellTest, TheCardFillsTheMeasuredRow)
{
    struct Case
    {
        const char *name;
        std::shared_ptr<JurvanPost> post;
    };
    auto texted = boardPost("fill-text", QStringLiteral("周末的市集大家都来呀，东街口见！").repeated(6));
    auto pictures = boardPost("fill-pictures", QStringLiteral("市集"), 4);
    auto previews = boardPost("fill-previews", QString(), 9);
    // Eight comments with three previews, so the box holds all it can: heading, text and voice
    // rows, and the line for the other five.
    setComments(*previews, 8,
                {textComment("f1", "小鱼", "去过[微笑]"), voiceComment("f2", "老周", 9), textComment("f3", "阿明", "来")});
    auto headingOnly = boardPost("fill-heading", QStringLiteral("只有标题"));
    // A count with no comments to preview, as a post can carry: the box then consists of its
    // heading alone.
    headingOnly->postComments = 2;
    const Case cases[] = {{"header only", boardPost("fill-bare", QString())},
                          {"long text", texted},
                          {"text and pictures", pictures},
                          {"pictures and previews", previews},
                          {"count without previews", headingOnly}};
    for (const Case &c : cases) {
        ForumCell *cell = show(c.post);
        const qreal height = ForumCell::heightForPost(c.post);
        // The card ends with the comment box when there is one, and otherwise with the part that
        // holds the post itself.
        const qreal bottom = cell->bottomContainer()->isHidden() ? cell->topContainer()->frame().bottom()
                                                                 : cell->bottomContainer()->frame().bottom();
        // Text can give a fractional height while the row is whole, so the bottom is rounded up
        // before the gap is added: a bottom of 78.4 would count as 79. The cell's own layout and
        // the static measure must round alike, or cards get cut off or drift apart.
        EXPECT_EQ(std::ceil(bottom) + ForumCell::betweenGap(), height) << c.name;
        EXPECT_EQ(cell->topContainer()->frame().left(), ForumCell::sideGap()) << c.name;
        // 307 of the row's 320 leaves 13 for the two sides together.
        EXPECT_EQ(cell->topContainer()->frame().width(), 307) << c.name;
        EXPECT_EQ(cell->buttonsContainer()->frame().bottom(), cell->topContainer()->bounds().bottom()) << c.name;
        // Each show adds another cell at the same place on root, so the old one is removed before
        // the next case.
        delete cell;
    }
    ForumCell *heading = show(headingOnly);
    EXPECT_EQ(heading->bottomContainer()->frame().height(), 43);
    EXPECT_EQ(heading->bottomContainer()->frame().left(), 8.5);
    // Two comments are counted but none previewed, and still no line for further ones is shown.
    EXPECT_TRUE(heading->moreCommentsLabel()->isHidden());
}

// Types 2 and 3 show the featured badge, 0 and 1 don't. The pinned badge depends on its own flag,
// while its place depends on the type: 267 when it has the corner to itself, 227 when the featured
// badge is there.
TEST_F(ForumCellTest, BadgesAndLocationFollowThePost)
{
    struct Case
    {
        const char *name;
        qint32 type;
        bool pinned;
        bool essentialShown;
        bool topShown;
        qreal topX;
    };
    const Case cases[] = {
        {"plain", 0, false, false, false, 267},
        {"featured", 2, false, true, false, 227},
        {"featured with a title", 3, false, true, false, 227},
        {"title only", 1, false, false, false, 267},
        {"pinned", 0, true, false, true, 267},
        {"featured and pinned", 2, true, true, true, 227},
    };
    // One cell takes all the cases in turn, as a scrolling list would reuse it. A badge left over
    // from the case before, such as the featured one when “title only” follows, makes the test
    // fail.
    ForumCell *cell = show(boardPost("badges", QStringLiteral("标")));
    for (const Case &c : cases) {
        auto post = boardPost("badges", QStringLiteral("标"));
        post->postCommunityType = c.type;
        post->isPinPostCommunity = c.pinned;
        cell->setPost(post);
        cell->layoutIfNeeded();
        EXPECT_EQ(!cell->essentialPropertyLabel()->isHidden(), c.essentialShown) << c.name;
        EXPECT_EQ(!cell->topPropertyLabel()->isHidden(), c.topShown) << c.name;
        // Compared for hidden badges too: in the “featured” case the pinned badge isn't shown, yet
        // it already stands at 227.
        EXPECT_EQ(cell->topPropertyLabel()->frame().x(), c.topX) << c.name;
        EXPECT_EQ(cell->essentialPropertyLabel()->frame().x(), 267) << c.name;
    }

    auto located = boardPost("located", QStringLiteral("标"));
    located->locString = QStringLiteral("云溪县东街");
    cell->setPost(located);
    // A post with a location isn't enough: the app-wide switch must be on as well, and it is off
    // until the next line.
    EXPECT_TRUE(cell->regionLabel()->isHidden());
    JurvanAppStatus::sharedInstance().buildShowLoc = true;
    // Set again because the first call ran while the switch was off.
    cell->setPost(located);
    cell->layoutIfNeeded();
    EXPECT_FALSE(cell->regionLabel()->isHidden());
    EXPECT_EQ(cell->regionLabel()->text(), QStringLiteral("云溪县东街"));
    EXPECT_EQ(cell->regionLabel()->frame().left(), cell->timeLabel()->frame().right() + 6);
    EXPECT_EQ(cell->titleLabel()->text(), QStringLiteral("溪畔阿明"));
    EXPECT_EQ(cell->tagLabel()->text(), QStringLiteral("Lv.3"));
    EXPECT_EQ(cell->tagLabel()->frame().left(), cell->titleLabel()->frame().right() + 5);
    EXPECT_GE(cell->timeLabel()->frame().top(), cell->titleLabel()->frame().bottom()) << "the time covers no part of the name";
    EXPECT_LE(cell->timeLabel()->frame().bottom(), cell->detailLabel()->frame().top());

    auto withoutPoster = boardPost("poster", QStringLiteral("标"));
    // The level comes from the poster's record, so without one the tag is hidden. Setting the
    // earlier post again must bring it back on the same cell.
    withoutPoster->postUser.reset();
    cell->setPost(withoutPoster);
    EXPECT_TRUE(cell->tagLabel()->isHidden()) << "no level to show, and no made-up Lv.0";
    cell->setPost(located);
    EXPECT_FALSE(cell->tagLabel()->isHidden());
}

TEST_F(ForumCellTest, ImagesAreReusedHiddenAndReportTheirIndex)
{
    auto nine = boardPost("grid-nine", QString(), 10);
    ForumCell *cell = show(nine);
    ASSERT_EQ(cell->shownImageViews().size(), 9);
    // Three pictures of 90 and two gaps of 5 fill 280 both ways.
    EXPECT_EQ(cell->imagesContainer()->frame(), QRectF(15, 48, 280, 280));

    // Index 4 counts from 0, so this is the middle picture of the three by three grid.
    tap(cell->shownImageViews().at(4));
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard[0].name, kForumCellImageTapped);
    EXPECT_EQ(heard[0].object, cell);
    EXPECT_EQ(heard[0].userInfo.value("currentIndex").toLongLong(), 4);
    // All ten ids are sent although nine pictures are shown, so the receiver can also reach the
    // tenth. The index stays valid, as the shown pictures are the first nine of the list.
    EXPECT_EQ(heard[0].userInfo.value("imageIds").toStringList().size(), 10);
    EXPECT_EQ(heard[0].userInfo.value("view").value<QObject *>(), cell->shownImageViews().at(4));

    // Reused for a post of one image named by postImageId: one view shown, the rest kept hidden.
    auto one = boardPost("grid-one", QStringLiteral("一张"));
    // This post names its picture in postImageId and not in the list of ids. A single picture is
    // shown at 150 by 150, larger than the 90 of the grid.
    one->postImageId = QStringLiteral("single.300.300.0.1");
    cell->setPost(one);
    cell->layoutIfNeeded();
    ASSERT_EQ(cell->shownImageViews().size(), 1);
    EXPECT_EQ(cell->shownImageViews().first()->frame(), QRectF(0, 0, 150, 150));
    EXPECT_EQ(cell->shownImageViews().first()->imageId(), QStringLiteral("single.300.300.0.1"));
    // The nine views made for the earlier post are still there, eight of them hidden. That is why
    // shownImageViews, and not the number of subviews, tells how many pictures a card shows.
    EXPECT_EQ(cell->imagesContainer()->subviews().size(), 9);
}

// After a tap the button changes its title and colour at once but takes no further taps until
// setLikeButtonEnabled is called. This keeps one like from being sent twice while the list is
// still dealing with it.
TEST_F(ForumCellTest, TheLikeButtonPostsOnceUntilTheListEnablesIt)
{
    auto post = boardPost("like", QStringLiteral("喜欢吗"));
    // 999 is the largest count shown as a number, so one more like crosses the limit.
    post->postLike = 999;
    ForumCell *cell = show(post);
    pf::Button *like = cell->button(0);
    EXPECT_EQ(like->currentTitle(), QStringLiteral("999"));

    tap(like);
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard[0].name, kForumCellLike);
    EXPECT_EQ(heard[0].userInfo.value("isLike").toBool(), true);
    EXPECT_EQ(like->currentTitle(), QStringLiteral("喜欢")); // 1000 shows the word
    EXPECT_EQ(like->currentTitleColor(), QColor(231, 76, 60));
    EXPECT_EQ(post->postLike, 999); // the record is the list's to change

    tap(like);
    // Setting the post again, as a reload would, must not enable the button: neither the tap
    // before this nor the one after it is heard.
    cell->setPost(post);
    tap(like);
    EXPECT_EQ(heard.size(), 1);

    cell->setLikeButtonEnabled(true);
    // Now liked, with a count of 1: the tap sends isLike as false and brings the count to 1 − 1 =
    // 0, for which the button shows its word instead of a number.
    post->postIsLiked = 1;
    post->postLike = 1;
    cell->setPost(post);
    tap(like);
    ASSERT_EQ(heard.size(), 2);
    EXPECT_EQ(heard[1].userInfo.value("isLike").toBool(), false);
    EXPECT_EQ(like->currentTitle(), QStringLiteral("喜欢"));
}

TEST_F(ForumCellTest, TapsBecomeTheirNotifications)
{
    auto post = boardPost("taps", QStringLiteral("点点看"));
    setComments(*post, 1, {textComment("t1", "小鱼", "好")});
    // Raises the count set just above from 1 to 1000, where the comment button falls back to its
    // word. The one preview stays, so the box is there to be tapped.
    post->postComments = 1000;
    ForumCell *cell = show(post);
    EXPECT_EQ(cell->button(1)->currentTitle(), QStringLiteral("评论"));
    tap(cell->button(1));
    tap(cell->button(2));
    tap(cell->button(3));
    tap(cell->iconView());
    tap(cell->titleLabel());
    tap(cell->bottomContainer(), QPointF(100, 0));
    // In the order of the taps. The picture and the name of the poster post the same notification,
    // and so do the comment button and the comment box.
    const QStringList names = {kForumCellComment, kForumCellShare, kForumCellMore, kForumCellAvatarTapped,
                               kForumCellAvatarTapped, kForumCellComment};
    // Stops the test when one is missing or extra, before the loop indexes heard.
    ASSERT_EQ(heard.size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        EXPECT_EQ(heard[i].name, names[i]) << i;
        EXPECT_EQ(heard[i].object, cell) << i;
    }
    // Tells the two comment taps apart: the button asks for the keyboard with 1, while the box
    // sends 0 and just opens the comments.
    EXPECT_EQ(heard[0].userInfo.value(kForumCellShowCommentKeyboardKey).toInt(), 1);
    EXPECT_EQ(heard[5].userInfo.value(kForumCellShowCommentKeyboardKey).toInt(), 0);
}

TEST_F(ForumCellTest, PreviewRowsShowNamesOneLineTextsAndVoices)
{
    auto post = boardPost("preview", QStringLiteral("看评论"));
    const QString longText = QStringLiteral("这个市集[微笑]每年都去，人多但是东西真的不错[大笑]，推荐大家早点去占位置");
    // Four comments are handed over but only the first three get rows. The line below counts from
    // the total, 5 − 3 = 2, and not from the four given.
    setComments(*post, 5,
                {textComment("p1", "小鱼", longText), voiceComment("p2", "老周", 12),
                 textComment("p3", "阿明", "来"), textComment("p4", "不显示", "第四条")});
    ForumCell *cell = show(post);
    // Direct children only, so that labels inside other views of the container aren't taken for
    // names.
    const QList<pf::Label *> names = cell->commentsContainer()->findChildren<pf::Label *>(Qt::FindDirectChildrenOnly);
    QStringList shownNames;
    for (pf::Label *label : names) {
        // An emoji label is a pf::Label too and would be picked up here, so the comment texts are
        // sorted out by type. Hidden labels are skipped as they show nothing.
        if (!qobject_cast<RLBEmojiLabel *>(label) && !label->isHidden())
            shownNames << label->text();
    }
    EXPECT_EQ(shownNames, (QStringList{"小鱼:  ", "老周:  ", "阿明:  "}));
    EXPECT_EQ(cell->moreCommentsLabel()->text(), QStringLiteral("查看其他2评论…"));
    EXPECT_FALSE(cell->moreCommentsLabel()->isHidden());

    const QList<RLBEmojiLabel *> lines = cell->commentsContainer()->findChildren<RLBEmojiLabel *>();
    QStringList shownLines;
    for (RLBEmojiLabel *line : lines) {
        if (!line->isHidden()) {
            shownLines << line->originText();
            EXPECT_LE(line->frame().right(), cell->commentsContainer()->bounds().width());
        }
    }
    // Two texts for three rows, as the second comment is a voice and has a bubble instead of a
    // line.
    ASSERT_EQ(shownLines.size(), 2);
    EXPECT_TRUE(shownLines[0].endsWith(QStringLiteral("…")));
    EXPECT_EQ(shownLines[1], QStringLiteral("来"));

    ASSERT_EQ(cell->audioViews().size(), 1);
    AudioPlayView *voice = cell->audioViews().first();
    EXPECT_EQ(voice->frame().size(), AudioPlayView::fixedSize());
    EXPECT_EQ(voice->audioName(), QStringLiteral("p2"));
    cell->setPost(post); // shown again, as when scrolled back: the same bubble
    // Compares addresses, so a fresh bubble for the same voice would fail, even if it looked the
    // same.
    EXPECT_EQ(cell->audioViews(), QList<AudioPlayView *>{voice});

    // Three comments: no more line; the next post's rows replace these.
    auto three = boardPost("preview-three", QStringLiteral("三条"));
    // Three in total but only two to preview. The line for further comments must stay away here,
    // although 3 − 2 would leave one.
    setComments(*three, 3, {textComment("q1", "小鱼", "一"), textComment("q2", "老周", "二")});
    cell->setPost(three);
    cell->layoutIfNeeded();
    EXPECT_TRUE(cell->moreCommentsLabel()->isHidden());
    EXPECT_TRUE(cell->audioViews().isEmpty());
    // The container must shrink to the new post's measured size, with nothing left of the taller
    // rows before.
    EXPECT_EQ(cell->commentsContainer()->frame().size(), ForumCell::commentsContainerSizeForPost(*three));
}

TEST_F(ForumCellTest, FaultyRecordsDrawNothingOrAnEmptyCard)
{
    EXPECT_EQ(ForumCell::heightForPost(nullptr), 0);
    ForumCell *cell = show(boardPost("faulty", QStringLiteral("原来的")));
    // A null post is ignored: the cell keeps the one it had, as the next check shows.
    cell->setPost(nullptr);
    EXPECT_EQ(cell->detailLabel()->text(), QStringLiteral("原来的"));

    auto broken = std::make_shared<JurvanPost>();
    broken->postLike = -4;
    // Not a number compares false with everything, so a check such as “less than or equal to zero”
    // alone would let it through. It has to count as no comments.
    broken->postComments = std::nan("");
    // A list with one null entry must give neither a preview row nor a comment box.
    broken->topComments = QList<std::shared_ptr<JurvanAudioComment>>{nullptr};
    cell->setPost(broken);
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->button(0)->currentTitle(), QStringLiteral("喜欢"));
    EXPECT_TRUE(cell->bottomContainer()->isHidden());
    EXPECT_TRUE(cell->detailLabel()->isHidden());
    // 90 in all: a card without text, pictures or comment box, and the 11 of the gap below it.
    EXPECT_EQ(ForumCell::heightForPost(broken), 33 + 46 + 11);
}
