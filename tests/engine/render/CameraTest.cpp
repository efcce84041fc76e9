/*
 * Checks projection, following, blending and visibility for a camera that virtual cameras steer.
 * The fixture spawns the eye with a one-second blend; tests add virtual cameras by priority, aim
 * them at targets and step frames, after which the eye's transform shows the result. The expected
 * positions rest on a follow offset of (0, 10, -10) from the target.
 */
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class CameraTest : public EngineTest {
protected:
    VirtualCamera& AddVirtualCamera(int priority, float damping = 0) {
        const auto json =
            R"({{"components": {{"VirtualCamera": {{"priority": {}}}, "CameraFollow": {{"damping": {}}}}}}})";
        // The braces are doubled because fmt reads single ones as places for values, and the
        // format is only known at run time.
        return *Spawn(fmt::format(fmt::runtime(json), priority, damping)).GetComponent<VirtualCamera>();
    }

    // Makes a new target at each call, so aiming a camera again swaps its target instead of moving
    // the old one.
    Transform& Aim(VirtualCamera& virtualCamera, const Vec3& point) {
        Transform& target = SceneObject::Create("Target").GetTransform();
        target.SetPosition(point);
        virtualCamera.SetFollow(target);
        virtualCamera.SetLookAt(target);
        return target;
    }

    // A jump shows as a step of more than 1 in a single frame. The ASSERT ends only this helper,
    // not the test that called it.
    void StepSmoothly(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            const Vec3 before = eye.Position();
            StepFrames();
            ASSERT_THAT(eye.Position(), IsNear(before, 1.0f));
        }
    }

    Transform& eye = Spawn(R"({"components": {"Camera": {"fieldOfView": 90}, "CameraBrain": {"defaultBlendTime": 1}}})")
                         .GetTransform();
};

TEST_F(CameraTest, ProjectsToPixelsFromTheBottomLeft) {
    eye.SetPosition({0, 0, -10});
    EXPECT_THAT(Camera::Main()->WorldToScreenPoint({0, 0, 0}), IsNear(Vec3(270, 480, 10)));
    // At depth 10 a view of 90 degrees reaches 10 units up, which is 480 of the 960 pixels, so a
    // unit is 48 pixels: 270 + 5 * 48 = 510 and 480 + 10 * 48 = 960.
    EXPECT_THAT(Camera::Main()->WorldToScreenPoint({5, 10, 0}), IsNear(Vec3(510, 960, 10)));
    EXPECT_LT(Camera::Main()->WorldToScreenPoint({0, 0, -11}).z, 0);
}

TEST_F(CameraTest, CutsToItsFirstTargetAndThenTrailsItWithoutSwinging) {
    VirtualCamera& player = AddVirtualCamera(10, 0.5f);
    StepFrames();
    Transform& target = Aim(player, {5, 0, 0});
    StepFrames();
    // The first target is reached in one frame in spite of the damping.
    EXPECT_THAT(eye.Position(), IsNear(Vec3(5, 10, -10)));

    target.SetPosition({6, 0, 0});
    StepFrames();
    EXPECT_LT(eye.Position().x, 5.5f);
    // 10 up and 10 back gives a pitch of 45 degrees. The yaw stays 0 although the eye lags behind
    // the target sideways.
    EXPECT_THAT(eye.LocalEulerAngles(), IsNear(Vec3(45, 0, 0), 0.01f));
    StepSeconds(1);
    EXPECT_THAT(eye.Position(), IsNear(Vec3(6, 10, -10)));
}

TEST_F(CameraTest, BlendsNeverJump) {
    VirtualCamera& player = AddVirtualCamera(10);
    VirtualCamera& focus = AddVirtualCamera(0);
    Aim(player, {0, 0, 0});
    Aim(focus, {20, 0, 0});
    StepFrames();

    focus.SetPriority(11);
    StepSmoothly(30);
    // 30 frames are half of the one-second blend, so the eye is midway between 0 and 20.
    EXPECT_NEAR(eye.Position().x, 10, 0.1);
    Aim(focus, {0, 0, 20});  // The live camera is used again, in the middle of its blend.
    StepSmoothly(61);
    EXPECT_THAT(eye.Position(), IsNear(Vec3(0, 10, 10)));

    // With the live camera gone, the eye must blend back to the other one, not cut to it.
    Destroy(focus.GetSceneObject());
    StepSmoothly(63);
    EXPECT_THAT(eye.Position(), IsNear(Vec3(0, 10, -10)));
}

TEST_F(CameraTest, VisibilityIsReportedWithoutAWindow) {
    struct Watcher final : Component {
        void OnBecameVisible() override { seen += '+'; }
        void OnBecameInvisible() override { seen += '-'; }
        std::string seen;
    };
    SceneObject& thing = Spawn(R"({"position": [0, 0, 5], "components": {"SpriteRenderer": {}}})");
    const auto& watcher = thing.AddComponent<Watcher>();
    for (const float x : {0.0f, 3.0f, 9.0f, 9.0f, 0.0f}) {  // At 3 only its edge is in view.
        thing.GetTransform().SetPosition({x, 0, 5});
        StepFrames();
        EXPECT_EQ(watcher.seen.back(), x < 9 ? '+' : '-');
    }
    thing.SetActive(false);
    // Only changes are reported: nothing is added at 3 or at the second 9, and switching the
    // object off adds the last "-" without another frame.
    EXPECT_EQ(watcher.seen, "+-+-");
}

}  // namespace
}  // namespace Engine
