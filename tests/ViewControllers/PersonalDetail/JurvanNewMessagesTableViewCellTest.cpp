// The message-centre rows: the header line's layout, each kind's header and body, row heights from the class
// operations against the laid-out rows, measuring once per message, refilling only for a new message object,
// the avatar tap, and a table of every kind drawn offscreen at 320 × 568 to build/tests/screenshots/.
#include "ViewControllers/PersonalDetail/JurvanNMActivityTableViewCell.h"
#include "ViewControllers/PersonalDetail/JurvanNMCommentTableViewCell.h"
#include "ViewControllers/PersonalDetail/JurvanNMLikeTableViewCell.h"
#include "ViewControllers/PersonalDetail/JurvanNMOrderTableViewCell.h"
#include "ViewControllers/PersonalDetail/JurvanNMSystemTableViewCell.h"
#include "ViewControllers/PersonalDetail/JurvanNMTVCHeaderView.h"

#include "ViewControllers/ForumDetail/ForumCellsTestSupport.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanNewMessage.h"
#include "Core/Model/JurvanOrder.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "Platform/UI/UiTestSupport.h"
#include "UICommon/Comments/JurvanCommentBriefsView.h"
#include "UICommon/Images/JurvanExtendableImagesView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Voice/AudioPlayView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using Kind = JurvanNewMessageKind;

// The expected texts are Chinese narrow literals, so they are decoded explicitly as UTF-8 before
// being compared with QString values.
QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// Builds a sender whose avatar id ends in the user id. A test can then tell from the loaded
// image's URL whose picture a row shows: user 3301 gives "avatar.80.80.0.3301".
std::shared_ptr<JurvanUser> senderUser(const QString &id, const QString &name, qint32 level)
{
    auto user = std::make_shared<JurvanUser>();
    user->userId = id;
    user->userName = name;
    user->userAvatar = QStringLiteral("avatar.80.80.0.") + id;
    user->level = level;
    return user;
}

// Builds a message with its own level 4 sender, whose id is "3" put before the message id, so
// message 301 comes from user 3301. The type is stored as given and does not pick a cell class;
// the Kind beside the message in a Row does that.
std::shared_ptr<JurvanNewMessage> message(const QString &id, double type, const QString &text)
{
    auto made = std::make_shared<JurvanNewMessage>();
    made->messageId = id;
    made->type = type;
    made->msg = text;
    made->time = 1717200000; // an hour before the fixture's clock
    made->user = senderUser(QStringLiteral("3") + id, utf8("小鱼"), 4);
    return made;
}

// Makes an article with nothing but a title, which is what the rows print in their detail line.
std::shared_ptr<JurvanArticle> article(const QString &title)
{
    auto made = std::make_shared<JurvanArticle>();
    made->title = title;
    return made;
}

// Makes a voice comment. It serves in two places: as a message's own recording (audioMsg) and as
// the older comment that a message answers.
std::shared_ptr<JurvanAudioComment> voice(double seconds, qint32 likes)
{
    auto made = std::make_shared<JurvanAudioComment>();
    made->isAudio = true;
    made->duration = seconds;
    made->commentLikesCount = likes;
    return made;
}

// One message of each kind and shape the centre shows: CJK text of one and several lines, emoticons, voice,
// pictures, orders, coupons, likes and replies.
struct Row
{
    Kind kind;
    std::shared_ptr<JurvanNewMessage> message;
};

