#pragma once

#include "frame/Prelude.h"

namespace Managements::Core {

/// Turns the application's focus changes and its quitting into events, and keeps the service provider for the few
/// components that nobody hands it to.
class MainManager final : public Component {
public:
    static void Describe(TypeBuilder<MainManager>& type);

    /// Null until the container has been built.
    static IServiceProvider* ServiceProvider() { return _serviceProvider; }
    static void SetServiceProvider(IServiceProvider* services) { _serviceProvider = services; }

    /// Runs the game five times as fast while the space key is held. Nothing registers it.
    void UpdateTask();

private:
    void Initialization(IServiceProvider* services) { SetServiceProvider(services); }
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

    static inline Ref<IServiceProvider> _serviceProvider;

    IEvent* Event = nullptr;
};

}  // namespace Managements::Core
