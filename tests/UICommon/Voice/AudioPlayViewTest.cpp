#include "UICommon/Voice/AudioPlayProcessor.h"
#include "UICommon/Voice/AudioPlayView.h"

#include "Platform/Audio/AudioSession.h"
#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/UiTestSupport.h"
#include "VoiceTestSupport.h"
#include "support/WaitUntil.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

using sample::Fault;

namespace {

class AudioPlayViewTest : public voicetest::VoiceTest
{
protected:
    AudioPlayView *bubble(const QString &clipId, double duration = 1.3, int likes = 0, QPointF at = {20, 100})
    {
        auto *view = new AudioPlayView(QRectF(at, QSizeF(1, 1)), clipId, duration, likes, screen());
        pf::LayoutScheduler::flush();
        return view;
    }
    void tap(AudioPlayView *view)
    {
        uitest::Finger(m_window).tap(view->mapTo(&m_window, QPointF(40, 12)));
        uitest::settle();
    }
    // Lets a clip already on the device be decoded before the time runs.
    static void waitUntilPlaying(AudioPlayView *view)
    {
        ASSERT_TRUE(waitUntil([view] { return view->processor() && view->processor()->player()->isPrepared(); }));
    }
    static QStringList labelTexts(AudioPlayView *view)
    {
        QStringList texts;
        for (const pf::Label *label : view->findChildren<pf::Label *>(Qt::FindDirectChildrenOnly))
            texts << label->text();
        return texts;
    }
};

} // namespace

TEST_F(AudioPlayViewTest, LayoutByLikesAndDuration)
{
    struct Case
    {
        double duration;
        int likes;
        QStringList texts;
        QRectF durationFrame;
        pf::TextAlignment alignment;
    };
    const Case cases[] = {
        {12.1, 0, {"13\""}, QRectF(55, 7, 30, 13), pf::TextAlignment::Right},
        {0, 0, {"0\""}, QRectF(55, 7, 30, 13), pf::TextAlignment::Right},
        {5, 3, {"5\"", "3人顶"}, QRectF(27, 7, 30, 13), pf::TextAlignment::Center},
        // Lengths from servers that are no length.
        {std::nan(""), 0, {"0\""}, QRectF(55, 7, 30, 13), pf::TextAlignment::Right},
        {-4.2, 0, {"0\""}, QRectF(55, 7, 30, 13), pf::TextAlignment::Right},
        {1e300, 0, {"86400\""}, QRectF(55, 7, 30, 13), pf::TextAlignment::Right},
    };
    for (const Case &testCase : cases) {
        AudioPlayView *view = bubble(QStringLiteral("9305"), testCase.duration, testCase.likes);
        EXPECT_EQ(view->frame().size(), AudioPlayView::fixedSize());
        EXPECT_EQ(view->backgroundView()->frame(), QRectF(0, 0, 95, 25));
        EXPECT_EQ(labelTexts(view), testCase.texts);
        auto *durationLabel = qobject_cast<pf::Label *>(view->viewWithTag(AudioPlayView::DurationLabelTag));
        ASSERT_NE(durationLabel, nullptr);
        EXPECT_EQ(durationLabel->frame(), testCase.durationFrame);
        EXPECT_EQ(durationLabel->textAlignment(), testCase.alignment);
        EXPECT_EQ(view->likesLabel() != nullptr, testCase.likes > 0);
        if (pf::Label *likes = view->likesLabel()) {
            // Beside the bubble, never over it, and whole inside the view's room.
            EXPECT_GE(likes->frame().left(), view->backgroundView()->frame().right());
            EXPECT_LE(likes->frame().left() + likes->sizeThatFits({}).width(), AudioPlayView::fixedSize().width());
        }
        delete view;
    }
    AudioPlayView *view = bubble(QStringLiteral("9305"));
    view->setDuration(7.5);
    EXPECT_EQ(labelTexts(view), QStringList{"8\""});
}

TEST_F(AudioPlayViewTest, OneCommentClipPlaysAtATime)
{
    placeClip(QStringLiteral("9305"), QStringLiteral("yunxi.caf"));
    placeClip(QStringLiteral("7777"), QStringLiteral("yunxi.caf"));
    AudioPlayView *first = bubble(QStringLiteral("9305"));
    AudioPlayView *second = bubble(QStringLiteral("7777"), 1.3, 0, {20, 200});
    tap(first);
    waitUntilPlaying(first);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_TRUE(first->iconImageView()->isAnimating());

    m_time.advance(500);
    tap(second);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_FALSE(first->iconImageView()->isAnimating());
    EXPECT_EQ(first->processor(), nullptr);
    EXPECT_TRUE(second->isPlaying());
    waitUntilPlaying(second);
    m_time.advance(1400);
    EXPECT_FALSE(second->isPlaying());
    EXPECT_EQ(second->processor(), nullptr);
}

