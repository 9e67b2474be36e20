// Laying out one label with best fit, as a language change does for every label of a screen: the largest size
// that fits is found by walking down from the label's maximum (fitting is not monotone once text wraps), so the
// cost grows with the size range a text has to travel. Short, one-line and long wrapped texts, in a box that
// fits the long one only near its minimum.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"

namespace {

using namespace engine;

const char* const kTexts[] = {
    "OK",
    "Yhdistä vähintään 3 samanväristä kuplaa, niin ne puhkeavat",
    "Tehlike: Beni doğrudan patlatırsan bir baloncuk kaybedersin. Bana doğrudan vurma! Yapışkan baloncuk, havada "
    "kalır ve düşmez. Patlatmak için bana iki kez vur.",
};

void BM_BestFitLayout(benchmark::State& state) {
    static FontLibrary fonts;
    TextSettings settings;
    settings.font = "Comfortaa-Bold";
    settings.bestFit = true;
    settings.minSize = 15;
    settings.maxSize = 28;
    settings.boxWidth = 345.0f;
    settings.boxHeight = 70.0f;
    const std::string text = kTexts[state.range(0)];
    for (auto _ : state) {
        TextLayoutResult layout = TextLayout::Compute(fonts, text, settings);
        benchmark::DoNotOptimize(layout.fontSize);
    }
}
BENCHMARK(BM_BestFitLayout)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"text"});

}  // namespace
