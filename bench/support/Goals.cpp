/*
 * Collects goals in one process-wide list, runs Google Benchmark and compares the times it
 * measured with those goals. AddGoal fills the list, normally while static initialisers run, so it
 * is complete before RunWithGoals reads it. RunWithGoals hands the arguments to the library and
 * runs the benchmarks through a GoalReporter, which keeps each successful run's time in seconds
 * under the benchmark's name. PrintGoal then looks those names up, so goal lines can only be
 * printed after the run.
 */
#include "bench/support/Goals.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <optional>

#include <unistd.h>

namespace ZentorBench {

namespace {

std::vector<Goal>& goals()
{
    // Built on the first call, so AddGoal works from a static initialiser in any source file,
    // whatever order those run in.
    static std::vector<Goal> list;
    return list;
}

// Keeps the console output and remembers the real time per iteration of every benchmark run, in seconds.
class GoalReporter : public benchmark::ConsoleReporter {
public:
    explicit GoalReporter(OutputOptions options)
        : ConsoleReporter(options)
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            // A failed run leaves no time, so a goal that depends on it prints no line instead of
            // a false "ok". Repetitions share a name, and the last one stored wins.
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            // Seconds make benchmarks with different units comparable: 1.8 reported in
            // milliseconds is stored as 1.8 / 1e3 = 0.0018.
            times[run.benchmark_name()] = run.GetAdjustedRealTime() / unitsPerSecond(run.time_unit);
        }
    }

    std::optional<double> Seconds(const std::string& name) const
    {
        auto found = times.find(name);
        if (found == times.end()) return std::nullopt;
        return found->second;
    }

private:
    static double unitsPerSecond(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kNanosecond: return 1e9;
        case benchmark::kMicrosecond: return 1e6;
        case benchmark::kMillisecond: return 1e3;
        case benchmark::kSecond: return 1;
        }
        return 1e9;
    }

    std::map<std::string, double> times;
};

std::string Milliseconds(double seconds, const std::string& unit = "ms")
{
    char text[48];
    std::snprintf(text, sizeof text, "%.3f%s", seconds * 1e3, unit.c_str());
    return text;
}

std::string Ratio(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2fx", value);
    return text;
}

// A filter that selects exactly the benchmarks the goals name (names are matched as whole words).
std::string GoalsFilter()
{
    std::string filter;
    auto add = [&](const std::string& name) {
        if (name.empty()) return;
        if (!filter.empty()) filter += '|';
        // The anchors keep "BM_FullRender" from also selecting "BM_FullRenderFlat"; two names give
        // "^A$|^B$".
        filter += '^' + name + '$';
    };
    for (const auto& goal : goals()) {
        add(goal.measured);
        add(goal.baseline);
    }
    return filter;
}

void PrintGoal(const Goal& goal, const GoalReporter& reporter)
{
    auto measured = reporter.Seconds(goal.measured);
    if (!measured) return;
    if (goal.baseline.empty()) {
        // The target is in milliseconds: 0.0018 s becomes 1.8 and meets a target of 2.0.
        bool ok = *measured * 1e3 <= goal.target;
        std::cout << "goal " << goal.name << ' ' << Milliseconds(*measured, goal.unit) << ' '
                  << Milliseconds(goal.target / 1e3, goal.unit) << (ok ? " ok" : " short") << " (project "
                  << Milliseconds(*measured, goal.unit) << ")\n";
        return;
    }
    auto baseline = reporter.Seconds(goal.baseline);
    if (!baseline || *baseline <= 0) return;
    double ratio = *measured / *baseline;
    bool ok = ratio <= goal.target;
    std::cout << "goal " << goal.name << ' ' << Ratio(ratio) << ' ' << Ratio(goal.target) << (ok ? " ok" : " short")
              << " (project " << Milliseconds(*measured) << ", baseline " << Milliseconds(*baseline) << ")\n";
}

} // namespace

void AddGoal(Goal goal) { goals().push_back(std::move(goal)); }

int RunWithGoals(int argc, char** argv)
{
    // --goals is ours; everything else goes to Google Benchmark.
    std::vector<char*> args;
    bool goalsOnly = false;
    std::string filterArgument;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--goals") == 0) {
            goalsOnly = true;
            continue;
        }
        args.push_back(argv[i]);
    }
    if (goalsOnly) {
        // An empty filter would select every benchmark, so a program without goals stops here.
        if (goals().empty()) return 0;
        // The string is declared outside this block because args keeps a pointer into its buffer,
        // which Initialize reads later.
        filterArgument = "--benchmark_filter=" + GoalsFilter();
        args.push_back(filterArgument.data());
    }
    int count = static_cast<int>(args.size());
    // Initialize removes the flags it knows and lowers count, so whatever remains was not
    // understood.
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    // Colours only on a terminal and never with --goals, so the goal lines can be picked out of the output.
    bool colour = !goalsOnly && isatty(STDOUT_FILENO);
    GoalReporter reporter(colour ? benchmark::ConsoleReporter::OO_Defaults : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& goal : goals()) PrintGoal(goal, reporter);
    std::cout.flush();
    benchmark::Shutdown();
    return 0;
}

} // namespace ZentorBench
