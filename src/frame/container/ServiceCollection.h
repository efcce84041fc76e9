#pragma once

#include "frame/container/ServiceRegistry.h"

namespace Korvane::DependencyInjection::Core {

/// The service container: register everything, then `Build` once. It must outlive its services' users, so the game's
/// is made with `Application::Keep`.
class ServiceCollection final : public ServiceRegistry<ServiceItem> {
public:
    using ExtraLoading = std::function<Task<>()>;

    explicit ServiceCollection(std::string initMethodName, ExtraLoading extraLoading = nullptr);
    ServiceCollection(std::shared_ptr<ServiceProvider> serviceProvider, std::string initMethodName,
                      ExtraLoading extraLoading = nullptr);

    /// Over several frames: scans the classes, creates the singletons, injects their properties, waits for all loading
    /// operations, calls the init methods, and then `onDone`. The first exception ends it and fails the task.
    Task<> Build(Action<Abstraction::IServiceProvider&> onDone);

private:
    Task<> ScanTypes();
    Task<> InjectProperties();
    Task<> WaitLoadingAll();

    ExtraLoading _extraLoading;
};

}  // namespace Korvane::DependencyInjection::Core
