/*
 * Passes Initialize and Setup on to the listed area handlers, in list order. A handler's Setup
 * uses the services that its Initialize fetched, so the whole Initialize pass must come before
 * Setup.
 */
#pragma once

#include <vector>

#include "gameplay/world/AreaHandler.h"

namespace Managements::Gameplay {

/// Starts the level's areas.
class AreaManager final : public Component, public ISetuppable {
public:
    static void Describe(TypeBuilder<AreaManager>& type) { type.Field("_areaHandlers", &AreaManager::_areaHandlers); }

    void Initialize(IServiceProvider& services) override {
        for (const Ref<AreaHandler>& handler : _areaHandlers) handler->Initialize(services);
    }

    void Setup() override {
        for (const Ref<AreaHandler>& handler : _areaHandlers) handler->Setup();
    }

private:
    std::vector<Ref<AreaHandler>> _areaHandlers;
};

}  // namespace Managements::Gameplay
