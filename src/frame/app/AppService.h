#pragma once

#include "frame/Prelude.h"
#include "frame/app/IAppService.h"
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
class AppService final : public Object, public Abstraction::IAppService {
public:
    using IStorageOperation = Korvane::StorageDomain::Abstraction::IStorageOperation;

    static void Describe(TypeBuilder<AppService>& type);

    AppService(IEvent* event, IUpdateTask& updateTask, IStorageOperation& storage);

    bool IsInternetAvailable() const override;

    int PlayedMinutes() const { return _playedMinuets; }

private:
    void TimerUpdate();
    void LogError(const std::string& message) { Log::Error(message); }

    float _timer = 0;  ///< Scaled seconds towards the next minute.
    int _playedMinuets = 0;
};

class ParticleService final : public Object, public Abstraction::IParticleService {};

}  // namespace Core::App

}  // namespace Services
