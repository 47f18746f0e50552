#pragma once

#include "Platform/Audio/AudioInput.h"

#include <QPointer>

#include <memory>

class QAudioSource;
class QIODevice;

namespace pf {

// The machine's default microphone through Qt's audio source, asked for the recording format.
class DeviceAudioInput : public AudioInput
{
    Q_OBJECT

public:
    explicit DeviceAudioInput(QObject *parent = nullptr);
    ~DeviceAudioInput() override;

    bool start() override;
    void stop() override;

private:
    void readAvailable();
    void stateChanged();

    std::unique_ptr<QAudioSource> m_source;
    QPointer<QIODevice> m_device;
    QByteArray m_partial;
};

} // namespace pf