// The order of this list is part of its contract. The expected table in
// KindsFillHeaderAndBodyFromTheMessage runs parallel to it, another test takes the order row at
// index 2, and the table test takes the voice row at index 5. Insert new rows only together with
// those places. Each call makes new message objects under the same ids.
QList<Row> everyKindOfRow()
{
    auto system = message(QStringLiteral("101"), 0, utf8("您的文章已被推荐到首页，感谢您对社区的贡献！"));
    system->user = senderUser(QStringLiteral("1"), utf8("系统通知"), 0);
    system->article = article(utf8("春季花展在城南公园开幕"));
    auto coupon = message(QStringLiteral("102"), 0, utf8("您的优惠券已被领取"));
    coupon->user = senderUser(QStringLiteral("1"), utf8("系统通知"), 0);
    coupon->coupon = std::make_shared<JurvanCoupon>();
    coupon->coupon->title = utf8("满一百减二十元券");
    auto order = message(QStringLiteral("103"), 4, utf8("您有一笔新订单"));
    order->order = std::make_shared<JurvanOrder>();
    order->order->title = utf8("手工桂花糕点礼盒");
    // This status is what puts "[买家已确认]" behind the message text in the expected body of a type 4
    // row.
    order->order->status = 1;
    auto like = message(QStringLiteral("104"), 2, QString());
    like->contrib = std::make_shared<JurvanPost>();
    // The spaces at both ends are deliberate. The expected body is 《周末一起去城南…》, so the text has to
    // be trimmed before it is cut to seven characters.
    like->contrib->postText = utf8("  周末一起去城南公园看花展吧 ");
    auto comment = message(QStringLiteral("105"), 3, utf8("拍得真好[微笑][爱心]，下次带上我！"));
    comment->article = article(utf8("春季花展开幕"));
    comment->imageIds =
        QStringList{QStringLiteral("p.200.100.0.1"), QStringLiteral("p.100.300.0.2"), QStringLiteral("p.300.300.0.3")};
    // The text is left null here, so the row has a voice bubble in place of a body and takes its
    // detail line from the article.
    auto audio = message(QStringLiteral("106"), 3, QString());
    audio->audioMsg = voice(12, 3);
    audio->article = article(utf8("城南公园"));
    auto reply = message(QStringLiteral("107"), 3, utf8("同意[大笑]"));
    // Extension type 2 goes with an answered comment and type 1, below, with a post. The expected
    // detail lines differ accordingly: "回复我的评论: " before the first and "评论我的帖子: " before the
    // second.
    reply->extensionType = 2;
    // The answered comment is a recording without text, so the detail line has to show "[语音]" in
    // its place.
    reply->comment = voice(4, 0);
    auto onPost = message(QStringLiteral("108"), 3, utf8("我也想去"));
    onPost->extensionType = 1;
    onPost->contrib = std::make_shared<JurvanPost>();
    onPost->contrib->postText = utf8("周末去哪儿玩");
    return {{Kind::System, system},   {Kind::System, coupon}, {Kind::Order, order},    {Kind::Like, like},
            {Kind::Comment, comment}, {Kind::Comment, audio}, {Kind::Activity, reply}, {Kind::Activity, onPost}};
}

// Asks the class that belongs to the kind for the row height, with the same default inset for all
// of them. The default width of 320 is the width of the table in the last test, so heights taken
// without a width match its rows.
qreal heightOf(Kind kind, const std::shared_ptr<JurvanNewMessage> &shown, qreal width = 320)
{
    const QMarginsF inset = JurvanNewMessagesTableViewCell::defaultContentInset();
    switch (kind) {
    case Kind::System:
        return JurvanNMSystemTableViewCell::heightForMessage(shown, width, inset);
    case Kind::Order:
        return JurvanNMOrderTableViewCell::heightForMessage(shown, width, inset);
    case Kind::Like:
        return JurvanNMLikeTableViewCell::heightForMessage(shown, width, inset);
    case Kind::Comment:
        return JurvanNMCommentTableViewCell::heightForMessage(shown, width, inset);
    case Kind::Activity:
        return JurvanNMActivityTableViewCell::heightForMessage(shown, width, inset);
    }
    // Reached only by a value outside the enumerators, since the cases above all return.
    return 0;
}

// The lowest edge of what the row shows, as laid out in a cell of the given height.
qreal contentBottom(JurvanNewMessagesTableViewCell *cell)
{
    // The frames are set during layout, so a pending layout has to run before they are read.
    cell->layoutIfNeeded();
    qreal bottom = 0;
    // A part that is not shown has an empty frame whose bottom is 0, so a missing header cannot
    // raise the maximum.
    for (pf::View *part : {static_cast<pf::View *>(cell->avatarImageView()),
                           static_cast<pf::View *>(cell->headerView()), static_cast<pf::View *>(cell->briefsView())})
        bottom = std::max(bottom, part->frame().bottom());
    return bottom;
}

// Feeds the table from a list of rows and answers both its data source and its delegate calls. The
// table reads the list through raw pointers to this object, so the object has to outlive the
// table.
class MessageTable : public pf::TableViewDataSource, public pf::TableViewDelegate
{
public:
    QList<Row> rows;

