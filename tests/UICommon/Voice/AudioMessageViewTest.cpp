#include "UICommon/Voice/AudioMessageView.h"

#include "Core/Model/JurvanPublic.h"
#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/UiTestSupport.h"
#include "VoiceTestSupport.h"
#include "support/WaitUntil.h"

namespace {

std::shared_ptr<JurvanPublic> voiceMessage(const QString &clipId, double tenths, double direction)
{
    auto message = std::make_shared<JurvanPublic>();
    message->type = 2;
    message->message = clipId;
    message->second = tenths;
    message->dir = direction;
    return message;
}

class AudioMessageViewTest : public voicetest::VoiceTest
{
protected:
    AudioMessageViewTest() : m_view(new AudioMessageView(QRectF(200, 100, 1, 1), screen()))
    {
        pf::LayoutScheduler::flush();
    }
    void tap()
    {
        uitest::Finger(m_window).tap(m_view->mapTo(&m_window, QPointF(50, 20)));
        uitest::settle();
    }
    void waitUntilDecoded() { ASSERT_TRUE(waitUntil([&] { return m_view->player() && m_view->player()->isPrepared(); })); }

    AudioMessageView *m_view;
};

} // namespace

TEST_F(AudioMessageViewTest, EachSideHasItsLayout)
{
    EXPECT_EQ(m_view->frame(), QRectF(200, 100, 100, 41));
    struct Case
    {
        double direction;
        bool left;
        QRectF indicator, background, duration, speaker;
        pf::TextAlignment alignment;
        QColor textColor;
    };
    const Case cases[] = {
        {1, true, QRectF(80, 11, 20, 20), QRectF(0, 0, 76, 41), QRectF(26, 14, 40, 14), QRectF(15, 10, 12, 20),
         pf::TextAlignment::Right, QColor(0x0B, 0x0B, 0x0B)},
        {0, false, QRectF(0, 11, 20, 20), QRectF(24, 0, 76, 41), QRectF(34, 14, 40, 14), QRectF(73, 10, 12, 20),
         pf::TextAlignment::Left, QColor(Qt::white)},
    };
    for (const Case &testCase : cases) {
        m_view->setData(voiceMessage(QStringLiteral("9305"), 95, testCase.direction));
        EXPECT_EQ(m_view->isPositionLeft(), testCase.left);
        EXPECT_DOUBLE_EQ(m_view->duration(), 9.5);
        EXPECT_EQ(m_view->durationLabel()->text(), QStringLiteral("10\""));
        EXPECT_EQ(m_view->activityIndicator()->frame(), testCase.indicator);
        EXPECT_EQ(m_view->backgroundView()->frame(), testCase.background);
        EXPECT_EQ(m_view->durationLabel()->frame(), testCase.duration);
        EXPECT_EQ(m_view->playView()->frame(), testCase.speaker);
        EXPECT_EQ(m_view->durationLabel()->textAlignment(), testCase.alignment);
        EXPECT_EQ(m_view->durationLabel()->textColor(), testCase.textColor);
        EXPECT_FALSE(m_view->backgroundView()->image().isNull());
        EXPECT_EQ(m_view->playView()->animationImages().size(), 3);
    }
}

TEST_F(AudioMessageViewTest, ATapPausesAndTheNextResumesWhereItStopped)
{
    placeClip(QStringLiteral("9305"), QStringLiteral("yunxi.caf"));
    m_view->setData(voiceMessage(QStringLiteral("9305"), 13, 1));
    tap();
    waitUntilDecoded();
    EXPECT_TRUE(m_view->isPlaying());
    EXPECT_TRUE(m_view->playView()->isAnimating());
    m_time.advance(600);
    tap();
    EXPECT_FALSE(m_view->isPlaying());
    EXPECT_FALSE(m_view->playView()->isAnimating());
    m_time.advance(3000);
    tap();
    EXPECT_TRUE(m_view->isPlaying());
    m_time.advance(600);
    EXPECT_TRUE(m_view->isPlaying());
    m_time.advance(200);
    EXPECT_FALSE(m_view->isPlaying());

    // After the end a tap plays the whole clip again with the same player.
    pf::AudioPlayer *player = m_view->player();
    tap();
    EXPECT_EQ(m_view->player(), player);
    m_time.advance(1200);
    EXPECT_TRUE(m_view->isPlaying());
    m_time.advance(200);
    EXPECT_FALSE(m_view->isPlaying());
}

TEST_F(AudioMessageViewTest, AReusedBubblePlaysItsNewMessage)
{
    placeClip(QStringLiteral("9305"), QStringLiteral("yunxi.caf"));
    m_view->setData(voiceMessage(QStringLiteral("9305"), 13, 1));
    tap();
    waitUntilDecoded();
    m_view->setData(voiceMessage(QStringLiteral("9304"), 13, 0));
    EXPECT_FALSE(m_view->isPlaying());
    EXPECT_EQ(m_view->player(), nullptr);

    m_server.faults().inject(QStringLiteral("/api/audio"), sample::Fault::delayed(std::chrono::milliseconds(300)));
    tap(); // 9304 is not on the device: fetched (an MP3), then played
    EXPECT_TRUE(m_view->activityIndicator()->isAnimating());
    ASSERT_TRUE(waitUntil([&] { return m_view->player() && m_view->player()->isPlaying(); }));
    EXPECT_EQ(downloadsOf(QStringLiteral("9304")), 1);
    EXPECT_EQ(m_view->messageId(), QStringLiteral("9304"));
}

TEST_F(AudioMessageViewTest, AFetchForAnEarlierMessageDoesNotPlayTheNextOne)
{
    m_server.faults().inject(QStringLiteral("/api/audio"), sample::Fault::delayed(std::chrono::milliseconds(300)));
    m_view->setData(voiceMessage(QStringLiteral("9304"), 13, 1));
    tap();
    m_view->setData(voiceMessage(QStringLiteral("9305"), 13, 1));
    ASSERT_TRUE(waitUntil([&] { return downloadsOf(QStringLiteral("9304")) == 1 && !m_view->activityIndicator()->isAnimating(); }));
    processEventsFor(400);
    EXPECT_FALSE(m_view->isPlaying());
    EXPECT_EQ(m_view->player(), nullptr);
}

TEST_F(AudioMessageViewTest, AClipThatCannotBePlayedEndsAtOnce)
{
    QFile broken(clipPath(QStringLiteral("9305")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("caff and nothing more");
    broken.close();
    m_view->setData(voiceMessage(QStringLiteral("9305"), 13, 0));
    tap();
    EXPECT_FALSE(m_view->isPlaying());
    EXPECT_FALSE(m_view->playView()->isAnimating());
    EXPECT_EQ(downloadsOf(QStringLiteral("9305")), 0);
}
