// The comment thread cells: picture heights read from the ids, row heights from the message
// alone, the header line giving way when it is too narrow, the strip under the text and a reused
// strip starting empty.
#include "ViewControllers/PersonalDetail/CheckCommentCell.h"
#include "ViewControllers/PersonalDetail/CheckCommentImageCell.h"
#include "ViewControllers/PersonalDetail/CheckCommentImageView.h"
#include "ViewControllers/PersonalDetail/CheckCommentVoiceCell.h"
#include "ViewControllers/PersonalDetail/UIheaderView.h"

#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanNewMessage.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Emoji/RLBEmojiLabel.h"
#include "UICommon/Labels/JurvanTagLabel.h"
#include "UICommon/Voice/AudioPlayView.h"

#include <gtest/gtest.h>

namespace {

JurvanNewMessage messageWith(const QString &text, const QStringList &imageIds = {})
{
    JurvanNewMessage message;
    message.messageId = QStringLiteral("7701");
    message.msg = text;
    message.user = std::make_shared<JurvanUser>();
    message.user->userName = QStringLiteral("溪畔阿明");
    message.user->level = 3;
    if (!imageIds.isEmpty())
        message.imageIds = imageIds;
    return message;
}

// Lays a cell out at the width of the screen and the height its class gives.
template <typename Cell>
void layOut(Cell &cell, const JurvanNewMessage &message)
{
    cell.setMessage(message);
    cell.setFrame(QRectF(0, 0, 320, Cell::heightWithMessage(message)));
    cell.layoutIfNeeded();
    cell.contentView()->layoutIfNeeded();
}

class ImageTaps : public CheckCommentImageCellDelegate
{
public:
    void checkCommentImageCell(CheckCommentImageCell *, qint32 index) override { tapped.append(index); }
    QList<qint32> tapped;
};

} // namespace

TEST(CheckCommentImageViewTest, PictureHeightsComeFromTheSizeInTheId)
{
    const struct {
        const char *imageId;
        qreal height;
    } cases[] = {
        {"portal.400.300.0.1", 188},   // 187.5 rounded up
        {"portal.100.300.0.2", 500},   // three times as high: twice the width
        {"portal.100.200.0.3", 500},   // exactly twice
        {"portal.300.400.0.4", 334},   // 333.3 rounded up
        {"portal.400.300", 250},       // too few parts to name a size
        {"portal.0.300.0.5", 250},     // no width
        {"portal.400.-3.0.6", 250},    // a negative height
        {"portal.abc.def.0.7", 250},   // not numbers
        {"", 250},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CheckCommentImageView::imageHeight(QString::fromLatin1(c.imageId)), c.height) << c.imageId;

    EXPECT_EQ(CheckCommentImageView::stripHeight({}), 0);
    EXPECT_EQ(CheckCommentImageView::stripHeight({QStringLiteral("portal.400.300.0.1"), QStringLiteral("x")}), 443);
}

TEST(CheckCommentCellTest, RowHeightsFollowTheMessage)
{
    const JurvanNewMessage text = messageWith(QStringLiteral("周末一起去城南公园看花展吧，听说今年的郁金香开得特别好，"
                                                             "还有夜场灯光秀，记得带上相机"));
    const qreal textHeight = CheckCommentCell::textHeight(text.msg);
    ASSERT_GT(textHeight, CheckCommentCell::textHeight(QStringLiteral("好"))) << "the long text wraps";
    EXPECT_EQ(CheckCommentCell::textHeight(QString()), 0);
    EXPECT_EQ(CheckCommentCell::heightWithMessage(text), textHeight + 45);
    EXPECT_EQ(CheckCommentImageCell::heightWithMessage(text), textHeight + 45) << "no pictures";

    const JurvanNewMessage pictures =
        messageWith(text.msg, {QStringLiteral("portal.400.300.0.1"), QStringLiteral("portal.640")});
    EXPECT_EQ(CheckCommentImageCell::heightWithMessage(pictures), textHeight + 55 + 193 + 255);

    JurvanNewMessage voice = messageWith(text.msg);
    voice.audioMsg = std::make_shared<JurvanAudioComment>();
    EXPECT_EQ(CheckCommentVoiceCell::heightWithMessage(voice), 75);
    EXPECT_EQ(CheckCommentVoiceCell::heightWithMessage(messageWith(QString())), 75);
}

