#pragma once

#include <span>
#include <vector>

#include "engine/Prelude.h"
#include "engine/render/Sprite.h"

namespace Managements::Gameplay::Swarm {
class AntBody;
}

namespace Services::Data::AntStat {

/// One rank of the leader or of the followers.
struct SwarmData final : Asset {
    static void Describe(TypeBuilder<SwarmData>& type);

    int Level = 1;
    Ref<Engine::Sprite> Sprite;
    int Count = 0;  ///< Followers in the swarm.
    int Health = 0;
    int CarrySize = 0;  ///< Only shown; what an ant can carry comes from the stat upgrades.
    float SwarmSizeMulti = 1;
    int XpReward = 0;  ///< For reaching this rank.
};

struct AntEggUpgradeCost final : Asset {
    static void Describe(TypeBuilder<AntEggUpgradeCost>& type);
    void OnLoaded() override;

    std::vector<int> Cost;  ///< In DNA; the first raises the egg level from 1 to 2.
};

/// The body of each rank, from the first on.
class AntModelConfig final : public Asset {
public:
    using AntBody = Managements::Gameplay::Swarm::AntBody;

    static void Describe(TypeBuilder<AntModelConfig>& type);

    /// An index outside the table logs an error and gives the first body.
    Ref<AntBody> GetAntModelTemplate(int index) const;
    /// From the first rank's on; a body may be missing.
    std::span<const Ref<AntBody>> AntModelTemplates() const { return _antModelTemplates; }

private:
    std::vector<Ref<AntBody>> _antModelTemplates;
};

}  // namespace Services::Data::AntStat
