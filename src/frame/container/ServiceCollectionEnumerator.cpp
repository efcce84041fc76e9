/*
 * Builds the container as a routine on the frame loop: set up the records, create the singletons,
 * inject their properties, run the loading routines, call the init methods, then hand the provider
 * to `onDone`. The steps share the inherited record table, and their order matters.
 */
#include "frame/container/ServiceCollectionEnumerator.h"

#include "frame/container/Extensions.h"

namespace Korvane::DependencyInjection::Core {

using Engine::NextFrame;

ServiceCollectionEnumerator::ServiceCollectionEnumerator(std::string initMethodName)
    : ServiceCollectionEnumerator(std::make_shared<ServiceProvider>(PROVIDER_CAPACITY), std::move(initMethodName)) {}

ServiceCollectionEnumerator::ServiceCollectionEnumerator(std::shared_ptr<ServiceProvider> serviceProvider,
                                                         std::string initMethodName)
    : ServiceRegistry(std::move(serviceProvider), std::move(initMethodName)) {}

Routine ServiceCollectionEnumerator::Build(Action<Abstraction::IServiceProvider&> onDone) {
    co_await ForEachRecord(&ServiceCollectionEnumerator::CheckLoadingMethod);
    co_await NextFrame();

    // A singleton's constructor may take a transient, so the transients must know their own
    // parameters before the first singleton is made.
    for (Abstraction::ITransientServiceItem* item : _transientItems) item->SetupParams(InitializeMethodName());
    InitializeSingleton();
    co_await NextFrame();

    co_await ForEachRecord(&ServiceCollectionEnumerator::SetSingletonProperties);

    std::vector<Routine> loading;
    for (const Record& record : _mainTypeTable) {
        if (Routine routine = record.item->InvokeLoading()) loading.push_back(std::move(routine));
    }
    for (; !loading.empty(); loading.pop_back()) co_await std::move(loading.back());
    co_await NextFrame();

    WaitInitAll();
    onDone(*_serviceProvider);
}

Routine ServiceCollectionEnumerator::ForEachRecord(RecordStep step) {
    // With 120 records it pauses after the 51st and the 102nd; the last 18 run on into the
    // caller's next step without a pause.
    for (std::size_t i = 0; i < _mainTypeTable.size(); ++i) {
        (this->*step)(_mainTypeTable[i]);
        if ((i + 1) % RECORDS_PER_FRAME == 0) co_await NextFrame();
    }
}

void ServiceCollectionEnumerator::CheckLoadingMethod(const Record& record) {
    // This matters for the `ServiceItem` records that the untyped `AddSingleton` makes: without it
    // they would have no constructor parameters.
    record.item->SetupParams(*record.mainType, InitializeMethodName());
}

void ServiceCollectionEnumerator::SetSingletonProperties(const Record& record) {
    const Ref<Object> instance = record.item->Instance();
    Extensions::ServiceCollectionExtension::SetProperties(*this, *instance, record.mainType->Properties);
}

}  // namespace Korvane::DependencyInjection::Core
