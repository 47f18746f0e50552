/*
 * Cancels and queries a load through the state its copies share; a finished or already cancelled
 * load ignores a cancel.
 */
#include "Platform/UI/Images/ImageLoadOperation.h"

namespace pf {

void ImageLoadOperation::cancel() const
{
    if (!m_state || m_state->finished || m_state->cancelled)
        return;
    m_state->cancelled = true;
    m_state->finished = true;
    // Run from a local, so the callback is not held by the state it may release.
    if (auto onCancel = std::move(m_state->onCancel))
        onCancel();
}

bool ImageLoadOperation::isCancelled() const
{
    return m_state && m_state->cancelled;
}

bool ImageLoadOperation::isFinished() const
{
    return m_state && m_state->finished;
}

} // namespace pf
