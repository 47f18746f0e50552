#include "UICommon/Voice/AudioMessageView.h"

#include "Core/API/Community/JurvanSDLibraryAudio.h"
#include "Core/Model/JurvanPublic.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/Audio/AudioSession.h"
#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Images/HexColor.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Voice/SpeakerAnimation.h"
#include "UICommon/Voice/VoiceClipDownload.h"

#include <cmath>

namespace {

constexpr QSizeF BubbleSize(100, 41);
constexpr qreal DurationFontSize = 14;
constexpr unsigned ReceivedTextColor = 0x0B0B0B;
constexpr int OtherPartyDirection = 1;

// Where everything sits on each side.
struct SideLayout
{
    QRectF indicator;
    QRectF background;
    QRectF duration;
    pf::TextAlignment durationAlignment;
    QRectF speaker;
    const char *backgroundImage;
    const char *speakerImage;
    const char *speakerFramePrefix;
};

const SideLayout Left{QRectF(80, 11, 20, 20), QRectF(0, 0, 76, 41), QRectF(26, 14, 40, 14),
                      pf::TextAlignment::Right, QRectF(15, 10, 12, 20), "message_left_bg", "message_icon_left",
                      "message_icon_play_left_"};
const SideLayout Right{QRectF(0, 11, 20, 20), QRectF(24, 0, 76, 41), QRectF(34, 14, 40, 14),
                       pf::TextAlignment::Left, QRectF(73, 10, 12, 20), "message_right_bg", "message_icon_right",
                       "message_icon_play_right_"};

} // namespace

AudioMessageView::AudioMessageView(const QRectF &frame, QWidget *parent)
    : pf::View(QRectF(frame.topLeft(), BubbleSize), parent)
{
    m_backgroundView = new pf::ImageView(Right.background, this);
    m_activityIndicator = new pf::ActivityIndicator(pf::ActivityIndicator::Style::Gray, this);
    m_playView = new pf::ImageView(QRectF(75, 14, 12, 20), this);
    m_durationLabel = new pf::Label(QRectF(30, 14, 40, 14), this);
    m_durationLabel->setFont(pf::Font::system(DurationFontSize));
    m_durationLabel->setTextColor(Qt::white);
    m_durationLabel->setTextAlignment(pf::TextAlignment::Left);
    m_durationLabel->setBackgroundColor(Qt::transparent);

    auto *tap = new pf::TapGestureRecognizer(this);
    tap->addAction([this](pf::GestureRecognizer *) { togglePlay(); });
    addGestureRecognizer(tap);
}

AudioMessageView::~AudioMessageView() = default;

void AudioMessageView::setData(const std::shared_ptr<JurvanPublic> &message)
{
    if (m_isPlaying)
        togglePlay();
    delete m_player;
    m_messageId = message ? message->message : QString();
    m_duration = message ? double(qint64(message->second.value_or(0))) / 10.0 : 0;
    m_isPositionLeft = message && qint64(message->dir.value_or(0)) == OtherPartyDirection;

    const SideLayout &side = m_isPositionLeft ? Left : Right;
    m_durationLabel->setTextColor(m_isPositionLeft ? pf::HexColor::fromRgb(ReceivedTextColor) : QColor(Qt::white));
    m_durationLabel->setText(QStringLiteral("%1\"").arg(int(std::ceil(m_duration))));
    m_activityIndicator->setFrame(side.indicator);
    m_backgroundView->setFrame(side.background);
    m_backgroundView->setImage(UIImageThemes::imageWithCurrentThemeNamed(QString::fromLatin1(side.backgroundImage)));
    m_durationLabel->setFrame(side.duration);
    m_durationLabel->setTextAlignment(side.durationAlignment);
    m_playView->setFrame(side.speaker);
    SpeakerAnimation::apply(m_playView, QString::fromLatin1(side.speakerImage), QString::fromLatin1(side.speakerFramePrefix));
}

void AudioMessageView::togglePlay()
{
    if (m_isPlaying) {
        if (m_player)
            m_player->pause();
        m_playView->stopAnimating();
        m_isPlaying = false;
    } else if (!m_player) {
        startPlay();
    } else {
        // Resumes where it paused, or plays from the start after the end.
        m_player->play();
        m_playView->startAnimating();
        m_isPlaying = true;
    }
}

void AudioMessageView::startPlay()
{
    if (m_isPlaying)
        return;
    m_isPlaying = true;
    if (JurvanSDLibraryAudio::isAudioExist(m_messageId)) {
        playLocalFile(JurvanSDLibraryAudio::audioFileURLForID(m_messageId));
        return;
    }
    const QString clipId = m_messageId;
    VoiceClipDownload::fetch(clipId, m_activityIndicator, this, [this, clipId](bool fetched) {
        // A bubble given another message, or tapped off, meanwhile leaves the clip for later.
        if (clipId != m_messageId || !m_isPlaying)
            return;
        if (fetched)
            playLocalFile(JurvanSDLibraryAudio::audioFileURLForID(clipId));
        else
            m_isPlaying = false;
    });
}

void AudioMessageView::playLocalFile(const QUrl &fileURL)
{
    m_isPlaying = true;
    m_playView->startAnimating();
    pf::AudioSession &session = pf::AudioSession::sharedInstance();
    session.setActive(true);
    session.setCategory(pf::AudioSession::Category::Playback);
    delete m_player;
    m_player = new pf::AudioPlayer(fileURL, this);
    m_player->setDelegate(this);
    m_player->prepareToPlay();
    // A file the player cannot open ends at once instead of leaving the bubble marked playing.
    if (!m_player->play())
        stopAnimations();
}

void AudioMessageView::audioPlayerDidFinishPlaying(pf::AudioPlayer *player, bool successfully)
{
    Q_UNUSED(player);
    Q_UNUSED(successfully);
    stopAnimations();
}

void AudioMessageView::stopAnimations()
{
    m_isPlaying = false;
    m_activityIndicator->stopAnimating();
    m_playView->stopAnimating();
}
