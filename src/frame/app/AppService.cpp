#include "frame/app/AppService.h"

#include "engine/platform/Device.h"

namespace Services::Core::App {

void AppService::Describe(TypeBuilder<AppService>& type) {
    type.Constructor<IEvent*, IUpdateTask&, IStorageOperation&>();
}

AppService::AppService(IEvent* event, IUpdateTask& updateTask, IStorageOperation& storage) {
    updateTask.RegisterFixedUpdateTask({this, &AppService::TimerUpdate});
    updateTask.RegisterUpdateTask({this, [&storage] { storage.StorageUpdate(Time::DeltaTime()); }});
    ListenToEvent(event, EEventType::OnApplicationQuit, Bind(&storage, &IStorageOperation::ForceSave));
    ListenToEvent(event, EEventType::OnApplicationStateChange, Bind(this, [&storage](bool hasFocus) {
                      if (!hasFocus) storage.ForceSave();
                  }));
    storage.LogErrorListener().Add({this, &AppService::LogError});
}

bool AppService::IsInternetAvailable() const { return Engine::Device::IsNetworkReachable(); }

void AppService::TimerUpdate() {
    _timer += Time::DeltaTime();
    if (_timer < 60) return;
    _timer = 0;
    ++_playedMinuets;
}

}  // namespace Services::Core::App
