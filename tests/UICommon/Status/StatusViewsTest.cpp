#include "UICommon/Status/JVSDReminderView.h"
#include "UICommon/Status/JVSDTransmissionView.h"
#include "UICommon/Status/JurvanCardLoadingView.h"
#include "UICommon/Status/JurvanIndicatorView.h"

#include "Core/Model/JurvanPostRemind.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

std::shared_ptr<JurvanPostRemind> remind(double likes, double comments, double replies)
{
    auto made = std::make_shared<JurvanPostRemind>();
    made->remindLikes = likes;
    made->remindComments = comments;
    made->remindReplies = replies;
    return made;
}

TEST(JVSDReminderViewTest, TellsNewLikesAndCommentsAndNothingWhenThereAreNone)
{
    struct Case
    {
        double likes, comments, replies;
        QString text;
    };
    const Case cases[] = {
        {3, 0, 0, QStringLiteral("3 个新喜欢")},
        {0, 1, 1, QStringLiteral("2 个新评论")},
        {5, 2, 0, QStringLiteral("5 个新喜欢,  2 个新评论")},
    };
    for (const Case &c : cases) {
        std::unique_ptr<JVSDReminderView> reminder(JVSDReminderView::withRemind(remind(c.likes, c.comments, c.replies)));
        ASSERT_NE(reminder, nullptr);
        EXPECT_EQ(reminder->textLabel()->text(), c.text);
    }
    EXPECT_EQ(JVSDReminderView::withRemind(remind(0, 0, 0)), nullptr);
    EXPECT_EQ(JVSDReminderView::withRemind(nullptr), nullptr);
    JVSDReminderView empty{QVariantMap()};
    EXPECT_EQ(empty.textLabel()->text(), QStringLiteral("0 个新喜欢,  0 个新评论"));
    EXPECT_EQ(JVSDReminderView::textWithLikesCount(std::nullopt, std::nullopt), QString());
}

class Forum : public JVSDReminderViewDelegate
{
public:
    void reminderDidSelect(JVSDReminderView *) override { ++selected; }
    int selected = 0;
};

TEST(JVSDReminderViewTest, SlidesInOnceAndGoesAfterATap)
{
    uitest::ImmediateAnimations immediate;
    pf::View host(QRectF(0, 0, 320, 568));
    auto *reminder = JVSDReminderView::withRemind(remind(1, 0, 0));
    reminder->showInView(&host);
    uitest::settle();
    EXPECT_EQ(reminder->frame(), QRectF(136, 69, 184, 40));
    auto *second = JVSDReminderView::withRemind(remind(2, 0, 0));
    second->showInView(&host);
    EXPECT_EQ(second->superview(), nullptr);
    delete second;

    Forum forum;
    QPointer<JVSDReminderView> watched(reminder);
    reminder->setDelegate(&forum);
    reminder->textLabelTapped();
    EXPECT_EQ(forum.selected, 1);
    uitest::settle();
    EXPECT_TRUE(watched.isNull());
}

TEST(JurvanIndicatorViewTest, HeightFollowsThePictureTheGapAndTheText)
{
    JurvanIndicatorView indicator;
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::lightGray);
    indicator.imageView()->setImage(picture);
    EXPECT_EQ(indicator.sizeThatFits(QSizeF(300, 0)), QSizeF(300, 150));
    indicator.textLabel()->setText(QStringLiteral("没有图片哦"));
    const qreal textHeight = std::ceil(indicator.textLabel()->sizeThatFits(QSizeF(300, 1000)).height());
    EXPECT_EQ(indicator.sizeThatFits(QSizeF(300, 0)), QSizeF(300, 150 + 18 + textHeight));

    indicator.imageView()->setImage({});
    EXPECT_EQ(indicator.sizeThatFits(QSizeF(300, 0)), QSizeF(300, textHeight));
    indicator.setFrame(QRectF(0, 0, 300, 100));
    indicator.layoutIfNeeded();
    EXPECT_EQ(indicator.textLabel()->frame().y(), 0);
}

TEST(JVSDTransmissionViewTest, IsAlways34HighAndStopsOnSuccess)
{
    uitest::ImmediateAnimations immediate;
    JVSDTransmissionView strip(QRectF(0, 10, 300, 100));
    EXPECT_EQ(strip.frame(), QRectF(0, 10, 300, 34));
    EXPECT_EQ(strip.tile(0)->frame().x(), -300);
    strip.setState(JVSDTransmissionView::Uploading);
    EXPECT_FALSE(strip.isStopped());
    EXPECT_TRUE(strip.backgroundImageView()->isHidden());
    strip.setState(0);
    EXPECT_TRUE(strip.isStopped());
    EXPECT_TRUE(strip.tile(1)->isHidden());
    EXPECT_FALSE(strip.backgroundImageView()->isHidden());
    uitest::settle();
}

TEST(JurvanCardLoadingViewTest, StartingTwiceRunsOneCycleChain)
{
    uitest::ImmediateAnimations immediate;
    JurvanCardLoadingView loading(QRectF(130, 40, 1, 1));
    EXPECT_EQ(loading.frame(), QRectF(130, 40, 60, 83));
    EXPECT_TRUE(loading.isStopped());
    loading.startAnimating();
    loading.startAnimating();
    EXPECT_TRUE(loading.isCycleRunning());
    loading.stopAnimating();
    loading.startAnimating(); // within the running cycle: no second chain
    loading.stopAnimating();
    for (int turn = 0; turn < 10; ++turn)
        uitest::settle();
    EXPECT_FALSE(loading.isCycleRunning());
    EXPECT_EQ(loading.image0()->frame(), QRectF(8, 83, 44, 50));
}

} // namespace
