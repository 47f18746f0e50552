// The related-to-me rows: the post excerpt's cut, what each setter shows, heights that match the
// rows laid out, reuse between voice and text, records that lack what a row needs, and a list of
// every kind drawn offscreen at 320 × 568 to build/tests/screenshots/.
#include "ViewControllers/PersonalDetail/MessagesViewCell.h"

#include "ViewControllers/ForumDetail/ForumCellsTestSupport.h"

#include "Core/Model/JurvanActivity.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "UICommon/Emoji/RLBEmojiLabel.h"
#include "UICommon/Voice/AudioPlayView.h"

#include <gtest/gtest.h>

namespace {

constexpr qint64 kCommentTime = 1717200000; // an hour before the fixture's clock

// The user name is built from the id, so id "5" gives "邻居5" and a test can tell from the name
// label whose comment a row shows. Voice comments last 7, and the creation time is one hour before
// the fixture's clock.
std::shared_ptr<JurvanAudioComment> commentOf(const QString &id, const QString &text, bool voice = false)
{
    auto comment = forumtest::floorOf(id, QStringLiteral("邻居") + id, text);
    comment->isAudio = voice;
    comment->duration = voice ? 7 : 0;
    comment->commentLikesCount = 3;
    comment->createTimeInterval = kCommentTime;
    return comment;
}

// Wraps a comment in an activity with a user and a post of its own. Passing null for the comment
// makes a record without one, which serves both for likes and for the broken records tested
// further down.
std::shared_ptr<JurvanActivity> activityOf(const std::shared_ptr<JurvanAudioComment> &comment, double type,
                                           const QString &postText = QStringLiteral("周末去湿地公园拍了几张照片"),
                                           double likes = 0)
{
    auto activity = std::make_shared<JurvanActivity>();
    activity->activityId = comment ? comment->commentId : QStringLiteral("like");
    activity->comment = comment;
    activity->actionUser = std::make_shared<JurvanUser>();
    activity->actionUser->userAvatar = QStringLiteral("avatar.80.80.0.7");
    activity->post = std::make_shared<JurvanPost>();
    activity->post->postText = postText;
    activity->post->postLike = likes;
    // The activity's time is in milliseconds, unlike the comment's, which is in seconds. The extra
    // 999 makes sure that the row cuts to whole seconds: 1717200000999 must still read as
    // 1717200000.
    activity->time = double(kCommentTime) * 1000 + 999;
    activity->type = type;
    return activity;
}

std::shared_ptr<JurvanActivity> likeOf(const QString &postText, double likes)
{
    return activityOf(nullptr, 4, postText, likes);
}

enum class Setter { Comment, Reply };

// Lets the table-driven cases below choose between the two setters of a comment row with a plain
// value.
void set(MessagesViewCell &cell, Setter setter, const std::shared_ptr<JurvanActivity> &activity)
{
    if (setter == Setter::Comment)
        cell.setCommentActivity(activity);
    else
        cell.setReplyActivity(activity);
}

// Looks for text labels by tag, so a label left over from an earlier comment is found even if
// commentTextLabel() no longer returns it.
QList<RLBEmojiLabel *> taggedTextLabels(MessagesViewCell &cell)
{
    QList<RLBEmojiLabel *> found;
    for (pf::View *view : cell.contentView()->subviews()) {
        if (view->tag() == MessagesViewCell::kCommentTextTag)
            found << qobject_cast<RLBEmojiLabel *>(view);
    }
    return found;
}

class MessagesViewCellTest : public forumtest::ForumCellsTest
{
};

} // namespace