    int tableViewNumberOfRowsInSection(pf::TableView *, int) override { return int(rows.size()); }
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *table, const pf::IndexPath &indexPath) override
    {
        const Row &row = rows.at(indexPath.row());
        // The kind is the reuse identifier. A recycled cell is therefore already of the class its
        // new row needs, and the static_cast below holds because the table is given no other
        // cells.
        const QString identifier = QString::number(int(row.kind));
        auto *cell = static_cast<JurvanNewMessagesTableViewCell *>(table->dequeueReusableCell(identifier));
        if (!cell)
            cell = JurvanNewMessagesTableViewCell::makeCell(row.kind, identifier);
        cell->setBackgroundColor(Qt::white);
        // A recycled cell still holds its former message. The new row's message is a different
        // object, and that is what makes the cell refill.
        cell->setMessage(row.message);
        return cell;
    }
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath) override
    {
        const Row &row = rows.at(indexPath.row());
        // Measured at heightOf's default width of 320, so the table has to be 320 wide for the
        // cells to fit their rows.
        return heightOf(row.kind, row.message);
    }
};

// Keeps the cells in the order their avatars were tapped, so a test can check both how often the
// delegate was called and with which cell.
class AvatarTaps : public JurvanNewMessagesTableViewCellDelegate
{
public:
    QList<JurvanNewMessagesTableViewCell *> cells;
    void messagesCommentTableViewCellDidClickImageView(JurvanNewMessagesTableViewCell *cell) override { cells << cell; }
};

class JurvanNewMessagesTableViewCellTest : public forumtest::ForumCellsTest
{
};

} // namespace

