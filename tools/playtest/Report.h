#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "playtest/Session.h"

namespace Playtest {

/// What the game holds at one moment, in the counts that a leak makes grow.
struct Counts {
    double minute = 0;  ///< Of game time.
    int missionsDone = 0;
    std::size_t objects = 0;  ///< Everything with an identity: scene objects, components, assets, services.
    std::size_t sceneObjects = 0;
    std::size_t listeners = 0;  ///< On the event bus.
    int callbacks = 0;          ///< The scheduler's update callbacks.
    int timers = 0;             ///< The scheduler's loop and repeat timers.
    std::size_t routines = 0;
    std::size_t tweens = 0;
    std::size_t pooled = 0;  ///< Pooled copies handed out.
    double residentMb = 0;

    static Counts Now(double minute);
    std::string ToJson() const;
};

/// The counts at the start, after each game minute and at the end, and which of them grow.
class Census {
public:
    /// Counts again once a whole game minute has passed since the last counting.
    void Notice(double minute);
    void Take(double minute) { _samples.push_back(Counts::Now(minute)); }

    const std::vector<Counts>& Samples() const { return _samples; }
    /// The names of the counts whose highest over each third of a stretch of one mission is well above their highest
    /// over the third before: a leak rises all the time, where a pool rises once to what the play asks of it, and a
    /// mission's reward, such as a new area, rises once as it is claimed. The counting at the start, before any play,
    /// is left out; a stretch of fewer than six game minutes is too short to tell.
    std::vector<std::string> Growing() const;

private:
    std::vector<Counts> _samples;
};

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
    Purse dna;
    Purse meat;
    std::vector<BossFight> bossFights;
    int errorLines = 0;
    /// A digest of the saved progress and of where the swarm and the enemies stand: runs of the same seed and input
    /// give the same one.
    std::string stateHash;
    std::vector<Counts> counts;
    std::vector<std::string> growing;

    /// Reads the game while it is still running.
    static Report Of(const Session& session);
    std::string ToJson() const;
    /// The same, in a line for a person.
    std::string Summary() const;
};

}  // namespace Playtest
