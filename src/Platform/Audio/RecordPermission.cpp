#include "Platform/Audio/RecordPermission.h"

#include "Platform/Foundation/BackgroundQueue.h"

#include <QAudioDevice>
#include <QMediaDevices>

namespace pf {

RecordPermission::Code DeviceRecordPermission::recordPermission() const
{
    return QMediaDevices::audioInputs().isEmpty() ? Denied : Granted;
}

void DeviceRecordPermission::requestRecordPermission(Answer answer)
{
    if (answer)
        answer(recordPermission() == Granted);
}

void FixedRecordPermission::requestRecordPermission(Answer answer)
{
    ++m_requests;
    // Like the system's, the answer comes from another thread.
    BackgroundQueue::run([answer = std::move(answer), granted = m_grants] {
        if (answer)
            answer(granted);
    });
}

} // namespace pf
