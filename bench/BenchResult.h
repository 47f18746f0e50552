#pragma once

// The one machine-readable line every benchmark prints, which scripts/bench reads:
// "ratio <metric> <value>", the metric named as in bench/targets.tsv. The human output stays.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

inline void printRatio(const char *metric, double value)
{
    std::printf("ratio %s %.3f\n", metric, value);
    std::fflush(stdout);
}

// Runs the registered benchmarks with the usual console output and keeps each one's real (or
// manual) seconds per iteration and counters, so main can set one beside another.
class Results : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0)
                continue;
            const std::string name = run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
            m_times[name] = run.real_accumulated_time / double(run.iterations);
            for (const auto &[key, counter] : run.counters)
                m_counters[name][key] = counter.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Zero when the benchmark did not run (filtered out or skipped with an error).
    double time(const std::string &name) const
    {
        const auto found = m_times.find(name);
        return found == m_times.end() ? 0 : found->second;
    }
    double counter(const std::string &name, const std::string &key) const
    {
        const auto found = m_counters.find(name);
        if (found == m_counters.end())
            return 0;
        const auto value = found->second.find(key);
        return value == found->second.end() ? 0 : value->second;
    }
    double timeRatio(const std::string &ours, const std::string &baseline) const
    {
        return time(baseline) > 0 ? time(ours) / time(baseline) : 0;
    }

private:
    std::map<std::string, double> m_times;
    std::map<std::string, std::map<std::string, double>> m_counters;
};

// benchmark::Initialize and Shutdown around a run that reports into results.
inline void runAll(int &argc, char **argv, Results &results)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&results);
    benchmark::Shutdown();
}

} // namespace bench