// The limit counts UTF-16 units and includes the prefix. A null text stands for a post with just a
// picture and reads "[图片]", while a text that is empty but not null leaves the bare prefix.
TEST_F(MessagesViewCellTest, PostExcerptIsCutAtFiftyUnitsWithoutSplittingACharacter)
{
    const QString prefix = QStringLiteral("我 发布的帖子: ");
    // The cases below depend on this length: 9 units of prefix leave 41 for the text before the
    // limit of 50 is reached.
    ASSERT_EQ(prefix.size(), 9);
    const QString face = QStringLiteral("😀"); // two UTF-16 units
    // 41 letters make 9 + 41 = 50 and stay whole. 42 make 51, so 49 units are kept and "…" is the
    // 50th. With 39 letters before the face, unit 49 would be half of the pair, so 48 are kept;
    // with 38 the pair ends exactly at 49 and stays.
    const struct
    {
        QString text;
        QString shown;
    } cases[] = {
        {QString(), prefix + QStringLiteral("[图片]")},
        {QStringLiteral(""), prefix},
        {QString(41, u'a'), prefix + QString(41, u'a')},
        {QString(42, u'a'), prefix + QString(40, u'a') + QStringLiteral("…")},
        // The 49th unit is the first half of a pair: the cut steps back before the pair.
        {QString(39, u'a') + face + QStringLiteral("b"), prefix + QString(39, u'a') + QStringLiteral("…")},
        {QString(38, u'a') + face + QStringLiteral("bc"), prefix + QString(38, u'a') + face + QStringLiteral("…")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MessagesViewCell::postTextWithText(c.text), c.shown) << c.text.size();
}

TEST_F(MessagesViewCellTest, LikeRowShowsTheExcerptItMeasures)
{
    const QString longText = QStringLiteral("这个周末小区门口的跳蚤市场特别热闹，大家把家里不用的旧书、玩具和小家电都拿出来交换，还有人现场做手工");
    // The middle case has 12.9 likes and expects "12": the count is cut to a whole number, not
    // rounded.
    const struct
    {
        QString postText;
        double likes;
        QString name;
    } cases[] = {
        {QString(), 1, QStringLiteral("1 人喜欢")},
        {QStringLiteral("晚霞"), 12.9, QStringLiteral("12 人喜欢")},
        {longText, 120, QStringLiteral("120 人喜欢")},
    };
    for (const auto &c : cases) {
        // A new cell for each case, so that nothing shown by the previous one can satisfy the
        // checks.
        MessagesViewCell cell(MessagesViewCell::ActivityLikeStyle, QStringLiteral("like"));
        const auto like = likeOf(c.postText, c.likes);
        cell.setActivity(like);
        cell.layoutIfNeeded();
        EXPECT_EQ(cell.activity(), like);
        EXPECT_EQ(cell.nameLabel()->text(), c.name);
        EXPECT_EQ(cell.commentLabel()->text(), MessagesViewCell::postTextWithText(c.postText));
        EXPECT_EQ(cell.dateLabel()->text(), UtilHelper::getArticleIntervalString(double(kCommentTime)));
        EXPECT_EQ(cell.nameLabel()->frame().topLeft(), QPointF(10, 12));
        EXPECT_EQ(cell.commentLabel()->frame().top(), cell.nameLabel()->frame().bottom());
        EXPECT_EQ(cell.dateLabel()->frame().top(), cell.commentLabel()->frame().bottom() + 7);
        // Read with the positions above, the height is 12 + name + excerpt + 7 + date + 9. The
        // excerpt is the part that varies, so the short and the long text check that measuring and
        // layout agree on it.
        EXPECT_EQ(MessagesViewCell::heightForActivity(like), cell.dateLabel()->frame().bottom() + 9) << c.postText.toStdString();
        EXPECT_EQ(cell.avatarView(), nullptr);
    }
}

// Crosses the two setters with voice and text content. The setter decides what the source line
// quotes, the post or the answered comment, and the comment's isAudio decides which content view
// is made.
TEST_F(MessagesViewCellTest, CommentRowsShowTheirContentAndWhatItAnswers)
{
    const auto voiceTarget = commentOf(QStringLiteral("90"), QString(), true);
    const auto textTarget = commentOf(QStringLiteral("91"), QStringLiteral("楼下那家面馆换老板了吗"));
    // A row set as a comment quotes the post, or "[图片]" if the post has no text. A row set as a
    // reply quotes its target, or "[语音]" if that is a voice comment; these cases carry a post text
    // too, which must not show up.
    const struct
    {
        Setter setter;
        bool voice;
        std::shared_ptr<JurvanAudioComment> target;
        QString postText;
        QString source;
    } cases[] = {
        {Setter::Comment, false, nullptr, QStringLiteral("湿地公园"), QStringLiteral("评论我的帖子:  湿地公园")},
        {Setter::Comment, true, nullptr, QString(), QStringLiteral("评论我的帖子:  [图片]")},
        {Setter::Reply, false, voiceTarget, QStringLiteral("湿地公园"), QStringLiteral("回复我的评论:  [语音]")},
        {Setter::Reply, true, textTarget, QStringLiteral("湿地公园"),
         QStringLiteral("回复我的评论:  楼下那家面馆换老板了吗")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.source.toStdString());
        MessagesViewCell cell(MessagesViewCell::CommentStyle, QStringLiteral("comment"));
        const auto comment = commentOf(QStringLiteral("5"), QStringLiteral("同去同去[微笑]，下次叫上我，我知道一条近路可以直接走到观鸟台"), c.voice);
        auto activity = activityOf(comment, c.setter == Setter::Reply ? 14 : 1, c.postText);
        activity->target = c.target;
        set(cell, c.setter, activity);
        cell.layoutIfNeeded();

        EXPECT_EQ(cell.sourceLabel()->text(), c.source);
        EXPECT_FALSE(cell.sourceLabel()->isHidden());
        EXPECT_TRUE(cell.commentLabel()->isHidden());
        EXPECT_EQ(cell.nameLabel()->text(), QStringLiteral("邻居5"));
        EXPECT_EQ(cell.nameLabel()->frame().topLeft(), QPointF(55, 15));
        EXPECT_EQ(cell.dateLabel()->frame().right(), 320 - 8);
        EXPECT_EQ(cell.avatarRing()->frame(), QRectF(10, 15, 35, 35));
        // The picture leaves half a point of the ring visible on each side: 0.5 + 34 + 0.5 = 35.
        EXPECT_EQ(cell.avatarView()->frame(), QRectF(0.5, 0.5, 34, 34));
        // The two views have different classes, so both are cast to the common base to share the
        // position checks below.
        const pf::View *content = c.voice ? static_cast<pf::View *>(cell.audioCommentView())
                                          : static_cast<pf::View *>(cell.commentTextLabel());
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(c.voice, cell.commentTextLabel() == nullptr);
        EXPECT_EQ(c.voice, cell.audioCommentView() != nullptr);
        // The content lines up with the name, 10 points right of the ring: 10 + 35 + 10 = 55.
        EXPECT_EQ(content->frame().left(), 55);
        EXPECT_EQ(content->frame().top(), cell.nameLabel()->frame().bottom() + 10);
        if (!c.voice)
            EXPECT_EQ(cell.commentTextLabel()->originText(), comment->commentText);
        EXPECT_EQ(cell.sourceLabel()->frame().top(), content->frame().bottom() + 10);
        // The height is asked with the comment alone, while the source line's text comes from the
        // activity. The equality therefore also says that a different source text does not change
        // the row's height.
        EXPECT_EQ(MessagesViewCell::heightForComment(comment), cell.sourceLabel()->frame().bottom() + 10);
    }
}

// One cell goes through text, voice and text again, changing setters on the way, as a dequeued row
// would.
TEST_F(MessagesViewCellTest, AReusedRowShowsOnlyTheLatestContent)
{
    MessagesViewCell cell(MessagesViewCell::CommentStyle, QStringLiteral("comment"));
    const auto text = activityOf(commentOf(QStringLiteral("1"), QStringLiteral("第一条")), 1);
    const auto voice = activityOf(commentOf(QStringLiteral("2"), QString(), true), 14);
    const auto otherText = activityOf(commentOf(QStringLiteral("3"), QStringLiteral("第三条[大笑]")), 1);

    cell.setCommentActivity(text);
    // Checked without a layout pass: the label is added by the setter itself.
    EXPECT_EQ(taggedTextLabels(cell).size(), 1);
    cell.setReplyActivity(voice);
    cell.layoutIfNeeded();
    EXPECT_TRUE(taggedTextLabels(cell).isEmpty());
    ASSERT_NE(cell.audioCommentView(), nullptr);
    EXPECT_EQ(cell.audioCommentView()->audioName(), QStringLiteral("2"));
    EXPECT_EQ(cell.audioCommentView()->duration(), 7);

    cell.setCommentActivity(otherText);
    cell.layoutIfNeeded();
    EXPECT_EQ(cell.audioCommentView(), nullptr);
    const QList<RLBEmojiLabel *> labels = taggedTextLabels(cell);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.first()->originText(), QStringLiteral("第三条[大笑]"));
    EXPECT_EQ(cell.sourceLabel()->text(), QStringLiteral("评论我的帖子:  周末去湿地公园拍了几张照片"));
    EXPECT_EQ(cell.commentActivity(), otherText);
    // Each setter remembers its own activity. After the second comment is shown, replyActivity()
    // still returns the earlier voice reply, so a non-null value does not mean that it is on
    // display.
    EXPECT_EQ(cell.replyActivity(), voice);
}

