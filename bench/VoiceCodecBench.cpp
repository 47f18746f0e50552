// Encoding and decoding one minute of speech with our iLBC codec (30 ms frames, as the app
// records), as a share of real time: "percent_of_real_time" 2 is 2 % of the minute. Encoding
// has the target (bench/targets.tsv); decoding is reported beside it.
#include "Platform/Audio/Ilbc/IlbcDecoder.h"
#include "Platform/Audio/Ilbc/IlbcEncoder.h"
#include "BenchResult.h"

#include "support/AudioSamples.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int MinuteSamples = 60 * 8000;

const std::vector<std::int16_t> &minuteOfSpeech()
{
    static const std::vector<std::int16_t> minute = [] {
        const std::vector<std::int16_t> speech = audiotest::sample(QStringLiteral("speech.wav"));
        std::vector<std::int16_t> samples;
        samples.reserve(MinuteSamples);
        while (samples.size() < std::size_t(MinuteSamples) && !speech.empty())
            samples.insert(samples.end(), speech.begin(), speech.end());
        samples.resize(MinuteSamples);
        return samples;
    }();
    return minute;
}

std::vector<std::uint8_t> encodeMinute()
{
    pf::IlbcEncoder encoder(pf::IlbcMode::Ms30);
    const std::size_t length = std::size_t(encoder.frameLength());
    const std::size_t bytes = std::size_t(encoder.frameBytes());
    const std::vector<std::int16_t> &minute = minuteOfSpeech();
    std::vector<std::uint8_t> frames(minute.size() / length * bytes);
    for (std::size_t frame = 0; frame < minute.size() / length; ++frame)
        encoder.encode(std::span<const std::int16_t>(minute).subspan(frame * length, length),
                       std::span<std::uint8_t>(frames).subspan(frame * bytes, bytes));
    return frames;
}

// Times each run of the work and reports its average as a percentage of the minute it handles.
template <class Work>
void runAsShareOfTheMinute(benchmark::State &state, Work work)
{
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        work();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["percent_of_real_time"] = benchmark::Counter(seconds / 60.0 * 100.0, benchmark::Counter::kAvgIterations);
}

void EncodeMinuteOfSpeech(benchmark::State &state)
{
    minuteOfSpeech();
    runAsShareOfTheMinute(state, [] { benchmark::DoNotOptimize(encodeMinute()); });
}

void DecodeMinuteOfSpeech(benchmark::State &state)
{
    const std::vector<std::uint8_t> frames = encodeMinute();
    std::vector<std::int16_t> samples(MinuteSamples);
    runAsShareOfTheMinute(state, [&] {
        pf::IlbcDecoder decoder(pf::IlbcMode::Ms30);
        for (std::size_t frame = 0; frame < frames.size() / 50; ++frame)
            decoder.decode(std::span<const std::uint8_t>(frames).subspan(frame * 50, 50),
                           std::span<std::int16_t>(samples).subspan(frame * 240, 240));
        benchmark::DoNotOptimize(samples.data());
    });
}

} // namespace

BENCHMARK(EncodeMinuteOfSpeech)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeMinuteOfSpeech)->Unit(benchmark::kMillisecond);
int main(int argc, char **argv)
{
    bench::Results results;
    bench::runAll(argc, argv, results);
    // Encoding's share of real time, in percent.
    bench::printRatio("voice_encode_percent", results.counter("EncodeMinuteOfSpeech", "percent_of_real_time"));
    return 0;
}
