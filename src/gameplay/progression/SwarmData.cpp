#include "gameplay/progression/SwarmData.h"

#include "gameplay/swarm/AntBody.h"

namespace Services::Data::AntStat {

namespace {

constexpr int MOST_FOLLOWERS = 1000;  ///< In a swarm of one rank; each is an agent, a body and a slot.
// A multiple of an ant's size. A leader smaller than the least passes through the ground, as its body is then shorter
// than the shortest stride that its controller takes; one larger than the most outgrows its reach and the gaps between
// the areas, which do not grow with it.
constexpr float LEAST_SIZE = 0.05f;
constexpr float MOST_SIZE = 3;

}  // namespace

void SwarmData::Describe(TypeBuilder<SwarmData>& type) {
    type.Field("Level", &SwarmData::Level, 1, Engine::NO_LIMIT<int>)
        .Field("Sprite", &SwarmData::Sprite)
        .Field("Count", &SwarmData::Count, 0, MOST_FOLLOWERS)
        .Field("Health", &SwarmData::Health, 1, Engine::NO_LIMIT<int>)
        .Field("CarrySize", &SwarmData::CarrySize, 0, Engine::NO_LIMIT<int>)
        .Field("SwarmSizeMulti", &SwarmData::SwarmSizeMulti, LEAST_SIZE, MOST_SIZE)
        .Field("XpReward", &SwarmData::XpReward, 0, Engine::NO_LIMIT<int>);
}

void AntEggUpgradeCost::Describe(TypeBuilder<AntEggUpgradeCost>& type) { type.Field("Cost", &AntEggUpgradeCost::Cost); }

void AntEggUpgradeCost::OnLoaded() {
    // A price below nothing would pay the buyer.
    for (std::size_t step = 0; step < Cost.size(); ++step) {
        if (Cost[step] < 0)
            throw std::out_of_range(
                fmt::format("Cost[{}]: expected a number of at least 0, found {}", step, Cost[step]));
    }
}

void AntModelConfig::Describe(TypeBuilder<AntModelConfig>& type) {
    type.Field("antModelTemplates", &AntModelConfig::_antModelTemplates);
}

Ref<AntModelConfig::AntBody> AntModelConfig::GetAntModelTemplate(int index) const {
    if (index >= 0 && index < std::ssize(_antModelTemplates)) return _antModelTemplates[index];
    Log::Error("Invalid index {} for AntModelConfig. Returning default template.", index);
    return _antModelTemplates.at(0);
}

}  // namespace Services::Data::AntStat
