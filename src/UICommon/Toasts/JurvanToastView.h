#pragma once

#include <functional>
#include <limits>

// What a card shown by the alert toast queue tells it: how long it stays, how it comes and goes,
// and what runs once the toast's overlay has gone.
class JurvanToastView
{
public:
    using DismissedBlock = std::function<void()>;

    static constexpr unsigned kAnimationTypeBounce = 1; // any other value fades
    // Only a dismissal by other means ends a toast of this duration.
    static constexpr double kEndlessDuration = std::numeric_limits<double>::max();

    virtual ~JurvanToastView() = default;

    double duration() const { return m_duration; }
    void setDuration(double seconds) { m_duration = seconds; }
    unsigned animationType() const { return m_animationType; }
    void setAnimationType(unsigned type) { m_animationType = type; }
    const DismissedBlock &dismissedBlock() const { return m_dismissedBlock; }
    void setDismissedBlock(DismissedBlock block) { m_dismissedBlock = std::move(block); }

private:
    double m_duration = 0;
    unsigned m_animationType = 0;
    DismissedBlock m_dismissedBlock;
};
