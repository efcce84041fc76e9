#pragma once

#include "frame/Prelude.h"
#include "frame/container/ServiceCollection.h"
#include "gameplay/health/ProgressBarPool.h"
#include "gameplay/swarm/camera/CameraManager.h"
#include "ui/screenstack/SplashScreen.h"
#include "ui/tutorials/UiTutorialController.h"

namespace Managements::Core {

/// The entry of the game, in the first scene. It builds the service container, starts the first level and removes
/// itself. If the build fails, the program says why and quits.
class Startup final : public Component {
public:
    using ServiceCollection = Korvane::DependencyInjection::Core::ServiceCollection;

    static constexpr std::string_view INIT_METHOD_NAME = "Initialization";

    static void Describe(TypeBuilder<Startup>& type);

    bool IsStarted() const { return _isStarted; }

    void StartupDone(IServiceProvider& services);

private:
    void Awake() override;

    Task<> BuildServices();
    /// The components of this scene that serve as services.
    void RegisterSceneServices(ServiceCollection& services) const;

    Ref<Camera::CameraManager> _cameraManager;
    Ref<Gameplay::ProgressBarPool> _healthBarPool;
    Ref<Gameplay::Tutorial::UiTutorialController> _uiTutorialController;
    Ref<UI::Screen::SplashScreen> _splashScreen;
    bool _isStarted = false;
};

}  // namespace Managements::Core
