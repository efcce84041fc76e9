#include "game/swarm/SwarmTest.h"
#include "support/AllocationCounter.h"

namespace {

/// The real game in the frames that a player spends most of an hour in. A death or a respawn allocates now and then;
/// the steady frame, the median one, allocates nothing. In a fight, once the pools have grown in a warm-up, not one
/// frame of hits allocates on the main thread. A count does not depend on the machine's speed.
class SteadyFrameTest : public SwarmTest {
protected:
    /// How many of that many frames allocated on the main thread at all.
    template <class Step>
    static int FramesThatAllocate(int frames, Step step) {
        int allocating = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const AllocationCounter allocations;
            step(frame);
            allocating += allocations.Count() > 0 ? 1 : 0;
        }
        return allocating;
    }

    /// Of the main thread's allocations, in the median of that many frames.
    template <class Step>
    static std::size_t SteadyFrameAllocations(int frames, Step step) {
        std::vector<std::size_t> counts;
        counts.reserve(frames);
        for (int frame = 0; frame < frames; ++frame) {
            const AllocationCounter allocations;
            step(frame);
            counts.push_back(allocations.Count());
        }
        std::ranges::nth_element(counts, counts.begin() + frames / 2);
        return counts[frames / 2];
    }

    bool IsFighting() const {
        return std::ranges::any_of(Followers(), [](const auto& ant) { return ant->Enemy() != nullptr; });
    }

    void GrowTo(int followers) {
        RankUp(3);
        auto& handler = Find<FollowerHandler>();
        while (handler.FollowersCount() < followers) handler.AddFollower(true);
        StepSeconds(2);
    }
};

TEST_F(SteadyFrameTest, WalkingToAndFroWithTheSwarmPastTheBossAllocatesNothing) {
    Start();
    GrowTo(20);
    // The home clearing's boss and its bar are in view for most of the way, and the swarm fights what it meets.
    const Vec3 ends[] = {NestPosition() + Vec3(2.5f, 0, 11), NestPosition() + Vec3(-2, 0, 6)};
    const auto walk = [&](int frame) { StepTowards(ends[frame / 300 % 2]); };
    SteadyFrameAllocations(600, walk);
    EXPECT_EQ(SteadyFrameAllocations(1200, walk), 0U);
}

TEST_F(SteadyFrameTest, NoFrameOfFightingToughPreyAllocates) {
    StartOnEmptyMeadow();
    GrowTo(20);
    const Vec3 spot = MEADOW + Vec3(3, 0, 0);
    const IEnemy& prey = PlaceSittingPrey(spot, 1'000'000);
    const auto fight = [&](int) { StepTowards(spot); };
    for (int frame = 0; frame < 20 * 60 && !IsFighting(); ++frame) fight(frame);
    ASSERT_TRUE(IsFighting());
    FramesThatAllocate(300, fight);
    EXPECT_EQ(FramesThatAllocate(600, fight), 0) << "each hit fills a bar, flashes, shows its damage and plays a sound";
    EXPECT_TRUE(IsFighting());
    EXPECT_FALSE(prey.IsDead());
}

}  // namespace
