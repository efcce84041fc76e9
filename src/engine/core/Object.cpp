/*
 * Gives each object a slot and that slot's current generation, which together form its handle. One
 * mutex guards the slot list, while handles compare generations without taking it.
 */
#include "engine/core/Object.h"

#include <mutex>
#include <stdexcept>
#include <vector>

namespace Engine {

namespace {

struct SlotAllocator {
    std::mutex mutex;
    std::vector<std::uint32_t> free;
    std::uint32_t used = 0;  ///< Slot 0 is the empty handle and is never given out.
};

SlotAllocator& Slots() {
    static SlotAllocator slots;
    return slots;
}

}  // namespace

std::array<std::atomic<std::uint32_t>, Handle::MAX_SLOTS> Handle::_generations;

Object::Object() {
    SlotAllocator& slots = Slots();
    const std::scoped_lock lock(slots.mutex);
    if (slots.free.empty()) {
        // Slots run from 1 to MAX_SLOTS - 1, the last index of the generations.
        if (slots.used + 1 == Handle::MAX_SLOTS) throw std::length_error("Too many objects");
        _handle._slot = ++slots.used;
    } else {
        _handle._slot = slots.free.back();
        slots.free.pop_back();
    }
    _handle._generation = Handle::_generations[_handle._slot].load(std::memory_order_relaxed);
}

Object::~Object() {
    SlotAllocator& slots = Slots();
    const std::scoped_lock lock(slots.mutex);
    // Handles to an object in slot 5 at generation 2 stop matching once this makes it 3, and the
    // next object in slot 5 starts with 3.
    Handle::_generations[_handle._slot].fetch_add(1, std::memory_order_relaxed);
    slots.free.push_back(_handle._slot);
}

std::size_t Object::LiveCount() {
    SlotAllocator& slots = Slots();
    const std::scoped_lock lock(slots.mutex);
    return slots.used - slots.free.size();
}

}  // namespace Engine
