#include "UICommon/Countdown/JurvanCodeCheckerButton.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Countdown/JurvanCountdownTimer.h"

#include <QPointer>

JurvanCodeCheckerButton::JurvanCodeCheckerButton(const QRectF &frame, QWidget *parent) : pf::Button(frame, parent)
{
    setCornerRadius(5);
    setClipsToBounds(true);
    setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::f));
    titleLabel()->setTextAlignment(pf::TextAlignment::Center);
    titleLabel()->setFont(pf::Font::boldSystem(14));
    titleLabel()->setAdjustsFontSizeToFitWidth(true);
    titleLabel()->setMinimumScaleFactor(0.7);
    setTitle(ReadyTitle);
    setTitleColor(Qt::white);
}

JurvanCodeCheckerButton::~JurvanCodeCheckerButton()
{
    stopCounting();
}

QString JurvanCodeCheckerButton::countingTitle(double remain)
{
    return QString::asprintf("已发送  (%.0f)", remain);
}

void JurvanCodeCheckerButton::startCounting()
{
    JurvanCountdownTimer &service = JurvanCountdownTimer::sharedInstance();
    if (service.isRunningTask(task().get()))
        return;
    QPointer<JurvanCodeCheckerButton> button(this);
    m_task = JurvanCountdownTimer::addTaskWithSpace(
        1, kCountdownSeconds,
        [button](JurvanCountdownTimerTask &counting) {
            if (!button)
                return;
            button->setEnabled(false);
            button->setTitle(countingTitle(counting.remain()));
        },
        [button](JurvanCountdownTimerTask &) {
            if (!button)
                return;
            button->setEnabled(true);
            button->setTitle(ReadyTitle);
        });
}

void JurvanCodeCheckerButton::stopCounting()
{
    JurvanCountdownTimer::sharedInstance().removeTask(task().get());
}

double JurvanCodeCheckerButton::elapse() const
{
    const std::shared_ptr<JurvanCountdownTimerTask> counting = task();
    return counting ? counting->elapse() : 0;
}

double JurvanCodeCheckerButton::remain() const
{
    const std::shared_ptr<JurvanCountdownTimerTask> counting = task();
    return counting ? counting->remain() : 0;
}
