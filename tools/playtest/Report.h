#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "playtest/Session.h"

namespace Playtest {

/// What a run came to.
struct Report {
    int missionsDone = 0;
    int missionsTotal = 0;
    int rank = 0;  ///< Of the highest ant on the board.
    int playerLevel = 0;
    int areasUnlocked = 0;
    double gameMinutes = 0;
    double longestMissionMinutes = 0;
    int deaths = 0;
    int errorLines = 0;
    /// A digest of the saved progress and of where the swarm and the enemies stand: runs of the same seed and input
    /// give the same one.
    std::string stateHash;

    /// Reads the game while it is still running.
    static Report Of(const Session& session);
    std::string ToJson() const;
    /// The same, in a line for a person.
    std::string Summary() const;
};

}  // namespace Playtest