// Null records, records without a comment, and setters that do not fit the cell's style must all
// leave the row as it was, without a crash.
TEST_F(MessagesViewCellTest, RecordsWithoutWhatARowNeedsChangeNothing)
{
    EXPECT_EQ(MessagesViewCell::heightForComment(nullptr), 0);
    EXPECT_EQ(MessagesViewCell::heightForActivity(nullptr), 0);

    MessagesViewCell comments(MessagesViewCell::CommentStyle, QStringLiteral("comment"));
    const auto shown = activityOf(commentOf(QStringLiteral("1"), QStringLiteral("看到了")), 1);
    comments.setCommentActivity(shown);
    comments.setCommentActivity(nullptr);
    // This activity exists but has no comment. The setter must turn it down before storing it,
    // which is why replyActivity() is still null below.
    comments.setReplyActivity(activityOf(nullptr, 14));
    comments.setActivity(likeOf(QStringLiteral("别的帖子"), 2)); // a comment row keeps its style
    comments.layoutIfNeeded();
    EXPECT_EQ(comments.commentActivity(), shown);
    EXPECT_EQ(comments.replyActivity(), nullptr);
    EXPECT_EQ(comments.activity(), nullptr);
    EXPECT_EQ(comments.sourceLabel()->text(), QStringLiteral("评论我的帖子:  周末去湿地公园拍了几张照片"));

    MessagesViewCell likes(MessagesViewCell::ActivityLikeStyle, QStringLiteral("like"));
    likes.setCommentActivity(shown);
    EXPECT_EQ(likes.commentActivity(), nullptr);
    // A like row does not create the source label at all, so code that handles both styles has to
    // check for null.
    EXPECT_EQ(likes.sourceLabel(), nullptr);
    // An activity without a post reads as an image post nobody counted.
    likes.setActivity(activityOf(nullptr, 4, QString()));
    // Made as a like and then stripped of its post: the row falls back to 0 likes and the "[图片]"
    // text instead of reading through the null pointer.
    auto postless = likeOf(QString(), 0);
    postless->post = nullptr;
    likes.setActivity(postless);
    EXPECT_EQ(likes.nameLabel()->text(), QStringLiteral("0 人喜欢"));
    EXPECT_EQ(likes.commentLabel()->text(), QStringLiteral("我 发布的帖子: [图片]"));
}

