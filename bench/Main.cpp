// Times every row of Workloads.cpp beside its yardstick, and prints the table.

#include "Workload.h"
#include "common/System.h"
#include "common/Text.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>

namespace {

// Prepare is finished before the clock is first read, so its cost stays out of the result.
double Seconds(Workload& workload)
{
    workload.Prepare();
    const auto start = std::chrono::steady_clock::now();
    workload.Run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, because sorting would disturb the caller's list, and needs at least one value.
// With 101 times it returns the one at index 50; with an even count, the upper of the two in the
// middle.
double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void Measure(benchmark::State& state, const Row& row)
{
    const auto workload = row.make(), yardstick = row.makeYardstick();
    std::vector<double> times, yardstickTimes;
    // Each is run on its own, with the caches warm; the yardstick before and after, in case the machine drifts.
    const auto measureYardstick = [&] {
        // A row of 101 runs gets 25 yardstick runs on each side, 50 in all; one of 11 runs gets
        // 22.
        for (int run = 0; run < std::min(row.runs, 25); run++)
            yardstickTimes.push_back(Seconds(*yardstick));
    };

    measureYardstick();
    for ([[maybe_unused]] const auto iteration : state) {
        times.push_back(Seconds(*workload));
        state.SetIterationTime(times.back());
    }
    measureYardstick();

    // Medians of 3 ms and 2 ms give 1.50; against a limit of 1.2 the table then says "1.2 R,
    // missed".
    const double multiple = Median(times) / Median(yardstickTimes);
    const std::string limit =
        row.limit ? Format("%g %s%s", row.limit, row.unit, multiple > row.limit ? ", missed" : "") : "";
    // Shows the lower 32 bits; a hash of 0 leaves the column empty.
    const std::string hash = workload->Hash() ? Format("%08x", unsigned(workload->Hash())) : "";
    state.SetLabel(Format("| %-50s | %7.2f | %5.2f %-7s | %-20s | %-8s |", row.name.c_str(), Median(times) * 1000,
                          multiple, row.unit, limit.c_str(), hash.c_str()));
}

/// Prints the labels, which are the lines of a Markdown table.
class TableReporter : public benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override
    {
        std::printf("| %-50s | %7s | %-13s | %-20s | %-8s |\n|---|--:|---|---|---|\n", "scene", "ms", "multiple",
                    "at most", "hash");
        // False would keep the library from running the benchmarks.
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            std::puts(run.report_label.c_str());
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char** argv)
{
    FlushDenormalsToZero();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    // The rows are gone after this loop, so each registration keeps its own copy for Measure. The
    // fixed iteration count stops the library from choosing one itself.
    for (const Row& row : Rows())
        benchmark::RegisterBenchmark(row.name.c_str(), Measure, row)->Iterations(row.runs)->UseManualTime();
    TableReporter table;
    benchmark::RunSpecifiedBenchmarks(&table);
}
