#pragma once

#include <vector>

#include "frame/Prelude.h"
#include "frame/container/ServiceCollection.h"

namespace Samples {

/// A start-up for scenes that try out pieces of the game: it builds the game's own container, then initialises and
/// sets up the objects that it lists, as a level does. It loads no level and opens no screen, and the scene's own
/// components are not services here, so whatever asks for them gets nothing.
class TestStartup final : public Component {
public:
    using ServiceCollection = Korvane::DependencyInjection::Core::ServiceCollection;

    static void Describe(TypeBuilder<TestStartup>& type);

    bool IsStarted() const { return _isStarted; }

private:
    void Awake() override { Engine::Forget(BuildServices()); }

    /// A failed build is not caught: it is logged, and the scene stays unstarted.
    Task<> BuildServices();
    void StartupDone(IServiceProvider& services);
    void InitializeObjects(IServiceProvider& services);
    void SetupObjects();

    std::vector<Ref<SceneObject>> _initItems;  ///< Started in this order, each by its first start component.
    bool _isStarted = false;
};

}  // namespace Samples