// Checks the three labels against each other: the name at the left and at most half the width, the
// level badge right behind it, the time against the right edge. The cases leave out one part at a
// time to show that the others keep their rule.
TEST_F(JurvanNewMessagesTableViewCellTest, HeaderPlacesNameLevelAndTimeOnOneLine)
{
    // The line is as high as the 15 point name font, rounded up to a whole unit. The time label
    // uses 12 points and is lower than the line.
    const qreal lineHeight = std::ceil(pf::Font::lineHeight(pf::Font::system(15)));
    const struct
    {
        const char *name;
        QString userName;
        bool showsLevel;
        bool hasTime;
    } cases[] = {
        {"short name", utf8("小鱼"), true, true},
        {"name wider than half", utf8("一个名字特别特别特别特别特别长的用户"), true, true},
        {"system notice", utf8("系统通知"), false, true},
        {"no name", QString(), true, true},
        {"no time", utf8("小鱼"), true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        JurvanNMTVCHeaderView header;
        auto shown = message(QStringLiteral("1"), 3, QString());
        // The message is changed before it goes to the header, because the labels are filled in
        // setMessage.
        shown->user->userName = c.userName;
        if (!c.hasTime)
            shown->time.reset();
        header.setMessage(*shown, c.showsLevel);
        // A height of 0 sets no limit, so the answer is the full line height. The next test passes
        // a height of 5 and gets 5 back.
        const QSizeF size = header.sizeThatFits(QSizeF(275, 0));
        EXPECT_EQ(size, QSizeF(275, lineHeight));
        header.setFrame(QRectF(QPointF(0, 0), size));
        header.layoutIfNeeded();

        const QRectF name = header.textLabel()->frame();
        if (c.userName.isEmpty()) {
            EXPECT_EQ(name, QRectF());
        } else {
            EXPECT_EQ(name.topLeft(), QPointF(0, 0));
            EXPECT_EQ(name.height(), lineHeight);
            // Half of 275 is 137.5. The lower bound on the next line makes sure that a name is
            // measured at all, since an empty label would pass this check too.
            EXPECT_LE(name.width(), 137.5);
            EXPECT_GT(name.width(), 20);
        }
        const QRectF level = header.levelLabel()->frame();
        if (c.showsLevel) {
            EXPECT_EQ(header.levelLabel()->text(), utf8("Lv.4"));
            // The badge is placed from the name's frame, 10 to the right and 3 down. Without a
            // name that frame is empty, so the badge lands at (10, 3); behind a name cut at 137.5
            // it starts at 147.5.
            EXPECT_EQ(level.topLeft(), QPointF(name.right() + 10, name.top() + 3));
            EXPECT_GT(level.width(), 0);
        } else {
            // A hidden level leaves an empty frame, not merely an empty text, so it takes no room
            // in the line.
            EXPECT_EQ(level, QRectF());
        }
        const QRectF time = header.detailTextLabel()->frame();
        if (c.hasTime) {
            // The time is aligned by its right and bottom edges, so its width may vary and its
            // smaller font still ends on the bottom of the line.
            EXPECT_EQ(time.right(), 275);
            EXPECT_EQ(time.bottom(), lineHeight);
            EXPECT_EQ(time.height(), std::ceil(pf::Font::lineHeight(pf::Font::system(12))));
        } else {
            EXPECT_EQ(time, QRectF());
        }
    }
    // The badge is cut to half the width; the badge still follows the cut name.
    JurvanNMTVCHeaderView header;
    // The loop only limits the name's width from above. A name this long has to use the whole
    // half: 275 / 2 = 137.5.
    auto longName = message(QStringLiteral("1"), 3, QString());
    longName->user->userName = utf8("一个名字特别特别特别特别特别长的用户");
    header.setMessage(*longName, true);
    header.setFrame(QRectF(0, 0, 275, lineHeight));
    header.layoutIfNeeded();
    EXPECT_EQ(header.textLabel()->frame().width(), 137.5);
}

// Covers the edges of measuring: a message that has nothing to show, a width of 0 and a height
// limit below the line height.
TEST_F(JurvanNewMessagesTableViewCellTest, HeaderMeasuresNothingWithoutNameAndTime)
{
    JurvanNMTVCHeaderView header;
    JurvanNewMessage empty;
    header.setMessage(empty, true);
    // Without a user the level reads as 0, and the badge text is still set. The badge alone gives
    // the header no height, as the next check shows.
    EXPECT_EQ(header.levelLabel()->text(), utf8("Lv.0"));
    EXPECT_EQ(header.sizeThatFits(QSizeF(200, 0)), QSizeF(200, 0));

    auto shown = message(QStringLiteral("1"), 3, QString());
    header.setMessage(*shown, true);
    EXPECT_EQ(header.sizeThatFits(QSizeF(0, 0)).width(), 320); // the screen's width
    // A height above 0 is an upper limit, so the line is clipped to 5 here.
    EXPECT_EQ(header.sizeThatFits(QSizeF(200, 5)), QSizeF(200, 5));
}

// Fills one cell for each sample row and compares all its texts, colours and attachments with a
// table. System rows differ from the others by the name colour and by having no level, and the
// Comment and Activity rows by a name that is not bold.
TEST_F(JurvanNewMessagesTableViewCellTest, KindsFillHeaderAndBodyFromTheMessage)
{
    const QList<Row> rows = everyKindOfRow();
    // One entry for each row of everyKindOfRow, in the same order. Titles inside 《》 and the
    // coupon's title are cut after seven characters with an ellipsis, as in 满一百减二十元…, while titles
    // behind a prefix such as "来自: " are shorter here and stay whole.
    const struct
    {
        bool boldName;
        QColor nameColour;
        QString level;
        QString body;
        QString detail;
        bool voice;
        qsizetype pictures;
    } expected[] = {
        {true, skinColor(SkinPalette::e), QString(), utf8("您的文章已被推荐到首页，感谢您对社区的贡献！"),
         utf8("《春季花展在城南…》"), false, 0},
        {true, skinColor(SkinPalette::e), QString(), utf8("您的优惠券已被领取"), utf8("满一百减二十元…"), false, 0},
        {true, skinColor(SkinPalette::d), utf8("Lv.4"), utf8("您有一笔新订单[买家已确认]"), utf8("《手工桂花糕点礼…》"), false,
         0},
        {true, skinColor(SkinPalette::d), utf8("Lv.4"), utf8("喜欢了你的帖子《周末一起去城南…》"), QString(), false, 0},
        {false, skinColor(SkinPalette::d), utf8("Lv.4"), utf8("拍得真好[微笑][爱心]，下次带上我！"), utf8("来自: 春季花展开幕"),
         false, 3},
        {false, skinColor(SkinPalette::d), utf8("Lv.4"), QString(), utf8("来自: 城南公园"), true, 0},
        {false, skinColor(SkinPalette::d), utf8("Lv.4"), utf8("同意[大笑]"), utf8("回复我的评论: [语音]"), false, 0},
        {false, skinColor(SkinPalette::d), utf8("Lv.4"), utf8("我也想去"), utf8("评论我的帖子: 周末去哪儿玩"), false, 0},
    };
    // Must stop the test when it fails, because the loop indexes expected by the position in rows.
    ASSERT_EQ(rows.size(), qsizetype(std::size(expected)));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows.at(i).message->messageId.toStdString());
        const auto &e = expected[i];
        // makeCell returns a plain pointer that the caller has to free, so the cell is owned here
        // for one turn of the loop.
        std::unique_ptr<JurvanNewMessagesTableViewCell> cell(JurvanNewMessagesTableViewCell::makeCell(rows.at(i).kind));
        EXPECT_EQ(cell->kind(), rows.at(i).kind);
        cell->setMessage(rows.at(i).message);
        EXPECT_EQ(cell->headerView()->textLabel()->font().bold(), e.boldName);
        EXPECT_EQ(cell->headerView()->textLabel()->textColor(), e.nameColour);
        EXPECT_EQ(cell->headerView()->textLabel()->text(), rows.at(i).message->user->userName);
        EXPECT_EQ(cell->headerView()->levelLabel()->text(), e.level);
        EXPECT_FALSE(cell->headerView()->detailTextLabel()->text().isEmpty());
        JurvanCommentBriefsView *briefs = cell->briefsView();
        // The body can sit in one of three places: a plain string or an attributed text in
        // commonText, or the emoji text. get_if gives null for the alternative that is not held,
        // and the emoji text is the last resort. Both pointers look into the cell's own value, so
        // they must not be used after the cell is refilled.
        const auto *plain = std::get_if<QString>(&briefs->commonText());
        const auto *attributed = std::get_if<AttributedText>(&briefs->commonText());
        const QString body = plain ? *plain : attributed ? attributed->string() : briefs->emojiText();
        EXPECT_EQ(body, e.body);
        EXPECT_EQ(briefs->detailTextLabel()->text(), e.detail);
        // The bubble exists only while the row has a voice message, so its mere presence is the
        // thing to compare.
        EXPECT_EQ(briefs->audioPlayView() != nullptr, e.voice);
        EXPECT_EQ(briefs->imagesView()->images().size(), e.pictures);
    }
}

