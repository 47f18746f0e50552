#include "Platform/Audio/Device/DeviceAudioInput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QMediaDevices>

namespace pf {

DeviceAudioInput::DeviceAudioInput(QObject *parent) : AudioInput(parent)
{
}

DeviceAudioInput::~DeviceAudioInput()
{
    stop();
}

bool DeviceAudioInput::start()
{
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    QAudioFormat format;
    format.setSampleRate(SampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (device.isNull() || !device.isFormatSupported(format))
        return false;
    m_partial.clear();
    m_source = std::make_unique<QAudioSource>(device, format);
    connect(m_source.get(), &QAudioSource::stateChanged, this, &DeviceAudioInput::stateChanged);
    m_device = m_source->start();
    if (!m_device) {
        m_source.reset();
        return false;
    }
    connect(m_device, &QIODevice::readyRead, this, &DeviceAudioInput::readAvailable);
    return true;
}

void DeviceAudioInput::stop()
{
    if (!m_source)
        return;
    m_source->disconnect(this);
    if (m_device)
        m_device->disconnect(this);
    m_source->stop();
    m_source.reset();
}

void DeviceAudioInput::readAvailable()
{
    if (!m_device)
        return;
    // Reads may end inside a sample; its first byte waits for the rest.
    m_partial.append(m_device->readAll());
    const qsizetype whole = m_partial.size() - m_partial.size() % 2;
    if (whole == 0)
        return;
    const QByteArray samples = m_partial.left(whole);
    m_partial.remove(0, whole);
    emit samplesArrived(samples);
}

void DeviceAudioInput::stateChanged()
{
    if (m_source && m_source->error() != QAudio::NoError) {
        stop();
        emit failed();
    }
}

} // namespace pf