namespace {

// One line of the mixed list. The style picks the cell and the way to measure it; the setter
// counts just for comment rows, so the like row below carries Setter::Comment as a filler.
struct Row
{
    qint32 style;
    Setter setter;
    std::shared_ptr<JurvanActivity> activity;
};

class RelatedList : public pf::TableViewDataSource, public pf::TableViewDelegate
{
public:
    QList<Row> rows;

    int tableViewNumberOfRowsInSection(pf::TableView *, int) override { return int(rows.size()); }
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *table, const pf::IndexPath &indexPath) override
    {
        const Row &row = rows.at(indexPath.row());
        // A cell keeps the style it was constructed with, so each style has its own reuse queue.
        // With a shared identifier a like row could be handed a comment cell, whose setActivity
        // changes nothing.
        const QString identifier = QStringLiteral("style%1").arg(row.style);
        auto *cell = static_cast<MessagesViewCell *>(table->dequeueReusableCell(identifier));
        if (!cell)
            cell = new MessagesViewCell(row.style, identifier);
        if (row.style == MessagesViewCell::ActivityLikeStyle)
            cell->setActivity(row.activity);
        else
            set(*cell, row.setter, row.activity);
        return cell;
    }
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath) override
    {
        const Row &row = rows.at(indexPath.row());
        // Measuring has to branch on the style just as the cell method does, or a row's frame
        // would not match its content.
        return row.style == MessagesViewCell::ActivityLikeStyle
                   ? MessagesViewCell::heightForActivity(row.activity)
                   : MessagesViewCell::heightForComment(row.activity->comment);
    }
};

} // namespace