// Type 4 is an order received by the shop and type 5 one the user has placed. Both rows here point
// to the same order object, so a difference in the body can come only from the type.
TEST_F(JurvanNewMessagesTableViewCellTest, OrderRowsOfTheShopShowTheStatusAndBoughtOrdersThePlainText)
{
    auto sold = everyKindOfRow().at(2).message;
    auto bought = message(QStringLiteral("109"), 5, utf8("您的订单已发货"));
    // The shared order has status 1, which shows as "[买家已确认]" in a type 4 row. Its absence from
    // the text below is what the test is about.
    bought->order = sold->order;
    JurvanNMOrderTableViewCell cell;
    cell.setMessage(bought);
    // If the body were not a plain string, get_if would give null. The fallback to an empty string
    // turns that into a failed comparison instead of a null dereference.
    EXPECT_EQ(std::get_if<QString>(&cell.briefsView()->commonText())
                  ? *std::get_if<QString>(&cell.briefsView()->commonText())
                  : QString(),
              utf8("您的订单已发货"));
    EXPECT_EQ(cell.briefsView()->detailTextLabel()->font().pointSizeF(), pf::Font::system(15).pointSizeF());
    EXPECT_EQ(cell.briefsView()->detailTextLabel()->textColor(), skinColor(SkinPalette::d));
}

