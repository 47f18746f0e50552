#pragma once

#include "Platform/UI/View.h"
#include "UICommon/Voice/AudioPlayProcessor.h"
#include "UICommon/Voice/AudioPlayProcessorDelegate.h"

#include <QPointer>
#include <QSizeF>
#include <QString>

namespace pf {
class ActivityIndicator;
class ImageView;
class Label;
} // namespace pf

// The play bubble of a voice comment: an animated speaker, the length in seconds and an
// optional like count. A tap plays the clip (fetching it first when it is not on the device);
// starting one stops any other comment clip playing in the application.
class AudioPlayView : public pf::View, public AudioPlayProcessorDelegate
{
    Q_OBJECT

public:
    static constexpr int DurationLabelTag = 1000;

    // The room an owner reserves: the bubble (95 x 25) with the like count ("n人顶") to its right,
    // where the spinner takes the count's place while a clip is fetched. The view takes all of
    // it, since a view here clips what lies outside it; only the bubble answers taps.
    static QSizeF fixedSize() { return {155, 25}; }

    AudioPlayView();
    AudioPlayView(const QRectF &frame, const QString &audioName, double duration, int likedCount,
                  QWidget *parent = nullptr);
    ~AudioPlayView() override;

    bool isPlaying() const { return m_isPlaying; }
    double duration() const { return m_duration; }
    void setDuration(double seconds);
    QString audioName() const { return m_audioName; }
    void setAudioName(const QString &name) { m_audioName = name; }
    pf::ImageView *backgroundView() const { return m_backgroundView; }
    pf::ImageView *iconImageView() const { return m_iconImageView; }
    pf::ActivityIndicator *activityIndicator() const { return m_activityIndicator; }
    // Null without likes.
    pf::Label *likesLabel() const { return m_likesLabel; }
    AudioPlayProcessor *processor() const { return m_processor; }

    void startPlay();
    void setPlaying();
    void stop();

    void audioPlayProcessorDidStopPlaying(AudioPlayProcessor *processor, bool finished) override;

    bool pointInside(const QPointF &point) const override;

private:
    void playLocalClip();

    bool m_isPlaying = false;
    double m_duration = 0;
    QString m_audioName;
    pf::ImageView *m_backgroundView;
    pf::ImageView *m_iconImageView;
    pf::ActivityIndicator *m_activityIndicator;
    pf::Label *m_durationLabel;
    pf::Label *m_likesLabel = nullptr;
    QPointer<AudioPlayProcessor> m_processor;
};
