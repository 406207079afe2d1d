#include "platform/scene/handle.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace rune {
namespace {

struct Slots {
    std::deque<std::uint64_t> generations;
    std::vector<std::uint64_t*> free;
};

// Never destroyed: static handles and objects may outlive any other static.
Slots& TheSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

Tracked::Tracked() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        generation = &slots.generations.emplace_back(0);
        // Room for every slot now, so that dying never allocates.
        if (slots.free.capacity() < slots.generations.size()) {
            slots.free.reserve(2 * slots.generations.size());
        }
    } else {
        generation = slots.free.back();
        slots.free.pop_back();
    }
}

Tracked::~Tracked() {
    ++*generation;
    TheSlots().free.push_back(generation);
}

void ThrowEmptyHandle() {
    throw std::logic_error("followed a handle to something that is gone");
}

}  // namespace rune