TEST(CheckCommentCellTest, TheStripLiesUnderTheTextAndAReusedStripStartsEmpty)
{
    CheckCommentImageCell cell(QStringLiteral("CellIdentifierImage"));
    ImageTaps taps;
    cell.setDelegate(&taps);
    layOut(cell, messageWith(QString(), {QStringLiteral("portal.400.300.0.1"), QStringLiteral("portal.100.300.0.2")}));

    // No text: the strip is still 10 below the empty text label at y 40.
    EXPECT_EQ(cell.textLabel()->frame(), QRectF(55, 40, 250, 0));
    CheckCommentImageView *strip = cell.imageCommentContentView();
    strip->layoutIfNeeded();
    EXPECT_EQ(strip->frame(), QRectF(55, 50, 250, 188 + 5 + 500));
    const QList<pf::ImageView *> images = strip->imageViews();
    ASSERT_EQ(images.size(), 2);
    EXPECT_EQ(images.at(0)->frame(), QRectF(0, 0, 250, 188));
    EXPECT_EQ(images.at(1)->frame(), QRectF(0, 193, 250, 500));
    EXPECT_EQ(images.at(1)->tag(), 11);
    EXPECT_EQ(cell.avatarView()->frame(), QRectF(10, 10, 35, 35));

    strip->imageViewTapped(images.at(1));
    EXPECT_EQ(taps.tapped, QList<qint32>{1});

    layOut(cell, messageWith(QStringLiteral("只有文字")));
    EXPECT_TRUE(strip->imageViews().isEmpty());
    EXPECT_TRUE(strip->findChildren<pf::ImageView *>().isEmpty()) << "the earlier pictures are gone";
    EXPECT_EQ(strip->frame().height(), 0);
}

TEST(CheckCommentCellTest, TheVoiceBubbleTakesTheTextsPlace)
{
    CheckCommentVoiceCell cell(QStringLiteral("CellIdentifierAudio"));
    JurvanNewMessage message = messageWith(QStringLiteral("语音里说了路线"));
    message.audioMsg = std::make_shared<JurvanAudioComment>();
    message.audioMsg->commentId = QStringLiteral("7010");
    message.audioMsg->duration = 12;
    layOut(cell, message);
    EXPECT_EQ(cell.audioPlayView()->frame().topLeft(), QPointF(55, 40));
    EXPECT_TRUE(cell.textLabel()->isHidden()) << "the text would lie under the bubble";
    EXPECT_EQ(cell.audioPlayView()->audioName(), QStringLiteral("7010"));
    EXPECT_EQ(cell.audioPlayView()->duration(), 12);
}

// Name, badge and time on one line when they fit; otherwise the name is cut and the badge sits
// left of the time.
TEST(UIheaderViewTest, TheNameGivesWayWhenTheLineIsFull)
{
    const struct {
        const char *name;
        bool fits;
    } cases[] = {{"阿明", true}, {"一个名字非常非常长的城南公园摄影爱好者老王", false}};
    for (const auto &c : cases) {
        UIheaderView header(QRectF(55, 10, 255, 20));
        JurvanNewMessage message = messageWith(QString());
        message.user->userName = QString::fromUtf8(c.name);
        header.setNewMessage(message);
        header.layoutIfNeeded();
        const QRectF name = header.nameLabel()->frame();
        const QRectF tag = header.tagLabel()->frame();
        const QRectF time = header.timeLabel()->frame();
        EXPECT_EQ(header.tagLabel()->text(), QStringLiteral("Lv.3"));
        EXPECT_EQ(time.right(), 255) << c.name;
        EXPECT_EQ(time.top(), 2);
        EXPECT_EQ(name.topLeft(), QPointF(0, 0));
        if (c.fits) {
            EXPECT_EQ(tag.left(), name.right() + 10) << c.name;
        } else {
            EXPECT_EQ(tag.right(), time.left() - 10) << c.name;
            EXPECT_EQ(name.right(), tag.left() - 10) << c.name;
            EXPECT_LT(name.width(), header.nameLabel()->sizeThatFits(QSizeF()).width());
        }
    }
}

// A comment's emoticon codes show as their pictures, as in the message centre that opened the
// page, never as the code "[微笑]" in the text; the row is as high as the drawn text.
TEST(CheckCommentCellTest, EmoticonCodesShowAsTheirPictures)
{
    CheckCommentCell cell(QStringLiteral("CellIdentifier"));
    const JurvanNewMessage message = messageWith(QStringLiteral("周末一起去[微笑]"));
    layOut(cell, message);
    ASSERT_EQ(cell.textLabel()->emoticonImages().size(), 1);
    EXPECT_FALSE(cell.textLabel()->emoticonImages().first()->image().isNull());
    EXPECT_FALSE(cell.textLabel()->text().contains(QStringLiteral("[微笑]")));
    EXPECT_EQ(cell.textLabel()->frame().height(), CheckCommentCell::textHeight(message.msg));
    EXPECT_EQ(CheckCommentCell::heightWithMessage(message), cell.textLabel()->frame().height() + 45);
}
