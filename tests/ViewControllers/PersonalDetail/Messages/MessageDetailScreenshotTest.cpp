// The message page drawn offscreen at 320 × 568 to build/tests/screenshots/: a comment with
// voice, one with pictures, one with text only, and the reply bar open on it.
#include "ViewControllers/PersonalDetail/Messages/MessageDetailViewController.h"

#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Input/JurvanReplyTextView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Voice/AudioPlayView.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/PersonalDetail/CheckCommentImageCell.h"
#include "ViewControllers/PersonalDetail/CheckCommentVoiceCell.h"
#include "support/ScopedNow.h"

namespace {

// A fixed present, so that the age shown on the page is the same on each run.
constexpr qint64 kNow = 1717203600;

// An empty text is allowed and is used for the voice message; the caller then adds the clip or
// pictures.
std::shared_ptr<JurvanNewMessage> comment(const QString &text)
{
    auto message = std::make_shared<JurvanNewMessage>();
    message->messageId = QStringLiteral("7701");
    message->msg = text;
    // 44 minutes are 2640 seconds before the fixed present, which the page shows as 44分钟前.
    message->time = double(kNow - 44 * 60);
    message->user = std::make_shared<JurvanUser>();
    message->user->userName = QStringLiteral("老街茶客");
    message->user->level = 5;
    message->user->userAvatar = QStringLiteral("portal.200.200.0.2003");
    message->article = std::make_shared<JurvanArticle>();
    message->article->articleId = QStringLiteral("3001");
    return message;
}

class MessageDetailScreenshotTest : public articletest::ArticleScreenTest
{
protected:
    MessageDetailScreenshotTest() : now(QDateTime::fromSecsSinceEpoch(kNow)) {}
    // The page is null when none was opened. Giving up the focus puts the keyboard away before the
    // next test.
    ~MessageDetailScreenshotTest() override
    {
        if (detail && detail->textView()->isFirstResponder())
            detail->textView()->resignFirstResponder();
        uitest::settle();
    }

    // Can be called several times in a test: each call shows a new page as root, and detail then
    // points to that one. The message is set before the page is shown, and the wait lets the
    // pictures load before a screenshot is written.
    void open(const std::shared_ptr<JurvanNewMessage> &message)
    {
        detail = new MessageDetailViewController;
        detail->setMessage(message);
        showRoot(new JurvanNavigationController(detail));
        EXPECT_TRUE(uitest::waitForRest(&window())) << "the avatar and pictures";
    }
    pf::TableViewCell *row() const
    {
        const QList<pf::TableViewCell *> cells = detail->tableView()->visibleCells();
        // The page should show exactly one comment row. Any other count gives null, which the
        // callers' assertions catch.
        return cells.size() == 1 ? cells.first() : nullptr;
    }
    void expectThePage()
    {
        EXPECT_TRUE(uitest::showsTexts(detail->view(), {QStringLiteral("查看评论"), QStringLiteral("老街茶客"),
                                                        QStringLiteral("Lv.5"), QStringLiteral("44分钟前"),
                                                        QStringLiteral("回复"), QStringLiteral("查看原文")}));
        EXPECT_EQ(detail->view()->backgroundColor(), skinColor(SkinPalette::l));
        // The toolbar is 44 high and sits on the bottom edge of the 568-high page, so its top is
        // at 524.
        EXPECT_EQ(detail->toolbar()->frame(), QRectF(0, 568 - 44, 320, 44));
    }

    ScopedNow now;
    uitest::ImmediateAnimations immediate;
    QPointer<MessageDetailViewController> detail;
};

} // namespace

TEST_F(MessageDetailScreenshotTest, VoicePicturesAndText)
{
    auto voice = comment(QString());
    // The clip is what makes the page use a voice cell; the text stays empty.
    voice->audioMsg = std::make_shared<JurvanAudioComment>();
    voice->audioMsg->commentId = QStringLiteral("7010");
    voice->audioMsg->duration = 12;
    open(voice);
    writeShot(QStringLiteral("message-detail-voice"));
    expectThePage();
    auto *voiceCell = qobject_cast<CheckCommentVoiceCell *>(row());
    ASSERT_TRUE(voiceCell);
    EXPECT_EQ(voiceCell->frame().height(), 75);
    EXPECT_TRUE(uitest::showsTexts(voiceCell, {QStringLiteral("12\"")})) << "the bubble's length";

    auto pictures = comment(QStringLiteral("拍得真好[微笑]，下次带上我！"));
    pictures->imageIds = QStringList{QStringLiteral("portal.640.480.0.1"), QStringLiteral("portal.480.640.0.2")};
    open(pictures);
    writeShot(QStringLiteral("message-detail-pictures"));
    expectThePage();
    auto *imageCell = qobject_cast<CheckCommentImageCell *>(row());
    ASSERT_TRUE(imageCell);
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(imageCell, {QStringLiteral("拍得真好")}));
    EXPECT_FALSE(uitest::showsTexts<RLBAttributedLabel>(imageCell, {QStringLiteral("[微笑]")})) << "drawn as its picture";
    const QList<pf::ImageView *> images = imageCell->imageCommentContentView()->imageViews();
    ASSERT_EQ(images.size(), 2);
    // Pictures are scaled to a width of 250 by the sizes in their ids, with the height rounded up.
    // 640 × 480 gives 187.5, so 188; 480 × 640 gives 333.3, so 334. The second starts at 193, a
    // gap of 5 below the first.
    EXPECT_EQ(images.at(0)->frame().size(), QSizeF(250, 188));
    EXPECT_EQ(images.at(1)->frame(), QRectF(0, 193, 250, 334));
    EXPECT_TRUE(waitUntil([&] { return !images.at(0)->image().isNull(); })) << "the first picture came";

    const QString longText = QStringLiteral("周末一起去城南公园看花展吧，听说今年的郁金香开得特别好，还有夜场灯光秀，"
                                            "记得带上相机，我们在南门集合。");
    open(comment(longText));
    writeShot(QStringLiteral("message-detail-text"));
    expectThePage();
    pf::TableViewCell *textCell = row();
    ASSERT_TRUE(textCell);
    // The exact class name is compared because a cast would accept a subclass of CheckCommentCell
    // too.
    EXPECT_EQ(QString::fromLatin1(textCell->metaObject()->className()), QStringLiteral("CheckCommentCell"));
    // The row is as high as its wrapped text plus a fixed 45.
    EXPECT_EQ(textCell->frame().height(), CheckCommentCell::textHeight(longText) + 45);
    EXPECT_GT(CheckCommentCell::textHeight(longText), 40) << "the text wraps";
}

TEST_F(MessageDetailScreenshotTest, TheReplyBar)
{
    open(comment(QStringLiteral("拍得真好，下次带上我！")));
    // Calls the toolbar's handler directly, as a tap on the reply button would.
    detail->toolbarDidClickReplyButton(detail->toolbar());
    uitest::settle();
    detail->textView()->setText(QStringLiteral("好呀，周末见"));
    uitest::settle();
    writeShot(QStringLiteral("message-detail-reply"));
    EXPECT_TRUE(uitest::showsTexts(detail->view(), {QStringLiteral("好呀，周末见"), JurvanReplyTextView::SendTitle}));
    // While the reply is open the toolbar lies just below the page, its top on the bottom edge at
    // 568.
    EXPECT_EQ(detail->toolbar()->frame().top(), 568);
    EXPECT_LT(detail->textView()->frame().bottom(), 568) << "on the keyboard";
}
