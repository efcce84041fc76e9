#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace Engine {

/// The things that a subsystem works on each frame. Joining and leaving take constant time and reorder the list, so
/// neither may happen while it is walked.
template <class T>
class ActiveList {
public:
    /// `slot` is a member of the item, in which the list keeps its place.
    void Add(T& item, std::size_t& slot) {
        slot = _items.size();
        _items.push_back(&item);
        _slots.push_back(&slot);
    }

    void Remove(std::size_t slot) {
        _items[slot] = _items.back();
        _slots[slot] = _slots.back();
        *_slots[slot] = slot;
        _items.pop_back();
        _slots.pop_back();
    }

    std::span<T* const> Items() const { return _items; }

private:
    std::vector<T*> _items;
    std::vector<std::size_t*> _slots;
};

}  // namespace Engine
