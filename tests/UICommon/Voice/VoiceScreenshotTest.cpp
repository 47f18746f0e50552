// The voice widgets as the user sees them, rendered offscreen at 320 x 568 points (scale 2) to
// build/tests/screenshots/ for a look; the tests check the pictures were drawn.
#include "UICommon/Voice/AudioMessageView.h"
#include "UICommon/Voice/AudioPlayView.h"
#include "UICommon/Voice/AudioRecordView.h"
#include "UICommon/Voice/RecordStateView.h"

#include "Core/Model/JurvanPublic.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Audio/AudioSession.h"
#include "Platform/Audio/Device/FileAudioInput.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/UiTestSupport.h"
#include "Platform/UI/ViewRenderer.h"
#include "VoiceTestSupport.h"

#include <QCoreApplication>
#include <QDir>

namespace {

class VoiceScreenshotTest : public voicetest::VoiceTest
{
protected:
    QColor skin(const char *key) const { return JurvanSDSkinManager::sharedInstance().getSkinColor(QString::fromLatin1(key)); }

    pf::Label *text(const QRectF &frame, const QString &value, qreal size, const char *colorKey, pf::View *parent)
    {
        auto *label = new pf::Label(frame, parent);
        label->setFont(pf::Font::system(size));
        label->setTextColor(skin(colorKey));
        label->setText(value);
        return label;
    }
    pf::View *navigationBar(const QString &title)
    {
        auto *bar = new pf::View(QRectF(0, 0, 320, 64), screen());
        bar->setBackgroundColor(skin("i"));
        auto *label = new pf::Label(QRectF(0, 20, 320, 44), bar);
        label->setFont(pf::Font::boldSystem(18));
        label->setTextColor(Qt::white);
        label->setTextAlignment(pf::TextAlignment::Center);
        label->setText(title);
        return bar;
    }
    // A comment row: avatar, name, time and the voice bubble.
    void commentRow(qreal top, const QString &name, const QString &time, const QString &clipId, double seconds, int likes)
    {
        auto *row = new pf::View(QRectF(0, top, 320, 78), screen());
        row->setBackgroundColor(skin("m"));
        auto *avatar = new pf::View(QRectF(12, 12, 36, 36), row);
        avatar->setBackgroundColor(skin("k"));
        avatar->setCornerRadius(18);
        text(QRectF(58, 10, 150, 18), name, 14, "a", row);
        text(QRectF(230, 10, 78, 18), time, 12, "b", row)->setTextAlignment(pf::TextAlignment::Right);
        new AudioPlayView(QRectF(58, 40, 0, 0), clipId, seconds, likes, row);
        auto *line = new pf::View(QRectF(0, 77.5, 320, 0.5), row);
        line->setBackgroundColor(skin("k"));
    }
    void inputBar(AudioRecordView **button)
    {
        auto *bar = new pf::View(QRectF(0, 518, 320, 50), screen());
        bar->setBackgroundColor(skin("m"));
        auto *line = new pf::View(QRectF(0, 0, 320, 0.5), bar);
        line->setBackgroundColor(skin("k"));
        *button = new AudioRecordView(QRectF(38, 7.5, 0, 0), bar);
    }
    void save(const QString &name)
    {
        pf::LayoutScheduler::flush();
        uitest::settle();
        const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots"));
        QDir().mkpath(folder);
        const QString path = QDir(folder).filePath(name);
        ASSERT_TRUE(pf::ViewRenderer::writePng(&m_window, path));
        const QImage image(path);
        EXPECT_EQ(image.size(), QSize(640, 1136));
        m_shot = image;
    }

    QImage m_shot;
};

} // namespace

