#pragma once

#include "Platform/UI/ViewController.h"

#include <QPointer>
#include <QUrl>

class QMediaPlayer;

namespace pf {

class Button;
class Label;
class VideoFrameView;

// The full-screen player of one video: the picture on black, a "完成" button that closes it, a
// spinner while the video loads and the message "视频无法播放" when it cannot be played (an
// address that is not a video, a failed download, a format nothing decodes). Playing starts when
// the player appears and stops when it disappears.
class MoviePlayerViewController : public ViewController
{
    Q_OBJECT

public:
    static inline const QString UnplayableText = QStringLiteral("视频无法播放");

    explicit MoviePlayerViewController(const QUrl &contentUrl, QObject *parent = nullptr);
    ~MoviePlayerViewController() override;

    QUrl contentURL() const { return m_contentUrl; }
    bool showsUnplayableMessage() const;

protected:
    void loadView() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void play();
    void showUnplayable();

    QUrl m_contentUrl;
    QMediaPlayer *m_player = nullptr;
    QPointer<VideoFrameView> m_frameView;
    QPointer<Label> m_message;
    QPointer<Button> m_doneButton;
};

} // namespace pf
