#pragma once

namespace Services::Core::Gameplay::Swarm {

/// What the rank and the bought upgrades make of the leader, or of a follower.
struct SwarmStats {
    int SwarmHealth = 0;
    int SwarmCarrySize = 0;
    int SwarmGroupCounts = 0;  ///< How many followers there are.
    float SwarmRegen = 0;
    float SwarmAttackSpeed = 0;  ///< A factor on the pace of the bite.
    float SwarmMoveSpeed = 0;
    float SwarmDamage = 0;
    float SwarmSizeMulti = 0;
    float SwarmChewingSpeed = 0;  ///< A time: less is faster.
    int Level = 0;
};

}  // namespace Services::Core::Gameplay::Swarm
