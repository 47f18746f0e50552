#include "Platform/Audio/Device/DeviceAudioOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>

namespace pf {

DeviceAudioOutput::DeviceAudioOutput(QObject *parent) : PcmOutput(parent)
{
}

DeviceAudioOutput::~DeviceAudioOutput()
{
    stop();
}

bool DeviceAudioOutput::start(PcmSamples samples, qint64 first)
{
    stop();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    QAudioFormat format;
    format.setSampleRate(SampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (device.isNull() || !samples)
        return false;
    m_samples = std::move(samples);
    const qint64 from = std::clamp<qint64>(first, 0, qint64(m_samples->size()));
    // The sink reads the samples in place; the shared vector outlives the buffer.
    m_bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(m_samples->data() + from),
                                      qsizetype(m_samples->size() - std::size_t(from)) * qsizetype(sizeof(std::int16_t)));
    m_buffer.setData(m_bytes);
    m_buffer.open(QIODevice::ReadOnly);
    m_sink = std::make_unique<QAudioSink>(device, format);
    connect(m_sink.get(), &QAudioSink::stateChanged, this, &DeviceAudioOutput::stateChanged);
    m_sink->start(&m_buffer);
    return m_sink->error() == QAudio::NoError;
}

void DeviceAudioOutput::suspend()
{
    if (m_sink)
        m_sink->suspend();
}

void DeviceAudioOutput::resume()
{
    if (m_sink)
        m_sink->resume();
}

void DeviceAudioOutput::stop()
{
    if (m_sink) {
        m_sink->disconnect(this);
        m_sink->stop();
        m_sink.reset();
    }
    m_buffer.close();
}

qint64 DeviceAudioOutput::playedSamples() const
{
    return m_sink ? m_sink->processedUSecs() * SampleRate / 1000000 : 0;
}

void DeviceAudioOutput::stateChanged()
{
    if (!m_sink)
        return;
    if (m_sink->error() != QAudio::NoError && m_sink->error() != QAudio::UnderrunError) {
        stop();
        emit failed();
    } else if (m_sink->state() == QAudio::IdleState && m_buffer.atEnd()) {
        stop();
        emit finished();
    }
}

} // namespace pf
