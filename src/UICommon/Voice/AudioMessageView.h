#pragma once

#include "Platform/Audio/AudioPlayer.h"
#include "Platform/UI/View.h"

#include <QPointer>
#include <QString>

#include <memory>

class JurvanPublic;

namespace pf {
class ActivityIndicator;
class ImageView;
class Label;
} // namespace pf

// The voice bubble of a conversation message, on the left for the other party's messages and
// on the right for the user's own. A tap plays the clip (fetching it first when it is not on
// the device), pauses it, or resumes it; after the end a tap plays it again. It keeps its own
// player and leaves other bubbles alone.
class AudioMessageView : public pf::View, public pf::AudioPlayerDelegate
{
    Q_OBJECT

public:
    // Always 100 x 41 at the frame's origin.
    explicit AudioMessageView(const QRectF &frame, QWidget *parent = nullptr);
    ~AudioMessageView() override;

    bool isPlaying() const { return m_isPlaying; }
    bool isPositionLeft() const { return m_isPositionLeft; }
    QString messageId() const { return m_messageId; }
    double duration() const { return m_duration; }
    pf::ImageView *backgroundView() const { return m_backgroundView; }
    pf::ImageView *playView() const { return m_playView; }
    pf::Label *durationLabel() const { return m_durationLabel; }
    pf::ActivityIndicator *activityIndicator() const { return m_activityIndicator; }
    pf::AudioPlayer *player() const { return m_player; }

    // Shows another message; a clip playing is paused and its player dropped.
    void setData(const std::shared_ptr<JurvanPublic> &message);
    void togglePlay();
    void startPlay();
    void playLocalFile(const QUrl &fileURL);

    void audioPlayerDidFinishPlaying(pf::AudioPlayer *player, bool successfully) override;

private:
    void stopAnimations();

    bool m_isPlaying = false;
    bool m_isPositionLeft = false;
    QString m_messageId;
    double m_duration = 0;
    pf::ImageView *m_backgroundView;
    pf::ActivityIndicator *m_activityIndicator;
    pf::ImageView *m_playView;
    pf::Label *m_durationLabel;
    QPointer<pf::AudioPlayer> m_player;
};
