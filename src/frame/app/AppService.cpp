/*
 * Hooks the storage into the frame loop and the event bus from the constructor; after that, the
 * work here runs from callbacks. Each frame ticks the storage, passes its shortage of space on to
 * the analytics journal and compares its failing state with the one the player was last told. The
 * count of played minutes runs apart from this, on the fixed update.
 */
#include "frame/app/AppService.h"

#include "engine/platform/AnalyticsSdks.h"
#include "engine/platform/Device.h"

namespace Services::Core::App {

void AppService::Describe(TypeBuilder<AppService>& type) {
    type.Constructor<IEvent*, IUpdateTask&, IStorageOperation&, IServiceProvider&>();
}

AppService::AppService(IEvent* event, IUpdateTask& updateTask, IStorageOperation& storage, IServiceProvider& services)
    : _services(&services) {
    updateTask.RegisterFixedUpdateTask({this, &AppService::TimerUpdate});
    updateTask.RegisterUpdateTask({this, [this, &storage] {
                                       storage.StorageUpdate(Time::DeltaTime());
                                       Engine::AnalyticsJournal::Get().GiveWayToSaves(storage.IsShortOfSpace());
                                       // Comes after the tick, so it sees the state that this
                                       // frame's StorageUpdate leaves behind.
                                       TellSaving(storage);
                                   }});
    ListenToEvent(event, EEventType::OnApplicationQuit, Bind(&storage, &IStorageOperation::ForceSave));
    ListenToEvent(event, EEventType::OnApplicationStateChange, Bind(this, [&storage](bool hasFocus) {
                      if (!hasFocus) storage.ForceSave();
                  }));
    storage.LogErrorListener().Add({this, &AppService::LogError});
}

bool AppService::IsInternetAvailable() const { return Engine::Device::IsNetworkReachable(); }

// Whichever save failed, a forced one included, the next frame tells it.
void AppService::TellSaving(const IStorageOperation& storage) {
    if (storage.IsSaveFailing() == _isSaveFailing) return;
    auto* toasts = _services->GetService<Services::Abstraction::IToastService>();
    if (toasts == nullptr) return;  // It is told once there is a way to tell it.
    // Flipped only once a toast service is at hand, so an earlier change is compared again on the
    // next frame instead of being lost.
    _isSaveFailing = !_isSaveFailing;
    toasts->ShowToast(_isSaveFailing ? SAVE_FAILING_TEXT : SAVE_WORKING_TEXT, SAVE_TOAST_SECONDS);
}

void AppService::TimerUpdate() {
    _timer += Time::DeltaTime();
    if (_timer < 60) return;
    _timer = 0;
    ++_playedMinuets;
}

}  // namespace Services::Core::App
