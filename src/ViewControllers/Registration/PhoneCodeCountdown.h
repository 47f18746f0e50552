#pragma once

#include "UICommon/Countdown/JurvanCountdownTimer.h"

#include <QString>

#include <functional>

// The wait before another code may be asked for: 300 s from an accepted request, counted every
// second on the shared countdown service. Starting again restarts the wait; the owner hears
// every tick with the seconds left and the end. Nothing is heard once the countdown is
// stopped or gone. GUI thread.
class PhoneCodeCountdown
{
public:
    static constexpr double kResendSeconds = 300;

    using Tick = std::function<void(double remain)>;
    using End = std::function<void()>;

    PhoneCodeCountdown() = default;
    PhoneCodeCountdown(const PhoneCodeCountdown &) = delete;
    PhoneCodeCountdown &operator=(const PhoneCodeCountdown &) = delete;
    ~PhoneCodeCountdown() { stop(); }

    void start(Tick tick, End end);
    void stop();
    bool isRunning() const { return m_task != nullptr; }

    // The code row's text while the countdown runs: "验证码已发送（N）", N the seconds left.
    static QString sentText(double remain);

private:
    JurvanCountdownTimer::TaskPtr m_task;
};
