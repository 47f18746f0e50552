#pragma once

#include "Platform/UI/Controls/Button.h"

#include <memory>

class JurvanCountdownTimerTask;

// The "获取验证码" button: once the screen has had a code sent it calls startCounting, and for
// 300 s the button is disabled and shows the seconds left; then it is ready again. The button
// asks for no code itself. Its countdown stops when the button goes.
class JurvanCodeCheckerButton : public pf::Button
{
    Q_OBJECT

public:
    static inline const QString ReadyTitle = QStringLiteral("获取验证码");
    static constexpr double kCountdownSeconds = 300;

    explicit JurvanCodeCheckerButton(const QRectF &frame = {}, QWidget *parent = nullptr);
    ~JurvanCodeCheckerButton() override;

    // "已发送  (%.0f)" with the seconds left.
    static QString countingTitle(double remain);

    std::shared_ptr<JurvanCountdownTimerTask> task() const { return m_task.lock(); }
    // Nothing while the button's countdown runs.
    void startCounting();
    // Stops the countdown; title and enabled state stay as they are.
    void stopCounting();
    // The countdown's values; 0 without one.
    double elapse() const;
    double remain() const;

private:
    std::weak_ptr<JurvanCountdownTimerTask> m_task;
};
