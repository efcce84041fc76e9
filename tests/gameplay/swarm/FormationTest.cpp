/*
 * Checks the offsets and rows that the formation patterns give for an index and a total, and then
 * which poses a path recorder keeps. The patterns are called straight from a table of cases, while
 * the recorder needs a scene object to live on.
 */
#include "gameplay/swarm/manager/Formations.h"
#include "gameplay/swarm/manager/PathRecorder.h"
#include "support/EngineTest.h"

namespace {

using namespace Managements::Gameplay::Swarm::Formations;
using Managements::Gameplay::Swarm::AntManager::PathRecorder;

TEST(Formations, EachPatternPlacesItsUnits) {
    const WedgePattern wedge(1);
    const LinePattern line;
    const GridPattern grid;
    const CirclePattern circle;
    const struct {
        // A reference lets one table hold the different patterns through their common interface;
        // the pattern objects above must outlive it.
        const IFormationPattern& pattern;
        int index;
        int total;
        Vec3 offset;
        int row;
    } cases[] = {
        {wedge, 0, 9, {-1.5f, 0, -1}, 0},       {wedge, 2, 9, {1.5f, 0, -1}, 0},
        {wedge, 3, 9, {-2.25f, 0, -2}, 1},      {wedge, 8, 9, {-1.5f, 0, -3}, 2},
        {wedge, 12, 100, {-13.515f, 0, -4}, 3}, {wedge, 0, 0, {0, 0, -1}, 0},
        {line, 2, 9, {0, 0, -1.8f}, -1},        {grid, 5, 10, {0.6f, 0, -1.2f}, 1},
        {grid, 2, 0, {1.5f, 0, -0.6f}, 0},      {circle, 5, 40, {-0.75f, 0, 1.299f}, 0},
        {circle, 28, 40, {-2.5f, 0, 0}, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        const FormationPlace place = expected.pattern.GetOffset(expected.index, expected.total);
        EXPECT_THAT(place.offset, IsNear(expected.offset, 0.01f));
        EXPECT_EQ(place.row, expected.row);
    }
}

using PathRecorderTest = EngineTest;

TEST_F(PathRecorderTest, ItKeepsTheNewestPosesThatAreFarEnoughApart) {
    auto& recorder = SceneObject::Create("Trail").AddComponent<PathRecorder>();
    for (int frame = 0; frame < 10; ++frame) recorder.Record({}, {});
    EXPECT_EQ(recorder.Count(), 1);

    for (int step = 1; step <= 480; ++step) recorder.Record({0, 0, step * 0.125f}, {});
    // Get(0) is the oldest pose and Get(199) the newest. The 199 gaps between z = 10.25 and z = 60
    // make 0.25 each, so every second step of 0.125 was kept, and the 41 poses from 0 to 10 were
    // dropped.
    ASSERT_EQ(recorder.Count(), 200);
    EXPECT_THAT(recorder.Get(199).position, IsNear(Vec3(0, 0, 60)));
    EXPECT_THAT(recorder.Get(0).position, IsNear(Vec3(0, 0, 10.25f)));
    EXPECT_THROW(recorder.Get(200), std::out_of_range);
}

}  // namespace
