#pragma once

#include <vector>

#include "startup/levels/ILevel.h"
#include "ui/screenstack/IScreenStack.h"

namespace Managements::Core {

/// The root of a level's scene. It initialises all its listed objects, then sets them all up, and opens the HUD.
class LevelStartup final : public Component, public Services::Abstraction::ILevel {
public:
    static void Describe(TypeBuilder<LevelStartup>& type);

    const std::string& LevelName() const override { return _levelName; }
    bool IsOnlineLevel() const override { return false; }
    bool IsCloseByLoading() const override { return true; }

    void Initialize(IServiceProvider& services) override;
    void Setup(Action<ILevel&> onSetupDone) override;
    void Close() override;
    void LevelUpdate() override {}

private:
    std::string _levelName;
    std::vector<Ref<SceneObject>> _initItems;  ///< Started by their first `ISetuppable`, if they have one.
    std::vector<Ref<SceneObject>> _disposeItems;
    Ref<SceneObject> _collectableBatch;  ///< The loot that a new player finds.

    std::vector<Ref<ISetuppable>> _initItemInterfaces;
    Korvane::UIDomain::Abstraction::IScreenStack* _screenStack = nullptr;
    IEvent* _event = nullptr;
};

}  // namespace Managements::Core
