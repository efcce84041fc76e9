/*
 * Implements the hub: it takes the handler list from the configuration and lets callers wait until
 * the handlers have loaded.
 */
#pragma once

#include "services/analytics/IAnalytic.h"

namespace Korvane::AnalyticDomain::Core {

class AnalyticSystem final : public Object, public Abstraction::IAnalytic {
public:
    static void Describe(TypeBuilder<AnalyticSystem>& type) { type.Constructor<Abstraction::IAnalyticConfig&>(); }

    explicit AnalyticSystem(const Abstraction::IAnalyticConfig& config)
        : _analyticHandlers(config.AnalyticHandlers()) {}

    std::span<Abstraction::IAnalyticHandler* const> AnalyticHandlers() const override { return _analyticHandlers; }

    /// Loads the handlers one after another; the first failure ends it.
    Task<> WaitForLoading();
    Routine WaitForLoadingRoutine();

private:
    // Only a view: the array is not owned here and must outlive this object.
    std::span<Abstraction::IAnalyticHandler* const> _analyticHandlers;
};

}  // namespace Korvane::AnalyticDomain::Core
