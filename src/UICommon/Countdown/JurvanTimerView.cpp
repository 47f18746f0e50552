#include "UICommon/Countdown/JurvanTimerView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ViewAnimation.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "UICommon/Countdown/JurvanCountdownTimer.h"
#include "UICommon/RichText/RLBAttributedLabel.h"

#include <QPointer>

#include <cmath>

namespace {

const QColor kRed(255, 0, 0);
const QColor kEndedGrey(188, 188, 188);
constexpr qreal kTextBottom = 28;
constexpr double kBannerFadeSeconds = 0.3;

} // namespace

JurvanTimerView::JurvanTimerView(const QRectF &frame, qint32 time, qint32 type, QWidget *parent)
    : pf::View(frame, parent), m_countDownView(new pf::View(bounds(), this)), m_time(time), m_timerType(type)
{
    createUI();
    pf::NotificationCenter::defaultCenter().addObserver(this, CancelTimerNotification,
                                                        [this](const pf::Notification &) { cancleTimer(); });
}

JurvanTimerView::~JurvanTimerView()
{
    cancleTimer();
}

AttributedText JurvanTimerView::remainingTimeText(qint64 seconds)
{
    const QVariantMap number{{AttributedText::FontAttribute, pf::Font::boldSystem(16)},
                             {AttributedText::ForegroundColorAttribute, kRed}};
    const QVariantMap unit{{AttributedText::FontAttribute, pf::Font::system(11)}};
    const qint64 pieces[] = {seconds / 86400, (seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60};
    const QString units[] = {QStringLiteral("天"), QStringLiteral("小时"), QStringLiteral("分"), QStringLiteral("秒")};
    AttributedText text;
    for (int i = 0; i < 4; ++i) {
        text.append(QString::asprintf("%02lld", static_cast<long long>(pieces[i])), number);
        text.append(units[i], unit);
    }
    return text;
}

void JurvanTimerView::createUI()
{
    m_strLabel = new pf::Label(m_countDownView);
    m_strLabel->setText(m_timerType != 0 ? EndCaption : StartCaption);
    m_strLabel->setFont(pf::Font::boldSystem(14));
    // The caption lies on the page itself: the labels' text colour, where the bar titles' colour of
    // a coloured theme would vanish on the light page.
    m_strLabel->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::b));

    m_timeLabel = new RLBAttributedLabel(m_countDownView);
    m_timeLabel->setTextAlignment(pf::TextAlignment::Right);
    m_timeLabel->setText(remainingTimeText(m_time));
    layoutCaptionAndTime();

    m_promptLabel = newPrompt(StartPrompt, kRed);
    m_endPromptLabel = newPrompt(EndPrompt, kEndedGrey);
}

void JurvanTimerView::layoutCaptionAndTime()
{
    const QSizeF caption = m_strLabel->sizeThatFits(QSizeF(0, 0));
    m_strLabel->setFrame(QRectF(15, kTextBottom - caption.height(), caption.width(), caption.height()));
    const qreal x = m_strLabel->frame().right();
    const qreal height = m_timeLabel->sizeThatFits(QSizeF(0, 0)).height();
    m_timeLabel->setFrame(QRectF(x, kTextBottom - PointRounding::up(height),
                                 m_countDownView->bounds().width() - 10 - x, height));
}

pf::Label *JurvanTimerView::newPrompt(const QString &text, const QColor &background)
{
    auto *prompt = new pf::Label(QRectF(0, 0, m_countDownView->bounds().width(), kHeight), m_countDownView);
    prompt->setText(text);
    prompt->setFont(pf::Font::boldSystem(14));
    prompt->setBackgroundColor(background);
    prompt->setTextColor(Qt::white);
    prompt->setTextAlignment(pf::TextAlignment::Center);
    prompt->setHidden(true);
    return prompt;
}

void JurvanTimerView::loadTimerWithTime(qint64 seconds, qint32 type)
{
    cancleTimer();
    m_strLabel->setText(type != 0 ? EndCaption : StartCaption);
    layoutCaptionAndTime();
    m_promptLabel->setHidden(true);
    m_endPromptLabel->setHidden(true);
    setLabelHidden(false);

    QPointer<JurvanTimerView> view(this);
    m_task = JurvanCountdownTimer::addTaskWithSpace(
        1, double(seconds),
        [view](JurvanCountdownTimerTask &task) {
            if (view)
                view->showRemainingTime(std::llround(task.remain()));
        },
        [view, type](JurvanCountdownTimerTask &) {
            if (!view)
                return;
            if (type != 0)
                view->loadendPromptLabel();
            else
                view->loadPromptLabel();
        });
}

void JurvanTimerView::cancleTimer()
{
    JurvanCountdownTimer::sharedInstance().removeTask(m_task.lock().get());
    m_task.reset();
}

bool JurvanTimerView::isCounting() const
{
    return JurvanCountdownTimer::sharedInstance().isRunningTask(m_task.lock().get());
}

void JurvanTimerView::showRemainingTime(qint64 seconds)
{
    m_timeLabel->setText(remainingTimeText(seconds));
}

void JurvanTimerView::setLabelHidden(bool hidden)
{
    m_strLabel->setHidden(hidden);
    m_timeLabel->setHidden(hidden);
}

void JurvanTimerView::loadPromptLabel()
{
    showPrompt(m_promptLabel);
    if (JurvanTimerViewDelegate *timerDelegate = m_delegate.get())
        timerDelegate->startTimerIsOver();
}

void JurvanTimerView::loadendPromptLabel()
{
    showPrompt(m_endPromptLabel);
    if (JurvanTimerViewDelegate *timerDelegate = m_delegate.get())
        timerDelegate->endtTimerIsOver();
}

void JurvanTimerView::showPrompt(pf::Label *prompt)
{
    setLabelHidden(true);
    prompt->setHidden(false);
    prompt->setAlpha(0);
    pf::ViewAnimation::animate(kBannerFadeSeconds, 0, pf::ViewAnimation::CurveLinear, [prompt] { prompt->setAlpha(1); });
}
