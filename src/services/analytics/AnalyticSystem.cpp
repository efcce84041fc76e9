/*
 * Waits for the handlers in order, so one starts loading only after the one before it has
 * finished.
 */
#include "services/analytics/AnalyticSystem.h"

namespace Korvane::AnalyticDomain::Core {

Task<> AnalyticSystem::WaitForLoading() {
    for (Abstraction::IAnalyticHandler* handler : _analyticHandlers) {
        const Task<> loading = handler->Loading();
        // A task that is already done is not awaited, which spares a suspension.
        if (!loading.IsCompleted()) co_await loading;
        loading.Result();
    }
}

Routine AnalyticSystem::WaitForLoadingRoutine() {
    for (Abstraction::IAnalyticHandler* handler : _analyticHandlers) co_await handler->LoadingEnumerable();
}

}  // namespace Korvane::AnalyticDomain::Core
