/*
 * Each advance runs the step given at construction, ignores the elapsed time and returns false.
 */
#include "ViewControllers/Feed/SlideFrameDriver.h"

SlideFrameDriver::SlideFrameDriver(std::function<void()> step, QObject *parent)
    : pf::Animation(parent), m_step(std::move(step))
{
}

bool SlideFrameDriver::advance(qint64 elapsedMs)
{
    Q_UNUSED(elapsedMs);
    m_step();
    return false;
}
