#pragma once

#include <vector>

#include "engine/Prelude.h"

namespace Korvane::TaskDomain::Core {

/// A flat list of callbacks that may change while it runs.
class CallbackList {
public:
    CallbackList(int capacity, int growth) : _slots(capacity), _growth(growth) {}

    int Add(Action<> action);
    /// The last entry takes the place of the first equal one. Its old slot is not cleared, so a pass that has read the
    /// count already still runs it there.
    void Remove(const Action<>& action);

    /// Runs the slots that are in use as the pass begins.
    void Run();
    /// Reads the count anew before each call, so that what is added runs in the same pass.
    void RunToEnd();

    /// The slots in use, with those whose owners are gone until the next pass drops them.
    int Count() const { return _count; }

private:
    /// Keeps the order of the rest.
    void DropExpired();
    void Call(int slot) const;

    std::vector<Action<>> _slots;
    int _count = 0;
    int _growth;
};

}  // namespace Korvane::TaskDomain::Core