// Compares the height computed without a cell with the layout of a real cell, for all sample rows
// and two extra ones at two widths. If the two calculations drift apart, rows get clipped or show
// gaps.
TEST_F(JurvanNewMessagesTableViewCellTest, RowHeightsMatchTheLaidOutRows)
{
    QList<Row> rows = everyKindOfRow();
    // A row with neither sender nor time has no header at all, so its body moves up to the top
    // margin.
    auto headless = message(QStringLiteral("110"), 3, utf8("没有名字也没有时间的一条消息"));
    headless->user.reset();
    headless->time.reset();
    rows << Row{Kind::System, headless};
    // Long enough to wrap over several lines, so the height has to come from the text and not from
    // the avatar.
    auto tall =
        message(QStringLiteral("111"), 0,
                utf8("社区将于本周六凌晨两点到四点进行系统维护，届时发帖、评论与私信功能将暂停使用，请大家提前做好安排，"
                  "给您带来的不便敬请谅解。"));
    rows << Row{Kind::System, tall};
    // The body starts at 55 and ends 10 before the right edge, which leaves 255 at a width of 320
    // and 215 at 280. The same text can therefore wrap differently.
    for (const qreal width : {320.0, 280.0}) {
        for (const Row &row : rows) {
            SCOPED_TRACE(row.message->messageId.toStdString() + " at " + std::to_string(int(width)));
            const qreal height = heightOf(row.kind, row.message, width);
            std::unique_ptr<JurvanNewMessagesTableViewCell> cell(JurvanNewMessagesTableViewCell::makeCell(row.kind));
            cell->setMessage(row.message);
            cell->setFrame(QRectF(0, 0, width, height));
            // The lowest part plus the bottom margin of 10 has to give the computed height
            // exactly, without any tolerance.
            EXPECT_EQ(contentBottom(cell.get()) + 10, height);
            EXPECT_EQ(cell->avatarImageView()->frame(), QRectF(10, 10, 35, 35));
            // 10 for the left margin, 35 for the avatar and 10 for the gap make 55.
            EXPECT_EQ(cell->briefsView()->frame().left(), 55);
            EXPECT_LE(cell->briefsView()->frame().right(), width - 10);
            if (row.message == headless) {
                EXPECT_EQ(cell->headerView()->frame(), QRectF());
                EXPECT_EQ(cell->briefsView()->frame().top(), 10);
                // The margins add 10 + 10, and the avatar keeps a short row from going below 55.
                EXPECT_EQ(height, 20 + std::max<qreal>(35, cell->briefsView()->frame().height()));
            } else {
                EXPECT_EQ(cell->briefsView()->frame().top(), cell->headerView()->frame().bottom() + 4);
            }
        }
    }
    EXPECT_GT(heightOf(Kind::System, tall), heightOf(Kind::System, rows.first().message));
}

// The counter is shared by the whole class, so the test works with differences from its starting
// value. The ids 201 and 202 occur in no other test here, so no earlier measurement can answer for
// them.
TEST_F(JurvanNewMessagesTableViewCellTest, EachMessageIsMeasuredOnce)
{
    auto first = message(QStringLiteral("201"), 3, utf8("第一条"));
    auto second = message(QStringLiteral("202"), 3, utf8("第二条"));
    const quint64 before = JurvanNewMessagesTableViewCell::measuredCount();
    const qreal height = heightOf(Kind::Comment, first);
    EXPECT_EQ(heightOf(Kind::Comment, first), height);
    EXPECT_EQ(JurvanNewMessagesTableViewCell::measuredCount(), before + 1);
    heightOf(Kind::Comment, second);
    heightOf(Kind::Activity, first); // another kind measures its own way
    heightOf(Kind::Comment, first, 280);
    // One measurement came from the first call. The second message, the other kind and the other
    // width add one each, which makes four; the repeated call added none.
    EXPECT_EQ(JurvanNewMessagesTableViewCell::measuredCount(), before + 4);
    // Asking again at 320 shows that measuring the same message at 280 has not displaced the
    // earlier result.
    EXPECT_EQ(heightOf(Kind::Comment, first), height);
    EXPECT_EQ(JurvanNewMessagesTableViewCell::measuredCount(), before + 4);

    // Messages without an id share nothing: each is measured as it stands.
    auto shortText = message(QString(), 0, utf8("短"));
    // Sixty wide characters wrap over several lines. Both messages have an empty id, so if results
    // were shared by id the two heights would be equal and the comparison would fail.
    auto longText = message(QString(), 0, QString(60, QChar(0x957F)));
    EXPECT_LT(heightOf(Kind::System, shortText), heightOf(Kind::System, longText));
    // 10 + 35 + 10 = 55, the margins and the avatar.
    EXPECT_EQ(heightOf(Kind::System, nullptr), 55); // an empty row is as high as the avatar
}

