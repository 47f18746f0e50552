// The message centre drawn offscreen at 320 × 568 to build/tests/screenshots/: every row kind, then
// the reply bar answering a comment in its text, emoticon and voice states.
#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Core/Model/JurvanNewMessage.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/Controls/SimulatedKeyboard.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Emoticons/JurvanEmoticonSelector.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/PersonalDetail/JurvanNMActivityTableViewCell.h"
#include "ViewControllers/PersonalDetail/JurvanNMCommentTableViewCell.h"
#include "ViewControllers/PersonalDetail/JurvanNMLikeTableViewCell.h"
#include "ViewControllers/PersonalDetail/JurvanNMOrderTableViewCell.h"
#include "ViewControllers/PersonalDetail/JurvanNMSystemTableViewCell.h"
#include "ViewControllers/PersonalDetail/JurvanNewMessagesViewController.h"
#include "ViewControllers/PersonalDetail/MessageReplyBar.h"
#include "ViewControllers/PersonalDetail/MessageReplyFlow.h"
#include "ViewControllers/PersonalDetail/NewMessagesList.h"
#include "ViewControllers/PersonalDetail/NewMessagesTestSupport.h"
#include "support/ScopedNow.h"

#include <QSet>

namespace {

using messagestest::message;
using messagestest::page;

// The id is also the last part of the picture name, so sender 2002 asks for
// "portal.200.200.0.2002".
QJsonObject sender(int id, const QString &name, int level)
{
    return {{"userId", id}, {"name", name}, {"avatar", QStringLiteral("portal.200.200.0.%1").arg(id)}, {"level", level}};
}

// One message of each kind, as the server sends them: CJK, emoticons, voice, pictures.
QJsonArray everyKind()
{
    // The article is shared by the system, comment and activity messages. Its long title and the
    // post's give the rows something to shorten.
    const QJsonObject article{{"id", 3001}, {"name", QStringLiteral("云溪大桥完成年度检修 周末恢复双向通行")}};
    const QJsonObject post{{"id", 5004}, {"title", QStringLiteral("周末一起去城南公园看花展吧")},
                           {"text", QStringLiteral("周末一起去城南公园看花展吧")}};
    // The order matters, because the tests address rows by position: row 2 is the comment "c1"
    // that gets answered, and row 7 is the last order, "o2". A message added or moved here changes
    // those indexes, and the count of eight that open() waits for.
    return {
        message("s1", 0, {{"user", sender(1, QStringLiteral("系统通知"), 0)}, {"article", article},
                          {"msg", QStringLiteral("您的文章已被推荐到首页，感谢您对社区的贡献！")}}),
        message("l1", 2, {{"user", sender(2002, QStringLiteral("小鱼爱吃面"), 3)}, {"contrib", post}, {"msg", ""}}),
        message("c1", 3, {{"user", sender(2003, QStringLiteral("老街茶客"), 5)}, {"article", article},
                          {"msg", QStringLiteral("拍得真好[微笑][爱心]，下次带上我！")},
                          {"images", "portal.640.480.0.1;portal.480.640.0.2;portal.640.480.0.4"}}),
        message("c2", 3, {{"user", sender(2005, QStringLiteral("绿萝妈妈"), 2)}, {"article", article}, {"msg", ""},
                          {"audio", QJsonObject{{"id", 7010}, {"type", 1}, {"seconds", 120}, {"likes", 3}}}}),
        message("a1", 3, {{"user", sender(2006, QStringLiteral("青禾"), 4)},
                          {"comment", QJsonObject{{"id", 7003}, {"text", QStringLiteral("希望能尽快落实。")}}},
                          {"article", article}, {"msg", QStringLiteral("同意[大笑]")}}),
        message("o1", 4, {{"user", sender(2004, QStringLiteral("南山骑行者"), 1)},
                          {"order", QJsonObject{{"id", 5101}, {"name", QStringLiteral("手工桂花糕点礼盒")}, {"status", 1}}},
                          {"msg", QStringLiteral("您有一笔新订单")}}),
        message("f1", 1, {{"user", sender(2002, QStringLiteral("小鱼爱吃面"), 3)}}),
        message("o2", 5, {{"user", sender(2003, QStringLiteral("老街茶客"), 5)},
                          {"order", QJsonObject{{"id", 5102}, {"name", QStringLiteral("老街手工米粉")}, {"status", 2}}},
                          {"msg", QStringLiteral("卖家已发货")}}),
    };
}

class JurvanNewMessagesScreenshotTest : public articletest::ArticleScreenTest
{
protected:
    // The server is set up with one page holding all the messages, for the "all" type and an empty
    // start. The image host is set in the body because it is read from the server, which has to
    // exist first.
    JurvanNewMessagesScreenshotTest()
        : scripted({{JurvanSDLibraryMessagesTypeAll, "", page(everyKind(), "-1")}}),
          now(QDateTime::fromSecsSinceEpoch(1717203600))
    {
        // The pictures and avatars come from the scripted copy of the portal.
        WelmAppHostInfo::info().setImageHost(scripted.server->host());
    }