TEST_F(AudioPlayViewTest, ATapWhilePlayingStartsTheClipAgain)
{
    placeClip(QStringLiteral("9305"), QStringLiteral("yunxi.caf"));
    AudioPlayView *view = bubble(QStringLiteral("9305"));
    tap(view);
    waitUntilPlaying(view);
    m_time.advance(1000);
    tap(view);
    waitUntilPlaying(view);
    m_time.advance(1000);
    EXPECT_TRUE(view->isPlaying()); // 1 s into the fresh start of a 1.29 s clip
    m_time.advance(400);
    EXPECT_FALSE(view->isPlaying());
}

TEST_F(AudioPlayViewTest, MissingClipsAreFetchedFromTheServerThenPlayed)
{
    // Slow enough to see the spinner turn.
    m_server.faults().inject(QStringLiteral("/api/audio"), Fault::delayed(std::chrono::milliseconds(300)));
    for (const QString &clipId : {QStringLiteral("9305"), QStringLiteral("9304")}) {
        SCOPED_TRACE(clipId.toStdString());
        AudioPlayView *view = bubble(clipId);
        tap(view);
        EXPECT_TRUE(view->isPlaying());
        EXPECT_TRUE(view->activityIndicator()->isAnimating());
        // The MP3 goes through the media player, which keeps real time.
        ASSERT_TRUE(waitUntil([&] { return view->processor() && view->processor()->player()->isPlaying(); }));
        EXPECT_FALSE(view->activityIndicator()->isAnimating());
        EXPECT_TRUE(view->iconImageView()->isAnimating());
        EXPECT_EQ(downloadsOf(clipId), 1);
        ASSERT_TRUE(waitUntil([&] {
            m_time.advance(20);
            return !view->isPlaying();
        }, 5000));
        EXPECT_FALSE(view->iconImageView()->isAnimating());
        delete view;
    }
}

TEST_F(AudioPlayViewTest, ABubbleGivenAnotherClipWhileFetchingDoesNotPlayIt)
{
    m_server.faults().inject(QStringLiteral("/api/audio"), Fault::delayed(std::chrono::milliseconds(300)));
    placeClip(QStringLiteral("7777"), QStringLiteral("yunxi.caf"));
    AudioPlayView *view = bubble(QStringLiteral("9305"));
    tap(view);
    ASSERT_TRUE(view->activityIndicator()->isAnimating());
    // A table reuses the row for another comment while the first clip downloads.
    view->setAudioName(QStringLiteral("7777"));
    ASSERT_TRUE(waitUntil([&] { return downloadsOf(QStringLiteral("9305")) == 1 && !view->activityIndicator()->isAnimating(); }));
    uitest::settle();
    EXPECT_FALSE(view->isPlaying());
    EXPECT_EQ(view->processor(), nullptr);
}

TEST_F(AudioPlayViewTest, AFailedDownloadJustEnds)
{
    m_server.faults().inject(QStringLiteral("/api/audio"), Fault::of(Fault::Kind::ServerError));
    AudioPlayView *view = bubble(QStringLiteral("9305"));
    tap(view);
    ASSERT_TRUE(waitUntil([&] { return !view->activityIndicator()->isAnimating(); }));
    EXPECT_FALSE(view->isPlaying());
    EXPECT_EQ(view->processor(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(clipPath(QStringLiteral("9305"))));
}

TEST_F(AudioPlayViewTest, AnEmptyFileIsFetchedAgainAndAnUnsafeIdPlaysNothing)
{
    QFile empty(clipPath(QStringLiteral("9305")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    AudioPlayView *view = bubble(QStringLiteral("9305"));
    tap(view);
    ASSERT_TRUE(waitUntil([&] { return view->processor() != nullptr; }));
    EXPECT_EQ(downloadsOf(QStringLiteral("9305")), 1);

    AudioPlayView *unsafe = bubble(QStringLiteral("../9305"), 1.3, 0, {20, 200});
    tap(unsafe);
    processEventsFor(100);
    EXPECT_FALSE(unsafe->isPlaying());
    EXPECT_EQ(downloadsOf(QStringLiteral("../9305")), 0);
}