// Shows that a cell compares message objects and not their contents or ids. Code that edits a
// message in place has to pass a new object to see the change in the row.
TEST_F(JurvanNewMessagesTableViewCellTest, OnlyANewMessageObjectRefillsTheRow)
{
    JurvanNMCommentTableViewCell cell;
    auto shown = message(QStringLiteral("301"), 3, utf8("第一条"));
    cell.setMessage(shown);
    const QUrl avatar = cell.avatarImageView()->remoteImage().url();
    EXPECT_TRUE(avatar.toString().contains(QStringLiteral("avatar.80.80.0.3301")));
    EXPECT_FALSE(cell.avatarImageView()->image().isNull()); // the placeholder at once

    // Changes the very object the cell holds. The following setMessage gets the same pointer, so
    // the row must stay as it was.
    shown->user = senderUser(QStringLiteral("9"), utf8("改名了"), 9);
    shown->msg = utf8("改过的");
    cell.setMessage(shown);
    EXPECT_EQ(cell.avatarImageView()->remoteImage().url(), avatar);
    EXPECT_EQ(cell.headerView()->textLabel()->text(), utf8("小鱼"));
    EXPECT_EQ(cell.briefsView()->emojiText(), utf8("第一条"));

    // The copy has the same id, 301, but is another object, and that is enough to make the cell
    // take over the changed sender and text.
    auto copy = std::make_shared<JurvanNewMessage>(*shown);
    cell.setMessage(copy);
    EXPECT_EQ(cell.message(), copy);
    EXPECT_TRUE(cell.avatarImageView()->remoteImage().url().toString().contains(QStringLiteral("avatar.80.80.0.9")));
    EXPECT_EQ(cell.headerView()->textLabel()->text(), utf8("改名了"));
    EXPECT_EQ(cell.briefsView()->emojiText(), utf8("改过的"));

    // A null message clears the row, so nothing of the former message remains.
    cell.setMessage(nullptr);
    EXPECT_EQ(cell.headerView()->textLabel()->text(), QString());
    EXPECT_EQ(cell.briefsView()->emojiText(), QString());
}

// A recording takes precedence over the text of its message but leaves the pictures alone. The
// second half reuses the cell for a text message, which has to remove the bubble and the pictures.
TEST_F(JurvanNewMessagesTableViewCellTest, VoiceBubbleCarriesTheMessageAndGivesWayToText)
{
    JurvanNMActivityTableViewCell cell;
    auto spoken = message(QStringLiteral("401"), 3, utf8("不显示"));
    spoken->extensionType = 1;
    spoken->audioMsg = voice(12.5, 7);
    spoken->imageIds = QStringList{QStringLiteral("p.200.100.0.1")};
    cell.setMessage(spoken);
    AudioPlayView *bubble = cell.briefsView()->audioPlayView();
    ASSERT_NE(bubble, nullptr);
    // The bubble is named by the message id, which ties the playing sound to its message.
    EXPECT_EQ(bubble->audioName(), utf8("401"));
    EXPECT_EQ(bubble->duration(), 12.5);
    EXPECT_TRUE(cell.briefsView()->emojiText().isNull());
    EXPECT_EQ(cell.briefsView()->imagesView()->images().size(), 1);

    cell.setMessage(message(QStringLiteral("402"), 3, utf8("文字")));
    // The bubble pointer taken above must not be used from here on, as the cell no longer has that
    // view.
    EXPECT_EQ(cell.briefsView()->audioPlayView(), nullptr);
    EXPECT_EQ(cell.briefsView()->emojiText(), utf8("文字"));
    EXPECT_TRUE(cell.briefsView()->imagesView()->images().isEmpty());
}

