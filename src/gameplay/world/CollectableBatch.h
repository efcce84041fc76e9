#pragma once

#include <vector>

#include "gameplay/world/Collectable.h"

namespace Managements::Gameplay {

/// Items that are placed by hand, and stay until somebody takes them.
class CollectableBatch final : public Component, public IInitializable {
public:
    static void Describe(TypeBuilder<CollectableBatch>& type);

    void Initialize(IServiceProvider& services) override;

    const std::vector<Ref<Collectable>>& Collectables() const { return _collectables; }

private:
    std::vector<Ref<Collectable>> _collectables;
};

}  // namespace Managements::Gameplay
