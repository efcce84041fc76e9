/*
 * Checks the saved record once at start, and hides the object and waits for the activation event
 * only if its id is not there yet.
 */
#include "gameplay/progression/ItemActivator.h"

#include "frame/app/MainManager.h"
#include "gameplay/progression/IUpgradeService.h"

namespace Managements::Gameplay {

void ItemActivator::Start() {
    const Ref<IServiceProvider> services = Core::MainManager::ServiceProvider();
    _event = services->GetService<IEvent>();
    const Ref<Services::Abstraction::IUpgradeService> upgrades =
        services->GetService<Services::Abstraction::IUpgradeService>();
    // Already unlocked: the object is left as it is and no listener is added.
    if (upgrades->IsItemActivated(_id)) return;

    GetSceneObject().SetActive(false);
    ListenToEvent(_event, EEventType::OnItemActivated, Bind(this, &ItemActivator::OnItemActivated));
}

void ItemActivator::OnItemActivated(const std::string& id) {
    if (id != _id) return;
    GetSceneObject().SetActive(true);
    // One activation is enough. The binding names the same object and method as in `Start`, to
    // match the listener added there.
    RemoveEventListener(_event, EEventType::OnItemActivated, Bind(this, &ItemActivator::OnItemActivated));
}

}  // namespace Managements::Gameplay
