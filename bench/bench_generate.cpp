// One scale of each kind and one scheme from a seed; a scale should take under 1 ms.
#include "generate/DarkTwin.h"
#include "generate/MaterialScheme.h"
#include "generate/MaterialTones.h"
#include "generate/StepScale.h"

#include <benchmark/benchmark.h>

using namespace huevane;

namespace {

// A saturated color whose darker and lighter tones lie outside sRGB, so the solvers
// take their longer road.
constexpr Rgb8 seed{0xE5, 0x4C, 0x00};

void materialTonesOfOneColor(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(materialTones(seed));
}
BENCHMARK(materialTonesOfOneColor)->Unit(benchmark::kMicrosecond);

void stepScaleOfOneColor(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(stepScale(seed));
}
BENCHMARK(stepScaleOfOneColor)->Unit(benchmark::kMicrosecond);

void tonalSpotSchemeLightAndDark(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(tonalSpotScheme(seed, Brightness::Light, standardContrast));
        benchmark::DoNotOptimize(tonalSpotScheme(seed, Brightness::Dark, standardContrast));
    }
}
BENCHMARK(tonalSpotSchemeLightAndDark)->Unit(benchmark::kMicrosecond);

void darkTwinOfThePreviewDefaults(benchmark::State& state) {
    const RoleColors light = *roleColorsOf(PreviewScheme::defaults());
    for (auto _ : state)
        benchmark::DoNotOptimize(darkTwin(light));
}
BENCHMARK(darkTwinOfThePreviewDefaults)->Unit(benchmark::kMicrosecond);

} // namespace
