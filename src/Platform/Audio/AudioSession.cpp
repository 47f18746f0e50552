#include "Platform/Audio/AudioSession.h"

#include "Platform/Audio/Device/DeviceAudioInput.h"
#include "Platform/Audio/Device/DeviceAudioOutput.h"
#include "Platform/Audio/Device/NullAudioOutput.h"

#include <QAudioDevice>
#include <QMediaDevices>

namespace pf {

AudioSession &AudioSession::sharedInstance()
{
    static AudioSession session;
    return session;
}

AudioSession::AudioSession() : m_permission(std::make_unique<DeviceRecordPermission>())
{
}

void AudioSession::setRecordPermission(std::unique_ptr<RecordPermission> permission)
{
    m_permission = permission ? std::move(permission) : std::make_unique<DeviceRecordPermission>();
}

std::unique_ptr<AudioInput> AudioSession::makeInput() const
{
    if (m_inputFactory)
        return m_inputFactory();
    return std::make_unique<DeviceAudioInput>();
}

std::unique_ptr<PcmOutput> AudioSession::makeOutput() const
{
    if (m_outputFactory)
        return m_outputFactory();
    if (QMediaDevices::defaultAudioOutput().isNull())
        return std::make_unique<NullAudioOutput>();
    return std::make_unique<DeviceAudioOutput>();
}

} // namespace pf
