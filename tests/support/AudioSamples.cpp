#include "AudioSamples.h"

#include "Platform/Audio/Device/WavFile.h"
#include "Platform/Foundation/Timer.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace audiotest {

QString samplePath(const QString &name)
{
    return QStringLiteral(PORTAL_AUDIO_SAMPLES_DIR "/") + name;
}

std::vector<std::int16_t> sample(const QString &name)
{
    const auto samples = pf::WavFile::readMono16(samplePath(name), 8000);
    EXPECT_TRUE(samples.has_value()) << name.toStdString();
    return samples.value_or(std::vector<std::int16_t>());
}

double similarity(std::span<const std::int16_t> reference, std::span<const std::int16_t> other, int maxDelay, int skip)
{
    double best = -1;
    for (int delay = 0; delay <= maxDelay; ++delay) {
        double cross = 0;
        double referenceEnergy = 0;
        double otherEnergy = 0;
        for (std::size_t n = std::size_t(skip); n < reference.size() && n + delay < other.size(); ++n) {
            const double a = reference[n];
            const double b = other[n + delay];
            cross += a * b;
            referenceEnergy += a * a;
            otherEnergy += b * b;
        }
        if (referenceEnergy > 0 && otherEnergy > 0)
            best = std::max(best, cross / std::sqrt(referenceEnergy * otherEnergy));
    }
    return best;
}

double snr(std::span<const std::int16_t> reference, std::span<const std::int16_t> other, int skip)
{
    double signal = 0;
    double noise = 0;
    for (std::size_t n = std::size_t(skip); n < std::min(reference.size(), other.size()); ++n) {
        const double difference = double(reference[n]) - double(other[n]);
        signal += double(reference[n]) * reference[n];
        noise += difference * difference;
    }
    return noise > 0 ? 10 * std::log10(signal / noise) : 200.0;
}

} // namespace audiotest

ManualTime::ManualTime()
{
    pf::Timer::setManualTime(true);
}

ManualTime::~ManualTime()
{
    pf::Timer::setManualTime(false);
}

void ManualTime::advance(int milliseconds, int stepMilliseconds)
{
    for (int done = 0; done < milliseconds; done += stepMilliseconds) {
        pf::Timer::advance(std::chrono::milliseconds(std::min(stepMilliseconds, milliseconds - done)));
        QCoreApplication::processEvents();
    }
}