    // Shows the message centre inside a navigation controller and returns it once the list is
    // loaded. The checks are EXPECT and not ASSERT because a fatal assertion can only be used in a
    // function returning void.
    JurvanNewMessagesViewController *open()
    {
        auto *centre = new JurvanNewMessagesViewController;
        centre->setTitle(QStringLiteral("消息通知"));
        showRoot(new JurvanNavigationController(centre));
        // The count alone could be reached while the list is still marked as loading, so both
        // conditions are awaited before the pictures.
        EXPECT_TRUE(waitUntil([centre] { return centre->list()->count() == 8 && !centre->list()->isLoading(); }));
        EXPECT_TRUE(uitest::waitForRest(&window())) << "the avatars and pictures";
        return centre;
    }
    MessageReplyBar *bar(JurvanNewMessagesViewController *centre) { return centre->reply()->bar(); }

    // Declared before the other members and so built first and destroyed last: the server outlives
    // the fixed time and the animation setting.
    messagestest::MessagesServer scripted;
    ScopedNow now;
    uitest::ImmediateAnimations immediate;
};

TEST_F(JurvanNewMessagesScreenshotTest, EveryRowKind)
{
    JurvanNewMessagesViewController *centre = open();
    writeShot(QStringLiteral("message-centre"));
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(
        centre->view(), {QStringLiteral("消息通知"), QStringLiteral("全部"), QStringLiteral("收到的评论"),
                         QStringLiteral("系统通知"), QStringLiteral("小鱼爱吃面"), QStringLiteral("老街茶客")}));

    // Only visible rows have cells to inspect, so the kinds are gathered in two rounds, one at the
    // top of the list and one at its end.
    QSet<QString> kinds;
    for (pf::TableViewCell *cell : centre->tableView()->visibleCells()) {
        // The table hands out base class pointers. The meta object gives the name of the actual
        // class, which is what tells the kinds apart.
        kinds.insert(QString::fromLatin1(cell->metaObject()->className()));
        EXPECT_EQ(cell->backgroundColor(), QColor(Qt::white));
    }
    EXPECT_TRUE(kinds.contains("JurvanNMSystemTableViewCell"));
    EXPECT_TRUE(kinds.contains("JurvanNMLikeTableViewCell"));
    EXPECT_TRUE(kinds.contains("JurvanNMCommentTableViewCell"));
    // Each row as high as its kind's class operation says.
    for (pf::TableViewCell *cell : centre->tableView()->visibleCells()) {
        const pf::IndexPath at = centre->tableView()->indexPathForCell(cell);
        EXPECT_EQ(cell->frame().height(), centre->tableViewHeightForRowAtIndexPath(centre->tableView(), at));
    }

    // Row 7 is the last of the eight. The jump is made without animation, and the pictures of the
    // newly shown rows are waited for before the shot.
    centre->tableView()->scrollToRowAtIndexPath(pf::IndexPath(0, 7), pf::TableView::ScrollPosition::Bottom, false);
    EXPECT_TRUE(uitest::waitForRest(&window()));
    writeShot(QStringLiteral("message-centre-end"));
    // Emptied so that the next checks speak only for the rows visible at the end.
    kinds.clear();
    for (pf::TableViewCell *cell : centre->tableView()->visibleCells())
        kinds.insert(QString::fromLatin1(cell->metaObject()->className()));
    EXPECT_TRUE(kinds.contains("JurvanNMActivityTableViewCell"));
    EXPECT_TRUE(kinds.contains("JurvanNMOrderTableViewCell"));
    // The name is that of the exact class, so this holds only if a row uses the plain table cell
    // itself and not a subclass.
    EXPECT_TRUE(kinds.contains("pf::TableViewCell")) << "the follow row";
    // The order titles follow the seven-unit limit: "手工桂花糕点礼盒" has eight characters and is cut,
    // "老街手工米粉" has six and stays whole.
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(centre->view(), {QStringLiteral("《手工桂花糕点礼…》"), QStringLiteral("《老街手工米粉》")}));
}

