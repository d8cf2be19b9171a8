#pragma once

// Goals of a benchmark program: each goal compares a measured benchmark with either a baseline benchmark of
// the same run (a ratio target such as "at most 0.5x") or a fixed time (an absolute target such as "at most
// 2 ms"). A program declares its goals and replaces BENCHMARK_MAIN with ZENTOR_BENCHMARK_MAIN_WITH_GOALS.
//
// With --goals the program runs only the benchmarks its goals name and prints, after the usual table, one
// line per goal:
//     goal NAME MEASURED TARGET ok|short (project P, baseline B)
// where MEASURED and TARGET are ratios ("0.42x") or times ("1.80ms"). Without --goals it behaves like any
// Google Benchmark program and prints the goal lines only for goals whose benchmarks ran.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace ZentorBench {

struct Goal {
    std::string name;
    // The benchmark measured for the project; its real time per iteration is taken.
    std::string measured;
    // A baseline benchmark of the same program (ratio goal), or empty for an absolute goal.
    std::string baseline;
    // The largest acceptable value: a ratio (measured / baseline) or, with no baseline, milliseconds.
    double target { 0 };
    // What an absolute goal's milliseconds stand for when the benchmark reports another quantity as its manual
    // time (a resident set in megabytes, say): printed after the numbers instead of "ms".
    std::string unit { "ms" };
};

// Registers a goal; call from a static initialiser or before RunWithGoals.
void AddGoal(Goal goal);

// Runs the program's benchmarks (all, or with --goals only the goals' ones) and prints the goal lines.
// Returns 0, or 1 when an argument was not understood.
int RunWithGoals(int argc, char** argv);

} // namespace ZentorBench

// Declares a goal at namespace scope: ZENTOR_GOAL(render_text, "BM_Project", "BM_Baseline", 0.5);
#define ZENTOR_GOAL(id, measured, baseline, target)                                                                   \
    static const bool zentorGoal_##id = [] {                                                                         \
        ::ZentorBench::AddGoal({ #id, measured, baseline, target });                                                  \
        return true;                                                                                                  \
    }()

// An absolute goal whose benchmark reports another quantity as milliseconds of manual time:
// ZENTOR_GOAL_IN(first_page_memory_mb, "BM_Memory", 150, "MB").
#define ZENTOR_GOAL_IN(id, measured, target, unit)                                                                    \
    static const bool zentorGoal_##id = [] {                                                                         \
        ::ZentorBench::AddGoal({ #id, measured, "", target, unit });                                                  \
        return true;                                                                                                  \
    }()

#define ZENTOR_BENCHMARK_MAIN_WITH_GOALS()                                                                            \
    int main(int argc, char** argv) { return ::ZentorBench::RunWithGoals(argc, argv); }
