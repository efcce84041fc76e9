#pragma once

#include <deque>
#include <functional>

#include "engine/Prelude.h"

namespace Korvane::StorageDomain::Core {

/// Brings what workers have read to the main thread, in the order in which it was asked for.
class HandOverQueue final : public Object {
public:
    /// Calls `finish` in a later frame, once `read` has completed, well or not, and all earlier steps are finished.
    void Add(Task<> read, std::function<void()> finish);
    /// Completes when the steps added so far are finished. Fails if any step has ever thrown.
    Task<> WhenFinished();
    /// Finishes every step now. A step that takes the result of its read blocks until that is there.
    void FinishAll();

private:
    struct Step {
        Task<> read;
        std::function<void()> finish;
    };

    Task<> Run();
    void FinishFirst();

    std::deque<Step> _steps;
    bool _isRunning = false;
    std::exception_ptr _error;
};

}  // namespace Korvane::StorageDomain::Core
