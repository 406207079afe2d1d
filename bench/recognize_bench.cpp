#include <benchmark/benchmark.h>

#include "hand/figures.h"
#include "hand/hand.h"
#include "hand/stroke_reader.h"

namespace rune {
namespace {

/// One stroke, from the first touch to the gesture: a second's drawing, half the screen wide.
void Recognize(benchmark::State& state) {
    RandomStream random(1);
    std::vector<Stroke> strokes;
    for (int copy = 0; copy < 20; ++copy) {
        for (const SHAPE shape : Figures::Shapes()) {
            strokes.push_back(Hand::Draw(shape, {0, 0}, 160, 60, random, Hand::ORDINARY));
        }
    }

    StrokeReader reader;
    std::size_t next = 0;
    for (auto _ : state) benchmark::DoNotOptimize(reader.Read(strokes[next++ % strokes.size()]));
}
BENCHMARK(Recognize)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rune