TEST_F(JurvanNewMessagesTableViewCellTest, TableShowsEveryKindOfRow)
{
    auto *bar = pageBar();
    bar->setTitle(utf8("消息中心"));
    MessageTable messages;
    messages.rows = everyKindOfRow();
    // 64 for the bar and 504 for the table fill the 568 high screen. The width of 320 is the one
    // MessageTable measures for.
    auto *table = new pf::TableView(QRectF(0, 64, 320, 504), pf::TableView::Style::Plain, root);
    table->setBackgroundColor(skinColor(SkinPalette::l));
    table->setSeparatorColor(skinColor(SkinPalette::k));
    // The separators start where the body texts do, to the right of the avatar.
    table->setSeparatorInset(QMarginsF(55, 0, 0, 0));
    table->setDataSource(&messages);
    table->setDelegate(&messages);
    table->reloadData();
    // Every shown row sits where the heights of the rows above put it, as high as its kind measures.
    const auto checkShownRows = [&] {
        const QList<pf::TableViewCell *> shown = table->visibleCells();
        // Guards the loop below, which would pass without checking anything if no cell were
        // visible.
        EXPECT_GE(shown.size(), 3);
        for (pf::TableViewCell *row : shown) {
            auto *cell = static_cast<JurvanNewMessagesTableViewCell *>(row);
            SCOPED_TRACE(cell->message()->messageId.toStdString());
            qreal top = 0;
            qsizetype index = 0;
            // Finds the row by its message pointer while adding up the heights above it, so top is
            // right when the loop ends. If the message is not found, the index equals the row
            // count and the check after the loop stops before it is used.
            while (index < messages.rows.size() && messages.rows.at(index).message != cell->message())
                top += heightOf(messages.rows.at(index).kind, messages.rows.at(index).message), ++index;
            ASSERT_LT(index, messages.rows.size());
            EXPECT_EQ(cell->kind(), messages.rows.at(index).kind);
            EXPECT_EQ(cell->frame(), QRectF(0, top, 320, heightOf(cell->kind(), cell->message())));
            EXPECT_EQ(cell->avatarImageView()->frame(), QRectF(10, 10, 35, 35));
        }
    };
    // Reads the visible cells anew at each poll, because scrolling changes which cells are shown
    // and which pictures are still on their way.
    const auto avatarsLoaded = [table] {
        for (pf::TableViewCell *cell : table->visibleCells()) {
            if (static_cast<JurvanNewMessagesTableViewCell *>(cell)->avatarImageView()->remoteImage().isLoading())
                return false;
        }
        return true;
    };
    ASSERT_TRUE(waitUntil(avatarsLoaded));
    writeShot(QStringLiteral("message-centre-rows"));
    // "1小时前" follows from the time set in message(), one hour before the fixture's clock.
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(root,
                                                       {"消息中心", "系统通知", "1小时前", "您的文章已被推荐到首页",
                                                        "《春季花展在城南…》", "满一百减二十元…", "小鱼", "Lv.4",
                                                        "您有一笔新订单[买家已确认]", "《手工桂花糕点礼…》",
                                                        "喜欢了你的帖子《周末一起去城南…》", "来自: 春季花展开幕"}));
    checkShownRows();

    AvatarTaps taps;
    auto *second = static_cast<JurvanNewMessagesTableViewCell *>(table->visibleCells().at(1));
    // The delegate is set on this one cell, so a single entry in taps proves that the touch
    // reached the intended row.
    second->setDelegate(&taps);
    pf::ImageView *avatar = second->avatarImageView();
    // The touch point is converted from the avatar to window coordinates, so the tap takes the
    // normal way through the views and does not call the cell directly.
    uitest::Finger(window()).tap(window().convertRectFrom(avatar->bounds(), avatar).center());
    ASSERT_EQ(taps.cells.size(), 1);
    EXPECT_EQ(taps.cells.first(), second);

    // The largest useful offset: the content height less the visible height puts the last row at
    // the bottom edge.
    table->setContentOffset(QPointF(0, table->contentSize().height() - table->bounds().height()));
    ASSERT_TRUE(waitUntil(avatarsLoaded));
    writeShot(QStringLiteral("message-centre-rows-end"));
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(
        root, {"来自: 城南公园", "同意", "回复我的评论: [语音]", "我也想去", "评论我的帖子: 周末去哪儿玩"}));
    checkShownRows();
    // Index 5 is the voice message. The lookup can give null, so it is checked before the bubble
    // is.
    const auto *voiceRow =
        static_cast<JurvanNewMessagesTableViewCell *>(table->cellForRowAtIndexPath(pf::IndexPath(0, 5)));
    ASSERT_NE(voiceRow, nullptr);
    ASSERT_NE(voiceRow->briefsView()->audioPlayView(), nullptr);
    EXPECT_EQ(voiceRow->briefsView()->audioPlayView()->frame().size(), AudioPlayView::fixedSize());
    // The table refers to messages, which lives on this stack, so it is deleted before the local
    // goes away.
    delete table;
}
