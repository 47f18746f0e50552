#include "UICommon/Comments/JVSDCommentListCell.h"

#include "Core/Model/JurvanAudioComment.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Emoji/RLBEmojiLabel.h"
#include "UICommon/Voice/AudioPlayView.h"

#include "UICommon/UICommonTestSupport.h"

#include <QFontMetricsF>

#include <cmath>

namespace {

std::shared_ptr<JurvanAudioComment> comment(const QString &id, const QString &name, const QString &text,
                                            bool audio = false)
{
    auto made = std::make_shared<JurvanAudioComment>();
    made->commentId = id;
    made->commentUserName = name;
    made->commentText = text;
    made->isAudio = audio;
    made->duration = 7.5;
    made->userLevel = 3;
    made->createTimeInterval = 1717200000;
    return made;
}

// Line heights of comment text (15-point CJK font), alone and with a 20-point emoticon.
qreal commentLineHeight(qreal tallest = 0)
{
    const QFontMetricsF metrics(pf::Font::system(15));
    return std::max(metrics.ascent(), tallest) + metrics.descent() + std::max<qreal>(0, metrics.leading());
}

class CommentListCellTest : public ShippedResourcesTest
{
protected:
    CommentListCellTest() { pf::Clock::setFixedTime(QDateTime::fromSecsSinceEpoch(1717203600)); }
    ~CommentListCellTest() override { pf::Clock::useSystemTime(); }
};

struct CommentHeightCase
{
    const char *name;
    std::shared_ptr<JurvanAudioComment> comment;
    qreal height;
};

} // namespace

TEST_F(CommentListCellTest, RowHeightsFollowTheLayout)
{
    const qreal line = commentLineHeight();
    const QString twoLines = QStringLiteral("这是一条比较长的评论，写满一行之后还要再写到第二行去才算完");
    const QList<CommentHeightCase> cases{
        {"text with a name", comment("1", "阿明", QStringLiteral("支持！")), 38 + std::ceil(line) + 15},
        {"text without a name", comment("2", "", QStringLiteral("支持！")), 37 + std::ceil(line) + 15},
        {"two lines", comment("3", "阿明", twoLines), 38 + std::ceil(2 * line) + 15},
        {"an emoticon raises its line", comment("4", "阿明", QStringLiteral("好[微笑]")),
         38 + std::ceil(commentLineHeight(20)) + 15},
        {"unknown code stays text", comment("5", "阿明", QStringLiteral("[不存在]")), 38 + std::ceil(line) + 15},
        {"voice without text", comment("6", "阿明", "", true), 38 + 25 + 15},
        {"voice without text or name", comment("7", "", "", true), 37 + 25 + 15},
        {"voice with text", comment("8", "阿明", QStringLiteral("听听"), true), 38 + std::ceil(line) + 10 + 25 + 15},
        {"empty text", comment("9", "阿明", ""), 38 + 15},
        {"no comment", nullptr, 0},
    };
    for (const CommentHeightCase &c : cases)
        EXPECT_EQ(JVSDCommentListCell::heightForCellWithComment(c.comment), c.height) << c.name;
    EXPECT_EQ(JVSDCommentListCell::heightForUploader(), 61);
}

