/*
 * Answers the storage, resource and analytics settings interfaces from constants and from members
 * held in one object. The two analytics back ends are held by value and the handler list only
 * points at them, so whoever reads the list depends on this object staying alive.
 */
#pragma once

#include <array>

#include "frame/app/MainManager.h"
#include "resources/database/IResourceConfig.h"
#include "services/analytics/AnalyticHandlers.h"
#include "storage/IStorageConfig.h"

namespace Managements::Core {

/// The compiled-in settings of storage, resources and analytics. Making it starts both analytics back ends.
class MainConfiguration final : public Object,
                                public Korvane::ResourceDomain::Abstraction::IResourceConfig,
                                public Korvane::StorageDomain::Abstraction::IStorageConfig,
                                public Korvane::AnalyticDomain::Abstraction::IAnalyticConfig {
public:
    using IAnalyticHandler = Korvane::AnalyticDomain::Abstraction::IAnalyticHandler;

    // Manager comes by injection, so it is not yet set while the constructor runs.
    static void Describe(TypeBuilder<MainConfiguration>& type) { type.Inject(&MainConfiguration::Manager); }

    int ShiftCount() const override { return 3; }
    bool IsPreloadBundles() const override { return false; }
    std::span<IAnalyticHandler* const> AnalyticHandlers() const override { return _analyticHandlers; }

    bool IsUseDefaultDownloadContent() const { return false; }
    Ref<Component> RoutineHandler() const { return Manager; }

private:
    int SavingInterval() const override { return 15; }
    std::string Key() const override;
    std::string IV() const override;
    std::string PersistStorageName() const override { return "0"; }
    std::string StorageDataPath() const override;

    Handlers::Analytics::GameAnalyticHandler _gameAnalytics;
    Handlers::Analytics::FacebookAnalyticHandler _facebook;
    // These pointers lead into this very object: a member-wise copy would still point at the back
    // ends of the original.
    std::array<IAnalyticHandler*, 2> _analyticHandlers{&_gameAnalytics, &_facebook};
    Ref<MainManager> Manager;
};

}  // namespace Managements::Core