TEST_F(VoiceScreenshotTest, RecordingPanelInBothStates)
{
    pf::AudioSession::sharedInstance().setRecordPermission(
        std::make_unique<pf::FixedRecordPermission>(true, pf::RecordPermission::Granted, true));
    const std::vector<std::int16_t> speech = audiotest::sample(QStringLiteral("speech.wav"));
    pf::AudioSession::sharedInstance().setInputFactory([speech] { return std::make_unique<pf::FileAudioInput>(speech); });
    navigationBar(QStringLiteral("与溪畔阿明的对话"));
    AudioRecordView *button = nullptr;
    inputBar(&button);
    uitest::Finger finger(m_window);
    finger.down(button->mapTo(&m_window, QPointF(122, 17)));
    m_time.advance(5300);
    save(QStringLiteral("voice-recording.png"));
    // The panel is dark, its prompt grey.
    EXPECT_LT(qGray(m_shot.pixel(320, 568 - 150)), 80);
    EXPECT_TRUE(uitest::showsTexts(&m_window, {QStringLiteral("录音中..."), QStringLiteral("5\""), QStringLiteral("上滑并松开，取消发送")}));

    finger.moveTo(button->mapTo(&m_window, QPointF(122, -60)));
    finger.moveTo(button->mapTo(&m_window, QPointF(122, -90)));
    save(QStringLiteral("voice-release-to-cancel.png"));
    EXPECT_TRUE(uitest::showsTexts(&m_window, {QStringLiteral("松开，取消发送")}));
    EXPECT_FALSE(uitest::showsTexts(&m_window, {QStringLiteral("上滑并松开")}));
    finger.up();
    m_time.advance(200);
}

TEST_F(VoiceScreenshotTest, CommentAndConversationBubbles)
{
    placeClip(QStringLiteral("9305"), QStringLiteral("yunxi.caf"));
    navigationBar(QStringLiteral("评论"));
    commentRow(64, QStringLiteral("溪畔阿明"), QStringLiteral("5分钟前"), QStringLiteral("9305"), 1.3, 12);
    commentRow(142, QStringLiteral("小鱼爱吃面"), QStringLiteral("昨天"), QStringLiteral("9304"), 8.7, 0);

    auto *conversation = new pf::View(QRectF(0, 230, 320, 338), screen());
    conversation->setBackgroundColor(skin("l"));
    const auto message = [&](qreal top, const QString &clipId, double tenths, double direction) {
        auto data = std::make_shared<JurvanPublic>();
        data->message = clipId;
        data->second = tenths;
        data->dir = direction;
        const bool left = direction == 1;
        auto *avatar = new pf::View(QRectF(left ? 10 : 274, top, 36, 36), conversation);
        avatar->setBackgroundColor(skin(left ? "k" : "i"));
        avatar->setCornerRadius(4);
        auto *bubble = new AudioMessageView(QRectF(left ? 50 : 170, top - 2, 0, 0), conversation);
        bubble->setData(data);
        return bubble;
    };
    text(QRectF(0, 10, 320, 16), QStringLiteral("下午 3:20"), 12, "c", conversation)->setTextAlignment(pf::TextAlignment::Center);
    message(40, QStringLiteral("9305"), 13, 1);
    AudioMessageView *playing = message(100, QStringLiteral("9305"), 95, 0);
    message(160, QStringLiteral("9304"), 42, 1);
    playing->togglePlay(); // the speaker turns while it plays
    save(QStringLiteral("voice-bubbles.png"));
    // Lengths are rounded up to whole seconds; a comment shows its likes.
    EXPECT_EQ(uitest::visibleTexts(&m_window),
              QStringList({QStringLiteral("评论"), QStringLiteral("溪畔阿明"), QStringLiteral("5分钟前"), "2\"", QStringLiteral("12人顶"),
                           QStringLiteral("小鱼爱吃面"), QStringLiteral("昨天"), "9\"", QStringLiteral("下午 3:20"), "2\"", "10\"",
                           "5\""}));
    // The sent bubble is in the theme's colour.
    const QColor sent = m_shot.pixelColor(2 * (170 + 40), 2 * (230 + 100 + 30));
    EXPECT_GT(sent.blue(), sent.red() + 60);
}
