#pragma once

#include <span>
#include <string>

#include "frame/Prelude.h"

namespace Services::Data::Level {
struct LevelConfig;
}

namespace Services::Abstraction {

/// The root component of a level's scene.
class ILevel : public IInitializable {
public:
    virtual const std::string& LevelName() const = 0;
    virtual bool IsOnlineLevel() const = 0;
    virtual bool IsCloseByLoading() const = 0;
    virtual void Setup(Action<ILevel&> onSetupDone) = 0;
    virtual void Close() = 0;
    virtual void LevelUpdate() = 0;
};

/// For a component that has something to give back when its level closes.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

class ILevelFactory {
public:
    virtual ~ILevelFactory() = default;
    /// Loads the scene beside those that are loaded, and calls back with its level in a later frame.
    virtual void CreateLevel(const std::string& sceneName, Action<ILevel&> onDone) = 0;
};

namespace Level {

class ILevelsConfig {
public:
    virtual ~ILevelsConfig() = default;
    /// The game loads the first.
    virtual std::span<const Data::Level::LevelConfig> LevelsData() const = 0;
};

}  // namespace Level

class ILevelService {
public:
    virtual ~ILevelService() = default;

    /// Loads the level if need be, and runs its two-phase start.
    virtual void LoadLevel(const std::string& levelName) = 0;
    virtual void CloseCurrentLevel() = 0;
    virtual Ref<Level::ILevelsConfig> GetLevelsConfig() const = 0;
};

}  // namespace Services::Abstraction
