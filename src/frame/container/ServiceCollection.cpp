/*
 * Runs a build as a coroutine whose stages follow one another. Reading parameters and setting
 * properties are spread over parallel jobs, while the stages start in a fixed order. The provider
 * is handed to the callback only after the last stage.
 */
#include "frame/container/ServiceCollection.h"

#include <latch>

#include "engine/core/Jobs.h"

namespace Korvane::DependencyInjection::Core {

using Engine::Jobs;

ServiceCollection::ServiceCollection(std::string initMethodName, ExtraLoading extraLoading)
    : ServiceCollection(std::make_shared<ServiceProvider>(PROVIDER_CAPACITY), std::move(initMethodName),
                        std::move(extraLoading)) {}

ServiceCollection::ServiceCollection(std::shared_ptr<ServiceProvider> serviceProvider, std::string initMethodName,
                                     ExtraLoading extraLoading)
    : ServiceRegistry(std::move(serviceProvider), std::move(initMethodName)), _extraLoading(std::move(extraLoading)) {}

Task<> ServiceCollection::Build(Action<Abstraction::IServiceProvider&> onDone) {
    co_await ScanTypes();
    InitializeSingleton();
    co_await InjectProperties();
    co_await WaitLoadingAll();
    // Without an extra loading function the task is empty, tests false and is not awaited.
    if (const Task<> extra = _extraLoading ? _extraLoading() : Task<>()) co_await extra;
    WaitInitAll();
    onDone(*_serviceProvider);
}

Task<> ServiceCollection::ScanTypes() {
    // One range of indices covers both tables: with 3 singletons and 2 transients, 0 to 2 are
    // singletons, and 3 and 4 become transients 0 and 1. The count is captured by value, as jobs
    // may still run after this function has returned.
    const std::size_t singletons = _mainTypeTable.size();
    return Jobs::ParallelFor(singletons + _transientItems.size(), [this, singletons](std::size_t index) {
        if (index < singletons) {
            _mainTypeTable[index].item->SetupParams(*_mainTypeTable[index].mainType, InitializeMethodName());
        } else {
            _transientItems[index - singletons]->SetupParams(InitializeMethodName());
        }
    });
}

Task<> ServiceCollection::InjectProperties() {
    // The main thread waits here, for these jobs only: it would otherwise run callbacks that read these members while
    // they are written. The latch is shared, as a worker may still be leaving it when the wait ends.
    const auto injected = std::make_shared<std::latch>(static_cast<std::ptrdiff_t>(_mainTypeTable.size()));
    Task<> injection = Jobs::ParallelFor(_mainTypeTable.size(), [this, injected](std::size_t index) {
        try {
            _mainTypeTable[index].item->SetProperties(*_serviceProvider);
        } catch (...) {
            // A failed job has to count down too, or the wait below would never end. The exception
            // is then thrown on to the job system.
            injected->count_down();
            throw;
        }
        injected->count_down();
    });
    injected->wait();
    return injection;
}

Task<> ServiceCollection::WaitLoadingAll() {
    std::vector<Task<>> loading;
    for (const Record& record : _mainTypeTable) {
        // A record without an asynchronous loading operation gives an empty task, which is left
        // out. The others are gathered first and awaited together, not one by one.
        if (Task<> task = record.item->InvokeLoadingAsync()) loading.push_back(std::move(task));
    }
    return Engine::WhenAll(std::move(loading));
}

}  // namespace Korvane::DependencyInjection::Core
