/*
 * Takes a level from its name to running. LoadLevel has the factory create it, OnCreateLevelDone
 * waits for the saves, StartLevel initialises it and sets it up, and OnLoadDone makes it current
 * and lights it. Callbacks link these steps, so LoadLevel may return before the level is ready. A
 * level once created stays in the table, and a later request for it goes straight to StartLevel.
 */
#include "startup/levels/LevelService.h"

#include <algorithm>

#include "engine/render/Lighting.h"
#include "frame/common/ResourceKeys.h"
#include "startup/Game.h"
#include "storage/IStorage.h"

namespace Services::Core::Level {

using Abstraction::ILevelFactory;
using Data::Level::AmbientMode;
using Data::Level::LevelConfig;
using Korvane::ResourceDomain::Abstraction::IVariableDatabase;
using Korvane::StorageDomain::Abstraction::IStorage;

namespace {

void ApplyLighting(const LevelConfig& config) {
    using Ambient = Engine::Lighting::Ambient;
    Engine::Lighting& lighting = Engine::Lighting::Get();
    lighting.Skybox = config.SkyBoxMaterial;
    // The lighting object is shared, so whatever a mode does not set keeps its value from the
    // level before.
    switch (config.AmbientMode) {
        case AmbientMode::Color:
            lighting.AmbientMode = Ambient::Flat;
            lighting.AmbientColor = config.AmbientColor;
            break;
        case AmbientMode::Trilight:
            lighting.AmbientMode = Ambient::Trilight;
            lighting.SkyColor = config.SkyColor;
            lighting.EquatorColor = config.EquatorColor;
            lighting.GroundColor = config.GroundColor;
            break;
        case AmbientMode::Skybox:
            lighting.AmbientMode = Ambient::Skybox;
            lighting.AmbientIntensity = config.IntensityMultiplier;
            break;
    }
}

}  // namespace

void LevelService::Describe(TypeBuilder<LevelService>& type) {
    type.Constructor<IServiceProvider&, ILevelFactory&, IEvent*, IAnalytic*>();
    type.Method("Initialization", &LevelService::Initialization);
}

LevelService::LevelService(IServiceProvider& services, ILevelFactory& levelFactory, IEvent* event, IAnalytic* analytic)
    : _serviceProvider(&services), _levelFactory(&levelFactory), _event(event), _analytic(analytic) {}

void LevelService::Initialization(IVariableDatabase& database) {
    _levelConfigData =
        database.GetDataObject<Data::Level::LevelConfigData>(Common::ResourceKey::VariableKey::LevelConfigData);
}

void LevelService::LoadLevel(const std::string& levelName) {
    // An entry is added only for a new name, which gives three cases: a new name is created, one
    // still loading is left alone, and a loaded one is started again.
    const auto [entry, isNew] = _levelsTable.try_emplace(levelName);
    if (isNew) {
        _levelFactory->CreateLevel(levelName, {this, &LevelService::OnCreateLevelDone});
    } else if (entry->second) {
        StartLevel(*entry->second);
    }
}

void LevelService::CloseCurrentLevel() {
    if (!_currentLevel) return;
    _currentLevel->Close();
    // Cleared before the event goes out, so a listener that calls this method again finds nothing
    // to close.
    _currentLevel = nullptr;
    BroadcastEvent(_event, EEventType::OnCloseLevel);
}

void LevelService::ServiceUpdate() {
    if (_currentLevel) _currentLevel->LevelUpdate();
}

void LevelService::OnCreateLevelDone(ILevel& level) { Engine::Forget(StartOnceSavesAreIn(level)); }

Task<> LevelService::StartOnceSavesAreIn(Ref<ILevel> level) {
    try {
        // Some services ask for their models only as they are initialised, after the container's own wait.
        if (auto* storage = _serviceProvider->GetService<IStorage>()) {
            // If a model's hand-over has failed, this wait throws and the level is not started.
            // With no storage there is no wait.
            const Task<> loading = storage->WaitForLoading();
            co_await loading;
        }
        // The key is the level's own name, which must equal the one given to LoadLevel: otherwise
        // that entry stays empty, and later requests for it do nothing.
        _levelsTable[level->LevelName()] = level;
        StartLevel(*level);
    } catch (const std::exception& error) {
        // Errors from the wait or the first start end here, but on a restart they go to the caller
        // of LoadLevel.
        Managements::Core::Game::Abort(error.what());
    }
}

void LevelService::StartLevel(ILevel& level) {
    BroadcastEvent(_event, EEventType::OnStartLoadingLevel, level.LevelName());
    level.Initialize(*_serviceProvider);
    level.Setup({this, &LevelService::OnLoadDone});
}

void LevelService::OnLoadDone(ILevel& level) {
    _currentLevel = level;
    const std::span<const LevelConfig> levels = _levelConfigData->LevelsData();
    const auto config = std::ranges::find(levels, level.LevelName(), &LevelConfig::LevelName);
    // A level that the config does not list keeps the lighting already set.
    if (config != levels.end()) ApplyLighting(*config);
    AnalyticExtension::CustomEvent(_analytic, AnalyticKeys::LOADING_END);
}

}  // namespace Services::Core::Level
