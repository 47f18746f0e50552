// The texts the message-centre rows compose from a message: titles cut in UTF-16 units without splitting a
// character, the quoted lines of each kind, the order and like texts with their colours, and messages of
// unknown types or with missing parts.
#include "ViewControllers/PersonalDetail/JurvanNewMessageTexts.h"

#include "Core/Config/MainBundle.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanNewMessage.h"
#include "Core/Model/JurvanOrder.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "support/ResourceFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The ingredients of one test message. The cases fill it with designated initialisers, which C++20
// accepts only in declaration order, so moving a field breaks the cases that name it.
struct MessageParts
{
    // Left unset, the message has no type at all, which is a different case from type 0.
    std::optional<double> type;
    qint64 extensionType = 0;
    QString msg;
    QString articleTitle;
    QString postText;
    QString couponTitle;
    QString orderTitle;
    QString commentText;
    bool commentIsAudio = false;
    // These flags create a part whose text is empty. A non-empty text already creates its part, so
    // a flag is needed only to tell "present but untitled" from "absent": {.type = 4, .hasOrder =
    // true} has an order without a title, {.type = 4} has none.
    bool hasArticle = false;
    bool hasPost = false;
    bool hasCoupon = false;
    bool hasOrder = false;
    bool hasComment = false;
};

// Builds the message from the parts. A related object stays null unless its flag or its text asks
// for it, so the cases can reach the null branches of the text functions.
JurvanNewMessage messageOf(const MessageParts &parts)
{
    JurvanNewMessage message;
    message.messageId = QStringLiteral("m1");
    message.type = parts.type;
    message.extensionType = parts.extensionType;
    message.msg = parts.msg;
    if (parts.hasArticle || !parts.articleTitle.isEmpty()) {
        message.article = std::make_shared<JurvanArticle>();
        message.article->title = parts.articleTitle;
    }
    if (parts.hasPost || !parts.postText.isEmpty()) {
        message.contrib = std::make_shared<JurvanPost>();
        message.contrib->postText = parts.postText;
    }
    if (parts.hasCoupon || !parts.couponTitle.isEmpty()) {
        message.coupon = std::make_shared<JurvanCoupon>();
        message.coupon->title = parts.couponTitle;
    }
    if (parts.hasOrder || !parts.orderTitle.isEmpty()) {
        message.order = std::make_shared<JurvanOrder>();
        message.order->title = parts.orderTitle;
    }
    // A voice comment needs no text, so the audio mark alone is enough to create the comment.
    if (parts.hasComment || !parts.commentText.isEmpty() || parts.commentIsAudio) {
        message.comment = std::make_shared<JurvanAudioComment>();
        message.comment->commentText = parts.commentText;
        message.comment->isAudio = parts.commentIsAudio;
    }
    return message;
}

using TextOf = std::function<QString(const JurvanNewMessage &)>;

// One row of the table test: the function to call, the message to give it and the text it should
// return. The name appears only in failure output.
struct TextCase
{
    const char *name;
    MessageParts parts;
    TextOf text;
    // QString compares null and empty as equal, so an expected QString() accepts either.
    QString expected;
};

const TextOf systemTitle = JurvanNewMessageTexts::formatedSystemTitle;
const TextOf orderTitle = JurvanNewMessageTexts::formatedOrderTitle;
const TextOf likeTitle = JurvanNewMessageTexts::formatedLikeTitle;
const TextOf commentDetail = JurvanNewMessageTexts::commentDetailText;
const TextOf activityDetail = JurvanNewMessageTexts::activityDetailText;
// The attributed functions return text with colours. Taking string() drops the colours, so these
// fit the same table as the plain ones, and the colours are checked in a test of their own.
const TextOf likeText = [](const JurvanNewMessage &m) { return JurvanNewMessageTexts::attributedLikeText(m).string(); };
const TextOf orderText = [](const JurvanNewMessage &m) {
    return JurvanNewMessageTexts::attributedOrderText(m).string();
};

// Reads the literal as UTF-8, which covers both the Chinese text and the byte escapes used for the
// emoji and the accent.
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// The shipped skins, so that the colours of the texts can be told apart.
class JurvanNewMessageTextsColourTest : public ::testing::Test
{
protected:
    // The current folder is saved in the initialiser list, before the body replaces it, so that
    // the destructor can put it back.
    JurvanNewMessageTextsColourTest() : m_previousResources(MainBundle::resourceFolder())
    {
        MainBundle::setResourceFolder(testsupport::resourcesFolder());
        JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
    }
    // The resource folder and the theme are shared by the whole process, so both are reset here.
    // Otherwise later tests would run with the blue skin.
    ~JurvanNewMessageTextsColourTest() override
    {
        // The theme goes back first, while the shipped resources are still the current folder.
        JurvanSDSkinManager::sharedInstance().setTheme(JurvanSDSkinManager::FallbackTheme);
        MainBundle::setResourceFolder(m_previousResources);
    }

private:
    QString m_previousResources;
};

} // namespace

