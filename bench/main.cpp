#include <benchmark/benchmark.h>

#include "Workloads.h"
#include "support/EngineRig.h"

namespace {

// Long enough for all 192 voices to have started.
constexpr int WARM_UP_BLOCKS = 30;

/// One block an iteration, through the engine and the driver.
template <class Workload>
void render(benchmark::State& state) {
    support::EngineRig rig;
    const Workload workload;
    if (support::peak(rig.play(WARM_UP_BLOCKS)) == 0) return state.SkipWithError("the workload is silent");

    for ([[maybe_unused]] const auto iteration : state)
        benchmark::DoNotOptimize(rig.fakes.soundOutput.request().data());

    const double secondsOfSound = static_cast<double>(state.iterations()) * sonvale::blockSize / sonvale::samplingRate;
    state.counters["cpu_per_second_of_sound"] = {secondsOfSound,
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert};
}

}  // namespace

BENCHMARK(render<workload::FullGrid>)->Name("FullGrid")->Unit(benchmark::kMicrosecond);
BENCHMARK(render<workload::Drone>)->Name("Drone")->Unit(benchmark::kMicrosecond);
