// Runs timed work through Google Benchmark and holds the figures against their targets.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// A number that is known once the suite has run.
using Figure = std::function<double()>;

Figure Known(double value);
Figure Ratio(const Figure& numerator, const Figure& denominator);

// Throws unless the work to be timed gives the right result, for a wrong one can be had at any
// speed.
void Require(bool holds, const std::string& what);

class Suite {
 public:
  // The seconds that `work` takes. What it returns is destroyed off the clock.
  template <class Work>
  Figure Time(const std::string& name, Work work) {
    return Register(name, [work = std::move(work)](benchmark::State& state) {
      // Where data happens to lie changes the time by several percent. A fresh copy in recycled
      // memory gives every repetition, of either side, the same chances.
      Work fresh = work;  // NOLINT(performance-unnecessary-copy-initialization)
      fresh();            // Takes the page faults and the cold caches off the clock.
      while (state.KeepRunning()) {
        {
          auto result = fresh();
          benchmark::DoNotOptimize(result);
          state.PauseTiming();
        }
        state.ResumeTiming();
      }
    });
  }

  void AtMost(std::string what, Figure figure, double limit);
  void AtLeast(std::string what, Figure figure, double limit);

  // Times everything and prints each figure beside its target. False if any is missed.
  bool Run();

 private:
  struct Target {
    std::string what;
    Figure figure;
    double limit;
    bool is_ceiling;
  };

  Figure Register(const std::string& name, const std::function<void(benchmark::State&)>& loop);

  std::map<std::string, double> seconds_;
  std::vector<Target> targets_;
};

void AddLibraryTargets(Suite& suite);
void AddStripTargets(Suite& suite);
void AddExporterTargets(Suite& suite);

}  // namespace bench
