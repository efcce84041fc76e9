#include "frame/tasks/CallbackList.h"

#include <algorithm>

namespace Korvane::TaskDomain::Core {

int CallbackList::Add(Action<> action) {
    if (_count == std::ssize(_slots)) _slots.resize(_count + _growth);
    _slots[_count] = std::move(action);
    return _count++;
}

void CallbackList::Remove(const Action<>& action) {
    const auto end = _slots.begin() + _count;
    const auto found = std::find(_slots.begin(), end, action);
    if (found == end) return;
    *found = found == end - 1 ? Action<>() : *(end - 1);
    --_count;
}

void CallbackList::Run() {
    DropExpired();
    for (int slot = 0, count = _count; slot < count; ++slot) Call(slot);
}

void CallbackList::RunToEnd() {
    DropExpired();
    for (int slot = 0; slot < _count; ++slot) Call(slot);
}

void CallbackList::DropExpired() {
    const auto end = std::remove_if(_slots.begin(), _slots.begin() + _count, std::mem_fn(&Action<>::HasExpired));
    _count = static_cast<int>(end - _slots.begin());
}

void CallbackList::Call(int slot) const {
    const Action<> action = _slots[slot];  // The call may move the list.
    action();
}

}  // namespace Korvane::TaskDomain::Core
