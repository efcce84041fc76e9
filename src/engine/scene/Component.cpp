#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled) Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object->ActiveInHierarchy()) {
        Log::Error("A routine cannot start on {}, which is inactive", Name());
        return {};
    }
    _hostsRoutines = true;
    return Application::System<RoutineRunner>().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { Application::System<RoutineRunner>().Stop(handle); }

void Component::StopAllRoutines() {
    if (std::exchange(_hostsRoutines, false)) Application::System<RoutineRunner>().StopAll(*this);
}

void Component::Refresh() {
    if (!_object->ActiveInHierarchy()) {
        StopAllRoutines();
    } else if (!std::exchange(_isAwake, true)) {
        Log::Guard([this] { Awake(); });
    }

    const bool isLive = _enabled && _object->ActiveInHierarchy();
    if (std::exchange(_isLive, isLive) == isLive) return;
    if (isLive) SceneManager::Get().List(*this);
    Log::Guard([&] { isLive ? OnEnable() : OnDisable(); });
}

void Destroy(Component& component) {
    if (&component == &component.GetTransform()) throw std::logic_error("A transform goes only with its object");
    if (!std::exchange(component._isDoomed, true)) SceneManager::Get()._doomedComponents.emplace_back(component);
}

}  // namespace Engine