TEST(JurvanNewMessageTextsTest, TitlesAreCutAfterSevenUnitsWithoutSplittingACharacter)
{
    const QString emoji = u("\xF0\x9F\x98\x80"); // two UTF-16 units
    const QString combined = u("e\xCC\x81"); // a letter and its combining accent
    // The limit is seven UTF-16 units, with the ellipsis added on top. Seven characters pass
    // unchanged and eight become seven plus "…". Five characters and an emoji fill exactly seven
    // units, so the emoji is kept and only the tail goes. Six characters and an accented letter
    // reach eight: a cut at seven would part the letter from its accent, so both are dropped and
    // six remain.
    const struct
    {
        QString title;
        QString expected;
    } cases[] = {
        {QString(), QString()},
        {u("七个字的标题呀"), u("七个字的标题呀")},
        {u("八个字的标题呀呀"), u("八个字的标题呀…")},
        {u("一个非常非常长的商品名称"), u("一个非常非常长…")},
        {u("六个字标题呀") + emoji, u("六个字标题呀…")}, // the 7th and 8th units are one character
        {u("标题有五字") + emoji + u("尾"), u("标题有五字") + emoji + u("…")},
        {u("六个字标题呀") + combined + u("尾"), u("六个字标题呀…")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        EXPECT_EQ(JurvanNewMessageTexts::shortenedTitle(c.title), c.expected);
    }
}

TEST(JurvanNewMessageTextsTest, EachKindComposesItsLinesFromTheMessage)
{
    // Several cases fix which part wins. A system title takes the coupon before the article, even
    // when the coupon is untitled, and a like takes the post before the article. Like titles lose
    // surrounding white space before the cut, and an empty title loses its 《》 marks too. For
    // activities, extension type 1 quotes the post, 2 and 3 quote the comment, and 0 gives
    // nothing. Types 7, 9, -1 and a missing type still compose a text from the parts present.
    const TextCase cases[] = {
        {"system about an article", {.type = 0, .articleTitle = u("春季花展开幕")}, systemTitle, u("《春季花展开幕》")},
        {"system about a long article",
         {.type = 0, .articleTitle = u("春季花展在城南公园开幕")},
         systemTitle,
         u("《春季花展在城南…》")},
        {"system about a coupon has no marks",
         {.type = 0, .articleTitle = u("文章"), .couponTitle = u("满一百减二十元券")},
         systemTitle,
         u("满一百减二十元…")},
        {"system about a coupon without title",
         {.type = 0, .articleTitle = u("文章"), .hasCoupon = true},
         systemTitle,
         QString()},
        {"system about nothing", {.type = 0, .msg = u("欢迎")}, systemTitle, QString()},
        {"system about an untitled article", {.type = 0, .hasArticle = true}, systemTitle, QString()},
        {"order title of seven", {.type = 5, .orderTitle = u("手工桂花糕点心")}, orderTitle, u("《手工桂花糕点心》")},
        {"order title of eight",
         {.type = 5, .orderTitle = u("手工桂花糕点礼盒")},
         orderTitle,
         u("《手工桂花糕点礼…》")},
        {"order without title", {.type = 4, .hasOrder = true}, orderTitle, QString()},
        {"order missing", {.type = 4}, orderTitle, QString()},
        {"like on a post",
         {.type = 2, .articleTitle = u("文章标题"), .postText = u("  周末去哪儿玩\n")},
         likeText,
         u("喜欢了你的帖子《周末去哪儿玩》")},
        {"like on a long post",
         {.type = 2, .postText = u(" 周末一起去城南公园看花展吧 ")},
         likeText,
         u("喜欢了你的帖子《周末一起去城南…》")},
        {"like on an article",
         {.type = 2, .articleTitle = u("  城南公园\t")},
         likeText,
         u("喜欢了你的文章《城南公园》")},
        {"like on nothing", {.type = 2}, likeText, u("喜欢了你的文章")},
        {"like title of blank post text", {.type = 2, .postText = u(" \n ")}, likeTitle, QString()},
        {"comment from an article",
         {.type = 3, .articleTitle = u("春季花展开幕")},
         commentDetail,
         u("来自: 春季花展开幕")},
        {"comment without article", {.type = 3}, commentDetail, u("来自: ")},
        {"comment on my post",
         {.type = 3, .extensionType = 1, .postText = u("周末去哪儿玩")},
         activityDetail,
         u("评论我的帖子: 周末去哪儿玩")},
        {"comment on my post without text",
         {.type = 3, .extensionType = 1, .hasPost = true},
         activityDetail,
         u("评论我的帖子: ")},
        {"reply to my comment",
         {.type = 3, .extensionType = 2, .commentText = u("说得好")},
         activityDetail,
         u("回复我的评论: 说得好")},
        {"reply to my voice comment",
         {.type = 3, .extensionType = 3, .commentText = u("不显示"), .commentIsAudio = true},
         activityDetail,
         u("回复我的评论: [语音]")},
        {"reply to a missing comment", {.type = 3, .extensionType = 2}, activityDetail, u("回复我的评论: ")},
        {"activity of a plain comment",
         {.type = 3, .extensionType = 0, .commentText = u("说得好")},
         activityDetail,
         QString()},
        {"unknown type about an article",
         {.type = 7, .articleTitle = u("春季花展开幕")},
         systemTitle,
         u("《春季花展开幕》")},
        {"missing type with an order", {.orderTitle = u("桂花糕")}, orderTitle, u("《桂花糕》")},
        {"negative type liked", {.type = -1, .postText = u("帖子")}, likeText, u("喜欢了你的帖子《帖子》")},
        {"unknown type as an order",
         {.type = 9, .msg = u("新订单"), .orderTitle = u("桂花糕")},
         orderText,
         u("新订单[未确认]")},
        {"order text without order", {.type = 4, .msg = u("新订单")}, orderText, u("新订单")},
        {"order text without text", {.type = 4, .hasOrder = true}, orderText, u("[未确认]")},
    };
    for (const TextCase &c : cases) {
        // All cases share one expectation, so the trace is what tells which of them failed.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text(messageOf(c.parts)), c.expected);
    }
}

TEST_F(JurvanNewMessageTextsColourTest, OrderAndLikeTextsColourTheirParts)
{
    JurvanNewMessage order = messageOf({.type = 4, .msg = u("新订单"), .orderTitle = u("桂花糕")});
    // Status 1 turns the bracketed part into "[买家已确认]". The order cases in the table leave the
    // status untouched and get "[未确认]".
    order.order->status = 1;
    const AttributedText composed = JurvanNewMessageTexts::attributedOrderText(order);
    EXPECT_EQ(composed.string(), u("新订单[买家已确认]"));
    EXPECT_EQ(composed.attributeAt(AttributedText::ForegroundColorAttribute, 0).value<QColor>(),
              skinColor(SkinPalette::a));
    // "新订单" takes units 0 to 2, so index 3 is the opening bracket of the status. The status colour
    // only has to be valid and differ from the message's colour.
    const QColor statusColour = composed.attributeAt(AttributedText::ForegroundColorAttribute, 3).value<QColor>();
    EXPECT_TRUE(statusColour.isValid());
    EXPECT_NE(statusColour, skinColor(SkinPalette::a));

    const AttributedText like =
        JurvanNewMessageTexts::attributedLikeText(messageOf({.type = 2, .postText = u("周末去哪儿玩")}));
    EXPECT_EQ(like.attributeAt(AttributedText::ForegroundColorAttribute, 0).value<QColor>(), skinColor(SkinPalette::a));
    // "喜欢了你的帖子" takes units 0 to 6, which makes index 7 the opening 《 of the title.
    EXPECT_EQ(like.attributeAt(AttributedText::ForegroundColorAttribute, 7).value<QColor>(), skinColor(SkinPalette::d));
    // If the skin gave both palette entries the same colour, the two checks above could not tell
    // the parts apart.
    EXPECT_NE(skinColor(SkinPalette::a), skinColor(SkinPalette::d));
}

// Starts from a message with neither sender nor time and fills it in step by step. The level text
// falls back to "Lv.0" both without a sender and with a sender who has no level, while a missing
// name or time gives an empty text.
TEST(JurvanNewMessageTextsTest, HeaderTextsStandInForAMissingSenderOrTime)
{
    JurvanNewMessage message;
    EXPECT_EQ(JurvanNewMessageTexts::userName(message), QString());
    EXPECT_EQ(JurvanNewMessageTexts::levelText(message), u("Lv.0"));
    EXPECT_EQ(JurvanNewMessageTexts::timeText(message), QString());

    message.user = std::make_shared<JurvanUser>();
    message.user->userName = u("小鱼");
    EXPECT_EQ(JurvanNewMessageTexts::levelText(message), u("Lv.0")); // a sender without a level
    message.user->level = 12;
    message.time = 1717200000;
    EXPECT_EQ(JurvanNewMessageTexts::userName(message), u("小鱼"));
    EXPECT_EQ(JurvanNewMessageTexts::levelText(message), u("Lv.12"));
    // Only presence is checked, so the test does not depend on how the time is worded.
    EXPECT_FALSE(JurvanNewMessageTexts::timeText(message).isEmpty());
}
