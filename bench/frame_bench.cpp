/*
 * Times engine frames over a scene of 5000 or 50000 drifting objects and reports the heap
 * allocations made meanwhile. The replaced global operator new counts for each thread, and the
 * benchmark takes the difference across its loop. In an address sanitizer build the count is a
 * constant 0.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "platform/core/time.h"
#include "platform/engine.h"
#include "platform/tween/tween.h"

#ifndef __SANITIZE_ADDRESS__
namespace {
thread_local long allocations = 0;
}

// Counted, so that a frame which creates nothing can be seen to allocate nothing.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#else
constexpr long allocations = 0;
#endif

namespace rune {
namespace {

struct Drifter : Component {
    void OnFrame() override { GetObject().localPosition += Vec2(3, -5) * Time::Delta(); }
};

void Frame(benchmark::State& state) {
    for (int i = 0; i < state.range(0); ++i) {
        Object& object = Instantiate([](Object& made) { made.Add<Drifter>(); });
        // Of 5000 objects, 1000 also run a tween that never ends.
        if (i % 5 == 0) Tween::Scale(object, 2, 1).SetLoops(Tween::FOREVER, LoopType::Yoyo);
    }
    // One frame runs before the count is read, so first-frame work is neither timed nor counted.
    Engine::Frame();

    const long before = allocations;
    for ([[maybe_unused]] auto _ : state) Engine::Frame();
    const long made = allocations - before;
    state.counters["allocations"] = static_cast<double>(made);
    Engine::Reset();
}

BENCHMARK(Frame)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rune
