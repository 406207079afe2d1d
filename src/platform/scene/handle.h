#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace rune {

/// Something that a Handle can refer to. It holds a slot whose generation moves on when it dies.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    ~Tracked();

private:
    template <class>
    friend class Handle;

    /// Slots are recycled and never freed, so a stale handle can always look at its own.
    std::uint64_t* generation;
};

[[noreturn]] void ThrowEmptyHandle();

/// A pointer that reads as null once its target is gone. Use one for anything kept past the
/// current call; following an empty one throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target(target) {
        if (!target) return;
        current = static_cast<const Tracked*>(target)->generation;
        expected = *current;
    }
    Handle(T& target) : Handle(&target) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
        Handle(const Handle<Derived>& other)
        : Handle(other.Get()) {}

    T* Get() const { return target && *current == expected ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* alive = Get();
        if (!alive) ThrowEmptyHandle();
        return *alive;
    }

private:
    T* target = nullptr;
    const std::uint64_t* current = nullptr;
    std::uint64_t expected = 0;
};

}  // namespace rune
