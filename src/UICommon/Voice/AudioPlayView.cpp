#include "UICommon/Voice/AudioPlayView.h"

#include "Core/API/Community/JurvanSDLibraryAudio.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/Audio/AudioPlayer.h"
#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Images/HexColor.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Voice/AudioPlayProcessor.h"
#include "UICommon/Voice/SpeakerAnimation.h"
#include "UICommon/Voice/VoiceClipDownload.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr QRectF BubbleFrame(0, 0, 95, 25);
constexpr QRectF IconFrame(10, 5, 10, 15);
// The count beside the bubble, never over it; the spinner stands in for it while fetching.
constexpr QRectF IndicatorFrame(100, 5, 15, 15);
constexpr QRectF CentredDurationFrame(27, 7, 30, 13);
constexpr QRectF RightDurationFrame(55, 7, 30, 13);
constexpr QRectF LikesFrame(100, 7, 55, 13);
constexpr qreal TimeFontSize = 13;
constexpr unsigned LikesColor = 0x0B0B0B;

// Lengths come from servers: one that is no number or below 0 reads 0, a huge one stops at a day.
QString secondsText(double seconds)
{
    constexpr double Longest = 24 * 60 * 60;
    const double shown = std::isfinite(seconds) ? std::clamp(std::ceil(seconds), 0.0, Longest) : 0.0;
    return QStringLiteral("%1\"").arg(qint64(shown));
}

pf::Label *makeLabel(const QRectF &frame, const QColor &color, pf::TextAlignment alignment, pf::View *parent)
{
    auto *label = new pf::Label(frame, parent);
    label->setFont(pf::Font::system(TimeFontSize));
    label->setTextColor(color);
    label->setTextAlignment(alignment);
    label->setBackgroundColor(Qt::transparent);
    return label;
}

} // namespace

AudioPlayView::AudioPlayView() : AudioPlayView(QRectF(), QString(), 0, 0)
{
}

AudioPlayView::AudioPlayView(const QRectF &frame, const QString &audioName, double duration, int likedCount,
                             QWidget *parent)
    : pf::View(QRectF(frame.topLeft(), fixedSize()), parent), m_duration(duration), m_audioName(audioName)
{
    m_backgroundView = new pf::ImageView(BubbleFrame, this);
    m_backgroundView->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("audio_play_background")));
    m_iconImageView = new pf::ImageView(IconFrame, this);
    SpeakerAnimation::apply(m_iconImageView, QStringLiteral("audio_icon"), QStringLiteral("audio_icon_play_"));
    m_activityIndicator = new pf::ActivityIndicator(pf::ActivityIndicator::Style::Gray, this);
    m_activityIndicator->setFrame(IndicatorFrame);

    const bool liked = likedCount >= 1;
    m_durationLabel = makeLabel(liked ? CentredDurationFrame : RightDurationFrame, Qt::white,
                                liked ? pf::TextAlignment::Center : pf::TextAlignment::Right, this);
    m_durationLabel->setTag(DurationLabelTag);
    m_durationLabel->setText(secondsText(duration));
    if (liked) {
        m_likesLabel = makeLabel(LikesFrame, pf::HexColor::fromRgb(LikesColor), pf::TextAlignment::Left, this);
        m_likesLabel->setText(QStringLiteral("%1人顶").arg(likedCount));
    }

    auto *tap = new pf::TapGestureRecognizer(this);
    tap->addAction([this](pf::GestureRecognizer *) { startPlay(); });
    addGestureRecognizer(tap);
}

AudioPlayView::~AudioPlayView() = default;

bool AudioPlayView::pointInside(const QPointF &point) const
{
    return BubbleFrame.contains(point);
}

void AudioPlayView::setDuration(double seconds)
{
    m_duration = seconds;
    if (auto *label = qobject_cast<pf::Label *>(viewWithTag(DurationLabelTag)))
        label->setText(secondsText(seconds));
}

void AudioPlayView::startPlay()
{
    if (JurvanSDLibraryAudio::isAudioExist(m_audioName)) {
        playLocalClip();
        return;
    }
    m_isPlaying = true;
    if (m_likesLabel)
        m_likesLabel->setHidden(true);
    // A reused bubble may show another clip by the time this one arrives.
    VoiceClipDownload::fetch(m_audioName, m_activityIndicator, this, [this, name = m_audioName](bool fetched) {
        m_isPlaying = false;
        if (m_likesLabel)
            m_likesLabel->setHidden(false);
        if (fetched && name == m_audioName)
            playLocalClip();
    });
}

void AudioPlayView::playLocalClip()
{
    // A processor that played before is released, which silences it without a report.
    delete m_processor;
    m_processor = new AudioPlayProcessor(this);
    m_processor->setDelegate(this);
    m_processor->playAudio(m_audioName);
    if (m_processor->player()->isPlaying())
        setPlaying();
}

void AudioPlayView::setPlaying()
{
    m_isPlaying = true;
    m_iconImageView->startAnimating();
}

void AudioPlayView::stop()
{
    if (m_processor && m_processor->player()->isPlaying())
        m_processor->stop();
}

void AudioPlayView::audioPlayProcessorDidStopPlaying(AudioPlayProcessor *processor, bool finished)
{
    Q_UNUSED(finished);
    m_isPlaying = false;
    // Called by the processor itself: it goes once its report is over.
    processor->deleteLater();
    m_processor = nullptr;
    m_iconImageView->stopAnimating();
    m_activityIndicator->stopAnimating();
}