// Walks one reply through the bar's states in sequence: keyboard, emoticons, voice. Each step
// starts from the state the previous one left, so the order of the blocks cannot be changed.
TEST_F(JurvanNewMessagesScreenshotTest, TheReplyBarInEachState)
{
    JurvanNewMessagesViewController *centre = open();
    // Selects the comment "c1" by calling the delegate method directly, which brings up the action
    // sheet.
    centre->tableViewDidSelectRowAtIndexPath(centre->tableView(), pf::IndexPath(0, 2));
    uitest::settle();
    const auto sheets = pf::Window::keyWindow()->findChildren<pf::ActionSheet *>();
    ASSERT_FALSE(sheets.isEmpty());
    writeShot(QStringLiteral("message-centre-sheet"));
    EXPECT_TRUE(uitest::showsTexts(&window(), {QStringLiteral("回复"), QStringLiteral("查看评论"),
                                               QStringLiteral("查看原文"), QStringLiteral("取消")}));
    // Dismissing with the first of the other buttons has to start the reply, since the bar is then
    // expected to reach its keyboard state.
    sheets.last()->dismissWithClickedButtonIndex(sheets.last()->firstOtherButtonIndex(), false);
    ASSERT_TRUE(waitUntil([&] { return bar(centre)->state() == MessageReplyBar::State::TextKeyboard; }));
    bar(centre)->textView()->setText(QStringLiteral("谢谢你的评论，周末见[微笑]"));
    uitest::settle();
    writeShot(QStringLiteral("message-centre-reply-text"));
    EXPECT_TRUE(uitest::showsTexts(centre->view(), {QStringLiteral("谢谢你的评论"), MessageReplyBar::SendTitle}));
    // The keyboard's frame is not in the page's coordinates, so its top is converted before it is
    // compared with the text view's bottom edge.
    const qreal keyboardTop = centre->view()->convertPointFrom(pf::SimulatedKeyboard::shared().frame().topLeft(), nullptr).y();
    EXPECT_EQ(bar(centre)->textView()->frame().bottom(), keyboardTop);
    // The answered row stays in view above the bar.
    pf::TableViewCell *answered = centre->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, 2));
    ASSERT_TRUE(answered);
    const QRectF shown = centre->view()->convertRectFrom(answered->bounds(), answered);
    // Half a unit of tolerance allows for fractional positions after the list has moved.
    EXPECT_LE(shown.bottom(), bar(centre)->textView()->frame().top() + 0.5);
    EXPECT_GE(shown.top(), centre->tableView()->frame().top());

    bar(centre)->emoticonButtonTapped();
    // The state alone is not enough: the keyboard must also be gone and the text view must sit on
    // the selector, or the shot could catch the bar halfway.
    ASSERT_TRUE(waitUntil([&] {
        return bar(centre)->state() == MessageReplyBar::State::TextEmoticons && !pf::SimulatedKeyboard::shared().isVisible() &&
               bar(centre)->textView()->frame().bottom() == bar(centre)->emoticonSelector()->frame().top();
    }));
    uitest::settle();
    writeShot(QStringLiteral("message-centre-reply-emoticons"));
    EXPECT_EQ(bar(centre)->emoticonSelector()->frame().bottom(), centre->view()->bounds().height());

    bar(centre)->toggleButtonTapped();
    // In the voice state nothing lies below the input line, so the wait ends only when it has
    // reached the bottom of the page.
    ASSERT_TRUE(waitUntil([&] {
        return bar(centre)->state() == MessageReplyBar::State::Voice &&
               bar(centre)->textView()->frame().bottom() == centre->view()->bounds().height();
    }));
    uitest::settle();
    writeShot(QStringLiteral("message-centre-reply-voice"));
    // The prompt for recording is shown and the send title is gone, although text was typed
    // earlier.
    EXPECT_TRUE(uitest::showsTexts(centre->view(), {QStringLiteral("按住开始录音")}));
    EXPECT_FALSE(uitest::showsTexts(centre->view(), {MessageReplyBar::SendTitle}));
    // Changing the kind of input must not lose the message being answered: the target is still the
    // comment from row 2.
    EXPECT_EQ(centre->reply()->targetMessage()->messageId, QStringLiteral("c1"));
}

} // namespace
