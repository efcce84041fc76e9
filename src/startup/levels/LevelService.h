/*
 * Declares the service that keeps one entry per level name and at most one current level. Requests
 * come in through the public methods, and the private ones carry a load forward. Initialization
 * must run before a level finishes loading, as OnLoadDone reads the config that it fetches.
 */
#pragma once

#include <map>

#include "resources/database/IVariableDatabase.h"
#include "services/analytics/Analytics.h"
#include "startup/levels/LevelConfigData.h"

namespace Services::Core::Level {

/// Keeps the loaded levels, starts them, and applies their lighting.
class LevelService final : public Object, public Abstraction::ILevelService {
public:
    using ILevel = Abstraction::ILevel;

    static void Describe(TypeBuilder<LevelService>& type);

    LevelService(IServiceProvider& services, Abstraction::ILevelFactory& levelFactory, IEvent* event,
                 IAnalytic* analytic);

    void LoadLevel(const std::string& levelName) override;
    void CloseCurrentLevel() override;
    Ref<Abstraction::Level::ILevelsConfig> GetLevelsConfig() const override { return _levelConfigData; }

    void ServiceUpdate();

private:
    void Initialization(Korvane::ResourceDomain::Abstraction::IVariableDatabase& database);

    void OnCreateLevelDone(ILevel& level);
    // Takes the Ref by value, so the suspended coroutine has its own copy and not a reference to
    // the callback's argument.
    Task<> StartOnceSavesAreIn(Ref<ILevel> level);
    void StartLevel(ILevel& level);
    void OnLoadDone(ILevel& level);

    std::map<std::string, Ref<ILevel>> _levelsTable;  ///< An empty entry marks a load in progress.
    // Empty until a level reports that its setup is done, and again once it is closed.
    Ref<ILevel> _currentLevel;
    Ref<Data::Level::LevelConfigData> _levelConfigData;
    IServiceProvider* _serviceProvider;
    Abstraction::ILevelFactory* _levelFactory;
    IEvent* _event;
    IAnalytic* _analytic;
};

}  // namespace Services::Core::Level