TEST_F(CommentListCellTest, ACommentRowLaysItsPartsOut)
{
    JVSDCommentListCell cell(QStringLiteral("CellIdentifier"));
    auto shown = comment("11", QStringLiteral("小鱼"), QStringLiteral("周末一起去[微笑]"));
    shown->isPin = true;
    cell.setComment(shown);

    EXPECT_TRUE(cell.sourceImageView()->isHidden());
    const QRectF name = cell.userNameLabel()->frame();
    EXPECT_EQ(name.topLeft(), QPointF(55, 10));
    EXPECT_EQ(name.height(), 18);
    EXPECT_EQ(cell.userLevelLabel()->text(), "Lv.3");
    EXPECT_EQ(cell.userLevelLabel()->frame().left(), name.right() + 5);
    EXPECT_EQ(cell.userLevelLabel()->frame().bottom(), name.bottom());
    EXPECT_EQ(cell.timeLabel()->frame(), QRectF(235, 12, 75, 15));
    EXPECT_FALSE(cell.timeLabel()->text().isEmpty());
    EXPECT_FALSE(cell.topPropertyLabel()->isHidden());
    EXPECT_EQ(cell.topPropertyLabel()->frame(), QRectF(285, 0, 25, 13));
    EXPECT_EQ(cell.emojiLabel()->frame().topLeft(), QPointF(55, 38));
    EXPECT_EQ(cell.emojiLabel()->emoticonImages().size(), 1);
    EXPECT_EQ(cell.audioCommentView(), nullptr);
    EXPECT_EQ(38 + cell.emojiLabel()->frame().height() + 15, JVSDCommentListCell::heightForCellWithComment(shown));

    // The same id again changes nothing, whatever else changed.
    auto sameId = comment("11", QStringLiteral("小鱼"), QStringLiteral("改过的文字"));
    cell.setComment(sameId);
    EXPECT_EQ(cell.comment(), shown);
    EXPECT_EQ(cell.emojiLabel()->originText(), QStringLiteral("周末一起去[微笑]"));
}

// A row refilled as a list scrolls takes kept passes and layouts of the texts it showed before:
// each comment must still show whole, never a part of the one before.
TEST_F(CommentListCellTest, AReusedRowShowsEachCommentItIsGiven)
{
    JVSDCommentListCell cell(QStringLiteral("CellIdentifier"));
    const QString twoLines = QStringLiteral("这是一条比较长的评论，写满一行之后还要再写到第二行去才算完");
    QList<std::shared_ptr<JurvanAudioComment>> shown{
        comment("21", QStringLiteral("小鱼"), QStringLiteral("周末一起去[微笑]")),
        comment("22", QStringLiteral("阿明同学"), twoLines),
        comment("23", QStringLiteral("小鱼"), QStringLiteral("周末一起去[微笑]")),
        comment("24", QStringLiteral("老王"), QStringLiteral("支持！")),
        comment("25", QStringLiteral("阿明同学"), twoLines),
    };
    shown[3]->userLevel = 8;
    for (const auto &one : shown) {
        cell.setComment(one);
        const QString id = one->commentId;
        EXPECT_EQ(cell.userNameLabel()->text(), one->commentUserName) << id.toStdString();
        EXPECT_EQ(cell.userLevelLabel()->text(), QStringLiteral("Lv.%1").arg(one->userLevel)) << id.toStdString();
        EXPECT_EQ(cell.userNameLabel()->frame().width(), cell.userNameLabel()->sizeThatFits({}).width())
            << id.toStdString();
        EXPECT_EQ(cell.emojiLabel()->originText(), one->commentText) << id.toStdString();
        EXPECT_EQ(cell.emojiLabel()->emoticonImages().size(), one->commentText.contains("[") ? 1 : 0)
            << id.toStdString();
        EXPECT_EQ(38 + cell.emojiLabel()->frame().height() + 15, JVSDCommentListCell::heightForCellWithComment(one))
            << id.toStdString();
    }
}

TEST_F(CommentListCellTest, LongNamesAreCutToLeaveRoomForTheLevelAndSourceIcon)
{
    const QString longName = QStringLiteral("一个名字特别特别特别长的邻居用户");
    for (const QString &source : {QString(), QStringLiteral("11"), QStringLiteral("99")}) {
        JVSDCommentListCell cell(QStringLiteral("CellIdentifier"));
        auto shown = comment("21", longName, QStringLiteral("好"));
        shown->source = source;
        cell.setComment(shown);
        const bool withIcon = source == QLatin1String("11");
        EXPECT_EQ(cell.sourceImageView()->isHidden(), !withIcon) << source.toStdString();
        if (withIcon) {
            EXPECT_EQ(cell.sourceImageView()->frame(), QRectF(55, 10, 16, 16));
        }
        const QRectF name = cell.userNameLabel()->frame();
        EXPECT_EQ(name.left(), withIcon ? 81 : 55) << source.toStdString();
        EXPECT_EQ(name.width() + cell.userLevelLabel()->frame().width(), withIcon ? 149 : 175) << source.toStdString();
    }
    JVSDCommentListCell shortCell(QStringLiteral("CellIdentifier"));
    shortCell.setComment(comment("22", QStringLiteral("阿明"), QStringLiteral("好")));
    EXPECT_LT(shortCell.userNameLabel()->frame().width(), 60);
}