TEST_F(MessagesViewCellTest, EveryKindOfRowInAList)
{
    auto *bar = pageBar();
    bar->setTitle(QStringLiteral("与我相关"));
    auto answered = activityOf(commentOf(QStringLiteral("13"), QStringLiteral("谢谢推荐[害羞]，周六就去试试")), 14);
    // The target is a voice comment, which is what puts "回复我的评论:  [语音]" into the list.
    answered->target = commentOf(QStringLiteral("10"), QString(), true);
    RelatedList list;
    list.rows = {
        {MessagesViewCell::CommentStyle, Setter::Comment,
         activityOf(commentOf(QStringLiteral("14"), QStringLiteral("拍得真好[爱心]！请问是在哪个观景台拍的？下次我也想去试试日出")), 1)},
        {MessagesViewCell::ActivityLikeStyle, Setter::Comment,
         likeOf(QStringLiteral("今天在菜市场门口捡到一只小猫，橘色的，很亲人，有没有邻居丢了猫？可以联系我"), 23)},
        {MessagesViewCell::CommentStyle, Setter::Reply, answered},
        {MessagesViewCell::CommentStyle, Setter::Comment,
         activityOf(commentOf(QStringLiteral("15"), QString(), true), 1, QString())},
    };
    auto *table = new pf::TableView(QRectF(0, 64, 320, 504), pf::TableView::Style::Plain, root);
    table->setDataSource(&list);
    table->setDelegate(&list);
    table->reloadData();
    table->layoutIfNeeded();
    // Avatars arrive some time after the reload, so the picture is taken once they are all in.
    // Like rows have no avatar view and are passed over; waiting for one there would run into the
    // timeout.
    ASSERT_TRUE(waitUntil([table] {
        for (pf::TableViewCell *cell : table->visibleCells()) {
            auto *row = static_cast<MessagesViewCell *>(cell);
            if (row->avatarView() && row->avatarView()->image().isNull())
                return false;
        }
        return true;
    }));
    writeShot(QStringLiteral("messages-related-rows"));

    EXPECT_TRUE(uitest::showsTexts(root, {"与我相关", "邻居14", "评论我的帖子:  周末去湿地公园拍了几张照片",
                                          "23 人喜欢", "我 发布的帖子: 今天在菜市场门口",
                                          "回复我的评论:  [语音]", "评论我的帖子:  [图片]", "1小时前"}));
    const QList<pf::TableViewCell *> cells = table->visibleCells();
    ASSERT_EQ(cells.size(), list.rows.size());
    for (qsizetype i = 0; i < cells.size(); ++i) {
        auto *cell = static_cast<MessagesViewCell *>(cells.at(i));
        EXPECT_EQ(cell->style(), list.rows.at(i).style);
        // The lowest label depends on the style: the date in a like row with 9 points below it,
        // the source line in a comment row with 10.
        const pf::Label *last = cell->style() == MessagesViewCell::ActivityLikeStyle ? cell->dateLabel() : cell->sourceLabel();
        const qreal gap = cell->style() == MessagesViewCell::ActivityLikeStyle ? 9 : 10;
        EXPECT_EQ(cell->frame().height(), last->frame().bottom() + gap) << i;
    }
    // The first comment contains one emoticon code, "[爱心]", so exactly one image is expected in
    // its label.
    EXPECT_EQ(static_cast<MessagesViewCell *>(cells.at(0))->commentTextLabel()->emoticonImages().size(), 1);
    EXPECT_NE(static_cast<MessagesViewCell *>(cells.at(3))->audioCommentView(), nullptr);
    // Deleted before the local list that it uses as data source and delegate goes out of scope.
    delete table;
}
