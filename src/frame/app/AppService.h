#pragma once

#include "frame/Prelude.h"
#include "frame/app/IAppService.h"
#include "frame/contracts/IToastService.h"
#include "storage/IStorageOperation.h"

namespace Services {

namespace Abstraction {

class IParticleService {
public:
    virtual ~IParticleService() = default;
};

}  // namespace Abstraction

namespace Core::App {

/// Ties the storage to the application's life: a tick on every frame, and a forced save on quitting or losing focus.
/// The player is told with a toast when saving starts to fail, and again when it works once more.
class AppService final : public Object, public Abstraction::IAppService {
public:
    using IStorageOperation = Korvane::StorageDomain::Abstraction::IStorageOperation;

    static constexpr std::string_view SAVE_FAILING_TEXT = "Your progress cannot be saved";
    static constexpr std::string_view SAVE_WORKING_TEXT = "Your progress is saved again";
    static constexpr float SAVE_TOAST_SECONDS = 4;

    static void Describe(TypeBuilder<AppService>& type);

    /// The toasts are looked up when there is something to tell, as they are made after this.
    AppService(IEvent* event, IUpdateTask& updateTask, IStorageOperation& storage, IServiceProvider& services);

    bool IsInternetAvailable() const override;

    int PlayedMinutes() const { return _playedMinuets; }

private:
    void TimerUpdate();
    void LogError(const std::string& message) { Log::Error(message); }
    /// Tells the player when saving has started to fail, or works again, since they were last told.
    void TellSaving(const IStorageOperation& storage);

    IServiceProvider* _services;
    float _timer = 0;  ///< Scaled seconds towards the next minute.
    int _playedMinuets = 0;
    bool _isSaveFailing = false;  ///< As the player was last told.
};

class ParticleService final : public Object, public Abstraction::IParticleService {};

}  // namespace Core::App

}  // namespace Services
