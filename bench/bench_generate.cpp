// One scale of each kind and one scheme from a seed; a scale should take under 1 ms.
// One proposal with locks should take under 5 ms.
#include "generate/DarkTwin.h"
#include "generate/Generation.h"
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

// One proposal of the generation with locks: the command's and the window's unit of work,
// which should take under 5 ms. The seed changes from run to run so that no single easy
// proposal is measured; a locked page at 7:1 (the argument is ten times the ratio) makes
// the texts move furthest.
void proposalWithALockedPage(benchmark::State& state) {
    GenerationRequest request;
    request.current = {0x33, 0x66, 0xFF};
    request.locks[roleIndex("BODY0")] = Rgb8{0xFF, 0xF8, 0xE7};
    request.minimumContrast = state.range(0) / 10.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(generateScheme(request));
        ++request.seed;
    }
}
BENCHMARK(proposalWithALockedPage)
    ->ArgName("ratioTimesTen")
    ->Arg(45)
    ->Arg(70)
    ->Unit(benchmark::kMicrosecond);

// The slowest road: a white caption and black body text locked on one table body leave
// only a narrow band of grounds at 4.5:1, which is found by trying grounds in turn.
void proposalBetweenTwoLockedTexts(benchmark::State& state) {
    GenerationRequest request;
    request.current = {0x33, 0x66, 0xFF};
    request.locks[roleIndex("TABLEBODYCAPTION0")] = Rgb8{0xFF, 0xFF, 0xFF};
    request.locks[roleIndex("TABLEBODYTEXT0")] = Rgb8{0x00, 0x00, 0x00};
    for (auto _ : state) {
        benchmark::DoNotOptimize(generateScheme(request));
        ++request.seed;
    }
}
BENCHMARK(proposalBetweenTwoLockedTexts)->Unit(benchmark::kMicrosecond);

} // namespace
