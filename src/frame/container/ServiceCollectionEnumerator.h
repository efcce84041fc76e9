#pragma once

#include "frame/container/ServiceRegistry.h"

namespace Korvane::DependencyInjection::Core {

/// The twin of `ServiceCollection` that uses no worker threads: its build is a routine that spreads the work over
/// frames, and its loading operations are routines that run one after another, the last registered first.
class ServiceCollectionEnumerator final : public ServiceRegistry<MiniServiceItem> {
public:
    static constexpr std::size_t RECORDS_PER_FRAME = 51;

    explicit ServiceCollectionEnumerator(std::string initMethodName);
    ServiceCollectionEnumerator(std::shared_ptr<ServiceProvider> serviceProvider, std::string initMethodName);

    Routine Build(Action<Abstraction::IServiceProvider&> onDone);

private:
    using RecordStep = void (ServiceCollectionEnumerator::*)(const Record&);

    Routine ForEachRecord(RecordStep step);
    void CheckLoadingMethod(const Record& record);
    void SetSingletonProperties(const Record& record);
};

}  // namespace Korvane::DependencyInjection::Core
