/*
 * Collects timed work and targets first, then measures and judges them together. Register enters
 * each piece of work in `seconds_` and returns a Figure that reads that entry later; BestTimes
 * fills the entries while the benchmarks run, and only then does Run evaluate the targets.
 * Everything must therefore be added before Run, and a timed figure called earlier gives NaN. The
 * figures refer into the suite's own map, so the suite must outlive them.
 */
#include "bench/suite.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <utility>

namespace bench {
namespace {

// Other load on the machine only ever adds time, so the best of many short repetitions is the
// steadiest figure.
constexpr int kRepetitions = 20;
constexpr double kSecondsPerRepetition = 0.03;

class BestTimes final : public benchmark::BenchmarkReporter {
 public:
  explicit BestTimes(std::map<std::string, double>& seconds) : seconds_(seconds) {}

  bool ReportContext(const Context& /*context*/) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Repetitions also produce aggregates such as the mean, which must not compete for the best
      // time.
      if (run.run_type != Run::RT_Iteration) continue;
      const double seconds = run.cpu_accumulated_time / static_cast<double>(run.iterations);
      // The function name comes without the suffixes for repetitions and minimum time, so it
      // matches the key Register used. An unknown name throws.
      double& best = seconds_.at(run.run_name.function_name);
      // fmin ignores a NaN operand, so the first measurement replaces the initial NaN.
      best = std::fmin(best, seconds);
    }
  }

 private:
  std::map<std::string, double>& seconds_;
};

}  // namespace

Figure Known(double value) {
  return [=] { return value; };
}

Figure Ratio(const Figure& numerator, const Figure& denominator) {
  // Holds copies of both figures and divides only when called, after the times are in.
  return [=] { return numerator() / denominator(); };
}

void Require(bool holds, const std::string& what) {
  if (!holds) throw std::runtime_error("Not so: " + what);
}

void Suite::AtMost(std::string what, Figure figure, double limit) {
  targets_.push_back({std::move(what), std::move(figure), limit, true});
}

void Suite::AtLeast(std::string what, Figure figure, double limit) {
  targets_.push_back({std::move(what), std::move(figure), limit, false});
}

bool Suite::Run() {
  std::puts("Measuring...");
  BestTimes reporter(seconds_);
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("\n");
  for (const auto& [name, seconds] : seconds_) {
    std::printf("%-60s %8.3f ms\n", name.c_str(), seconds * 1000);
  }
  std::printf("\n");
  bool all_met = true;
  for (const auto& [what, figure, limit, is_ceiling] : targets_) {
    const double value = figure();
    const bool met = is_ceiling ? value <= limit : value >= limit;
    std::printf("%-60s %8.3f  %s %5.2f  %s\n", what.c_str(), value, is_ceiling ? "<=" : ">=", limit,
                met ? "ok" : "MISSED");
    // No early exit, so that every target is printed even after a miss.
    all_met &= met;
  }
  return all_met;
}

Figure Suite::Register(const std::string& name,
                       const std::function<void(benchmark::State&)>& loop) {
  // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the library owns what it registers.
  benchmark::RegisterBenchmark(name.c_str(), loop)
      ->Repetitions(kRepetitions)
      ->MinTime(kSecondsPerRepetition);
  // Work that a filter leaves out stays NaN, which meets no target.
  const double& seconds = seconds_[name] = std::numeric_limits<double>::quiet_NaN();
  // References into a std::map survive later insertions, so this one stays good as more work is
  // registered.
  return [&seconds] { return seconds; };
}

}  // namespace bench
