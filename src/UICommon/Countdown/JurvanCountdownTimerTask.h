#pragma once

#include <functional>

// One countdown: a tick interval and a total, a callback for every tick and one for the end.
// Times are seconds; "now" is the project's clock (pf::Clock), so a tick that comes late
// (the event loop was busy, the application was in the background) counts the real time.
class JurvanCountdownTimerTask
{
public:
    using Block = std::function<void(JurvanCountdownTimerTask &task)>;

    // Negative or not-a-number interval and total become 0.
    JurvanCountdownTimerTask(double space, double finish);

    double elapse() const { return m_elapse; }
    double remain() const { return m_remain; }
    double space() const { return m_space; }
    double finish() const { return m_finish; }
    double reservedTime() const { return m_reservedTime; }

    const Block &spaceBlock() const { return m_spaceBlock; }
    void setSpaceBlock(Block block) { m_spaceBlock = std::move(block); }
    const Block &finishBlock() const { return m_finishBlock; }
    void setFinishBlock(Block block) { m_finishBlock = std::move(block); }

    void updateReservedTime();
    // Counts one interval, or the real time since the last update when the tick is 1.5 s or
    // more late.
    void updateDynamicTime();
    // Whether the counted time is still below the total (compared in whole milliseconds).
    bool isFarFromFinish() const;
    // The tick: without a tick callback nothing is counted; otherwise advances when asked and
    // calls back while the total is not reached.
    void performSpaceBlockWithUpdateDynamicTime(bool advance);
    void startHandler() { performSpaceBlockWithUpdateDynamicTime(false); }
    void spaceHandler() { performSpaceBlockWithUpdateDynamicTime(true); }
    // The end: with an end callback, counts the whole total and calls back.
    void finishHandler();

    // Seconds on the project's clock.
    static double now();

private:
    double m_elapse = 0;
    double m_remain;
    double m_space;
    double m_finish;
    double m_reservedTime;
    Block m_spaceBlock;
    Block m_finishBlock;
};
