#include "Platform/UI/Media/MoviePlayerViewController.h"

#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Media/VideoFrameView.h"
#include "Platform/UI/Screen.h"

#include <QAudioOutput>
#include <QVideoSink>
#include <QMediaPlayer>

namespace pf {

namespace {

constexpr qreal kBandTop = 20;
const QRectF kDoneButtonFrame(8, kBandTop + 6, 60, 32);

} // namespace

MoviePlayerViewController::MoviePlayerViewController(const QUrl &contentUrl, QObject *parent)
    : ViewController(parent), m_contentUrl(contentUrl)
{
}

MoviePlayerViewController::~MoviePlayerViewController()
{
    if (m_player)
        m_player->stop();
}

void MoviePlayerViewController::loadView()
{
    auto *root = new View(Screen::main().bounds());
    root->setBackgroundColor(Qt::black);

    m_frameView = new VideoFrameView(root);
    m_frameView->setFrame(root->bounds());
    m_frameView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);

    auto *spinner = new ActivityIndicator(ActivityIndicator::Style::WhiteLarge, root);
    spinner->sizeToFit();
    spinner->setCenter(root->bounds().center());
    spinner->setTag(1);

    m_message = new Label(QRectF(0, 0, root->bounds().width(), 40), root);
    m_message->setCenter(root->bounds().center());
    m_message->setTextAlignment(TextAlignment::Center);
    m_message->setTextColor(Qt::white);
    m_message->setFont(Font::system(16));
    m_message->setText(UnplayableText);
    m_message->setHidden(true);

    m_doneButton = new Button(kDoneButtonFrame, root);
    m_doneButton->setTitle(QStringLiteral("完成"));
    m_doneButton->setTitleColor(Qt::white);
    m_doneButton->addTarget(this, Control::TouchUpInside, [this](Control *) { dismissViewController(true); });
    setView(root);
}

bool MoviePlayerViewController::showsUnplayableMessage() const
{
    return m_message && !m_message->isHidden();
}

void MoviePlayerViewController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    play();
}

void MoviePlayerViewController::viewWillDisappear(bool animated)
{
    if (m_player)
        m_player->pause();
    ViewController::viewWillDisappear(animated);
}

void MoviePlayerViewController::play()
{
    if (!m_contentUrl.isValid() || m_contentUrl.isEmpty()) {
        showUnplayable();
        return;
    }
    if (!m_player) {
        m_player = new QMediaPlayer(this);
        m_player->setAudioOutput(new QAudioOutput(m_player));
        m_player->setVideoOutput(m_frameView->videoSink());
        connect(m_player, &QMediaPlayer::errorOccurred, this, [this] { showUnplayable(); });
        connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::InvalidMedia)
                showUnplayable();
            if (auto *spinner = qobject_cast<ActivityIndicator *>(view()->viewWithTag(1))) {
                const bool loading = status == QMediaPlayer::LoadingMedia || status == QMediaPlayer::StalledMedia;
                loading ? spinner->startAnimating() : spinner->stopAnimating();
            }
        });
        m_player->setSource(m_contentUrl);
    }
    m_player->play();
}

void MoviePlayerViewController::showUnplayable()
{
    if (auto *spinner = qobject_cast<ActivityIndicator *>(view()->viewWithTag(1)))
        spinner->stopAnimating();
    if (m_message)
        m_message->setHidden(false);
}

} // namespace pf
