#pragma once

#include "startup/levels/ILevel.h"

namespace Managements::Core::Level {

/// Answers the start-up event by loading the first level.
class LevelManager final : public Object {
public:
    static void Describe(TypeBuilder<LevelManager>& type);

    LevelManager(IEvent& event, Services::Abstraction::ILevelService& levelService);

private:
    void OnStartup(IServiceProvider& services);

    Services::Abstraction::ILevelService* _levelService;
};

}  // namespace Managements::Core::Level
