#pragma once

#include "gameplay/swarm/manager/FollowerHandler.h"
#include "gameplay/swarm/manager/Formations.h"
#include "gameplay/swarm/manager/PathRecorder.h"

namespace Managements::Gameplay::Swarm::AntManager {

/// Gives the whole swarm its orders: chew a body, fight what the leader sees, or follow in a wedge.
class SlotUpdater final : public Component, public IInitializable {
public:
    static void Describe(TypeBuilder<SlotUpdater>& type);

    void Initialize(IServiceProvider& services) override { _locationService = services.GetService<ILocationService>(); }
    void Setup(Ref<FollowerHandler> handler, Ref<PathRecorder> recorder, const SwarmStats& followerStats);
    void UpdateData(const SwarmStats& followerStats);

    /// `nest` is the one that the leader stands in, or null. While the leader carries anything, nobody fights or chews.
    void UpdateSlots(const LeaderController& leader, Ref<Nest> nest);

private:
    /// Both are false if there is nothing to send the followers to.
    bool SendToChew(const LeaderController& leader);
    bool SendToFight(const LeaderController& leader);
    void FollowPlayer(bool isLeaderCarrying, Ref<Nest> nest);

    float _spacing = 0;     ///< Between the rows.
    Vec3 _formationOffset;  ///< In the leader's frame; keeps the first row out of its body.

    Formations::WedgePattern _pattern{0};
    Ref<FollowerHandler> _handler;
    Ref<PathRecorder> _recorder;
    std::vector<Ref<IEnemy>> _livingEnemies;  ///< Kept for its capacity.
    ILocationService* _locationService = nullptr;
};

}  // namespace Managements::Gameplay::Swarm::AntManager
