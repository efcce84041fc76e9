#pragma once

#include <vector>

#include "ui/indicators/IndicatorWorld.h"

namespace UI::Indicator {

/// Starts the arrows around the leader.
class IndicatorManager final : public Component, public ISetuppable {
public:
    static void Describe(TypeBuilder<IndicatorManager>& type) {
        type.Field("indicators", &IndicatorManager::_indicators);
    }

    void Initialize(IServiceProvider& services) override {
        for (const Ref<IndicatorWorld>& indicator : _indicators) indicator->Initialize(services);
    }
    void Setup() override {
        for (const Ref<IndicatorWorld>& indicator : _indicators) indicator->Setup();
    }

private:
    std::vector<Ref<IndicatorWorld>> _indicators;
};

}  // namespace UI::Indicator
