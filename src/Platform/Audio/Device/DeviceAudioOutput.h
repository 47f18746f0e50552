/*
 * Declares a playback output that owns the samples, a byte array, a buffer and the Qt sink.
 */
#pragma once

#include "Platform/Audio/PcmOutput.h"

#include <QBuffer>

#include <memory>

class QAudioSink;

namespace pf {

// The machine's default speaker through Qt's audio sink.
class DeviceAudioOutput : public PcmOutput
{
    Q_OBJECT

public:
    explicit DeviceAudioOutput(QObject *parent = nullptr);
    ~DeviceAudioOutput() override;

    bool start(PcmSamples samples, qint64 first) override;
    void suspend() override;
    void resume() override;
    void stop() override;
    qint64 playedSamples() const override;

private:
    void stateChanged();

    PcmSamples m_samples;
    QByteArray m_bytes;
    QBuffer m_buffer;
    // Declared last, so it is destroyed first, while the buffer and bytes above still exist.
    std::unique_ptr<QAudioSink> m_sink;
};

} // namespace pf
