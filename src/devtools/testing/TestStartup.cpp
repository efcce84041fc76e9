#include "devtools/testing/TestStartup.h"

#include "engine/platform/Device.h"
#include "startup/ServiceRegistrations.h"
#include "startup/Startup.h"

namespace Samples {

using Engine::Application;
using Managements::Core::Startup;

void TestStartup::Describe(TypeBuilder<TestStartup>& type) { type.Field("initItems", &TestStartup::_initItems); }

Task<> TestStartup::BuildServices() {
    auto& services = Application::Current().Keep<ServiceCollection>(std::string(Startup::INIT_METHOD_NAME));
    Managements::Core::ServiceRegistrations::RegisterAll(services);
    const Task<> build = services.Build({this, &TestStartup::StartupDone});
    co_await build;
}

void TestStartup::StartupDone(IServiceProvider& services) {
    Engine::Device::ReleaseUnusedMemory();
    if (auto* updateTask = services.GetService<IUpdateTask>()) updateTask->EnableUpdate();
    InitializeObjects(services);
    SetupObjects();
    _isStarted = true;
}

void TestStartup::InitializeObjects(IServiceProvider& services) {
    for (const Ref<SceneObject>& item : _initItems) {
        if (const Ref<IInitializable> starter = item->GetComponent<IInitializable>()) starter->Initialize(services);
    }
}

void TestStartup::SetupObjects() {
    for (const Ref<SceneObject>& item : _initItems) {
        if (const Ref<ISetuppable> starter = item->GetComponent<ISetuppable>()) starter->Setup();
    }
}

}  // namespace Samples
