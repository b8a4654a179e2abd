#include <benchmark/benchmark.h>

#include <cstdlib>

#include "Workloads.h"
#include "platform/Report.h"
#include "support/EngineRig.h"

namespace {

// Long enough for all 192 voices to have started.
constexpr int WARM_UP_BLOCKS = 30;

/// One block an iteration, through the engine and the driver.
template <class Workload>
void render(benchmark::State& state) {
    support::EngineRig rig;
    const Workload workload;
    if (support::peak(rig.play(WARM_UP_BLOCKS)) == 0) {
        // The library's own way to skip with an error leaves the exit status 0.
        platform::report("the workload is silent");
        std::exit(EXIT_FAILURE);
    }

    for ([[maybe_unused]] const auto iteration : state)
        benchmark::DoNotOptimize(rig.fakes.soundOutput.request().data());

    const double secondsOfSound = static_cast<double>(state.iterations()) * sonvale::blockSize / sonvale::samplingRate;
    state.counters["cpu_per_second_of_sound"] = {secondsOfSound,
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert};
}

}  // namespace

BENCHMARK(render<workload::FullGrid<vorla::Waveform::Sine>>)->Name("SineGrid")->Unit(benchmark::kMicrosecond);
BENCHMARK(render<workload::FullGrid<vorla::Waveform::Noise>>)->Name("NoiseGrid")->Unit(benchmark::kMicrosecond);
BENCHMARK(render<workload::Drone>)->Name("Drone")->Unit(benchmark::kMicrosecond);