TEST_F(CommentListCellTest, VoiceCommentsShowTheirBubbleBelowAnyText)
{
    JVSDCommentListCell cell(QStringLiteral("CellIdentifier"));
    cell.setComment(comment("31", QStringLiteral("阿明"), "", true));
    EXPECT_TRUE(cell.emojiLabel()->isHidden());
    ASSERT_NE(cell.audioCommentView(), nullptr);
    EXPECT_EQ(cell.audioCommentView()->frame(), QRectF(QPointF(55, 38), AudioPlayView::fixedSize()));
    EXPECT_EQ(cell.audioCommentView()->audioName(), "31");

    cell.setComment(comment("32", QStringLiteral("阿明"), QStringLiteral("听听这段"), true));
    EXPECT_FALSE(cell.emojiLabel()->isHidden());
    ASSERT_NE(cell.audioCommentView(), nullptr);
    EXPECT_EQ(cell.audioCommentView()->frame().top(), cell.emojiLabel()->frame().bottom() + 10);

    cell.setComment(comment("33", "", QStringLiteral("文字")));
    EXPECT_TRUE(cell.audioCommentView()->isHidden());
    EXPECT_EQ(cell.emojiLabel()->frame().top(), cell.timeLabel()->frame().bottom() + 10);
}

TEST_F(CommentListCellTest, UploaderRowsSendFailAndReport)
{
    JVSDCommentListCell uploader(JVSDCommentListCell::UploaderStyle, QStringLiteral("Uploader"));
    EXPECT_FALSE(uploader.cancelButton()->isHidden());
    EXPECT_EQ(uploader.cancelButton()->frame(), QRectF(288, 11, 22, 22));
    EXPECT_EQ(uploader.reuploadButton()->frame(), QRectF(249, 11, 22, 22));
    uploader.setUploaderToUpload();
    EXPECT_TRUE(uploader.cancelButton()->isHidden());
    EXPECT_TRUE(uploader.reuploadButton()->isHidden());
    EXPECT_EQ(uploader.userNameLabel()->text(), JVSDCommentListCell::SendingText);
    EXPECT_EQ(uploader.userNameLabel()->textColor(), skin("b"));
    uploader.setUploaderToFaile();
    EXPECT_FALSE(uploader.reuploadButton()->isHidden());
    EXPECT_EQ(uploader.userNameLabel()->text(), JVSDCommentListCell::FailedText);
    EXPECT_EQ(uploader.userNameLabel()->textColor(), skin("e"));

    QList<QPair<QString, QObject *>> posted;
    QObject observer;
    for (const QString &name : {JVSDCommentListCell::kJVSDCommentListUploaderCancelNotification,
                                JVSDCommentListCell::kJVSDCommentListUploaderReuploadNotification,
                                JVSDCommentListCell::kJVSDCommentListCellAvatarTapped}) {
        pf::NotificationCenter::defaultCenter().addObserver(&observer, name, [&posted](const pf::Notification &n) {
            posted.append({n.name(), n.object().value<QObject *>()});
        });
    }
    uploader.cancelButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uploader.reuploadButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    JVSDCommentListCell row(QStringLiteral("CellIdentifier"));
    row.userImageViewTapped();
    ASSERT_EQ(posted.size(), 3);
    EXPECT_EQ(posted.at(0), qMakePair(JVSDCommentListCell::kJVSDCommentListUploaderCancelNotification,
                                      static_cast<QObject *>(&uploader)));
    EXPECT_EQ(posted.at(1).first, JVSDCommentListCell::kJVSDCommentListUploaderReuploadNotification);
    EXPECT_EQ(posted.at(2), qMakePair(JVSDCommentListCell::kJVSDCommentListCellAvatarTapped,
                                      static_cast<QObject *>(&row)));

    // A comment row has no uploader states.
    row.setUploaderToFaile();
    EXPECT_NE(row.userNameLabel()->text(), JVSDCommentListCell::FailedText);
}
