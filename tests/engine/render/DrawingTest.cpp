/*
 * Draws small scenes into an offscreen window and judges the renderer by the pixels and draw
 * statistics that come back. The fixture opens the window and places the camera; a test then
 * spawns objects from JSON, changes a light, a material or a transform, and reads the result.
 * ColorAt and CountPixels capture a new picture at the call, so a value has to be read before a
 * change if the two are to be compared. Frames are stepped where animation, particles or the frame
 * loop matter; elsewhere a capture right after the change is enough.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Window.h"
#include "engine/render/Gl.h"
#include "engine/render/Graphics.h"
#include "engine/render/Lighting.h"
#include "engine/render/ShaderProperties.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using namespace ShaderProperties;

constexpr Vec3 BLACK{0, 0, 0};
constexpr Vec3 RED{1, 0, 0};
constexpr Vec3 GREEN{0, 1, 0};
constexpr Vec3 WHITE{1, 1, 1};

/// A camera that looks straight down on the origin, over black. It sees 3 units to each side and 4 ahead.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() : EngineTest(Content::Game) {
        Window::Open({.width = 150, .height = 200, .isOffscreen = true});
        // From 11 units up, half the visible height is 11 * tan(20°) = 4.0, and the 150:200 window
        // makes half the width 3.0. That is 25 pixels to a unit at ground level. A change to the
        // size, the height or the angle shifts the pixel counts that the tests expect.
        Spawn(R"({"position": [0, 11, 0], "rotation": [90, 0, 0], "components": {"Camera": {"fieldOfView": 40}}})");
    }

    // A 4 by 4 square around the origin, wound to face up at the camera. It leaves the strip
    // beyond z = 2 uncovered, where a test can look at the background.
    Renderer& AddFloor() {
        return *Spawn(R"({"components": {"MeshRenderer": {"mesh": {
            "vertices": [[-2, 0, -2], [-2, 0, 2], [2, 0, -2], [2, 0, 2]], "triangles": [0, 1, 2, 2, 1, 3]}}}})")
                    .GetComponent<Renderer>();
    }

    Renderer& AddAnt() {
        return *Spawn(R"({"scale": 3, "components": {"MeshRenderer": {"model": "models/ants/ant_01"},
            "Animator": {"graph": {"states": [{"name": "Walk", "stagger": true}, {"name": "Death", "loop": false}]}}}})")
                    .GetComponent<Renderer>();
    }

    // Takes four bytes to a pixel and drops the alpha: index 2 starts at byte 8. A byte of 255
    // gives exactly 1, so full colors can be compared with EXPECT_EQ. An index past the end throws
    // from at().
    static Vec3 Pixel(const Bitmap& picture, int index) {
        const auto* rgba = &picture.pixels.at(std::size_t{4} * index);
        return Vec3(rgba[0], rgba[1], rgba[2]) / 255.0f;
    }

    static Vec3 ColorAt(const Vec3& point) {
        const Bitmap picture = Graphics::Get().Capture();
        const glm::ivec2 at = Camera::Main()->WorldToScreenPoint(point);
        // Screen points count y from the bottom, but the picture's rows start at the top: in a
        // picture 200 high, y = 0 is row 199. The point has to be in view, as x is not held within
        // its row.
        return Pixel(picture, (picture.height - 1 - at.y) * picture.width + at.x);
    }

    // The tolerance is a distance in RGB space with channels from 0 to 1, so 0.05 allows about 12
    // steps of 255 in a single channel.
    static int CountPixels(const Vec3& color, float tolerance = 0.05f) {
        const Bitmap picture = Graphics::Get().Capture();
        int count = 0;
        for (int i = 0; i < picture.width * picture.height; ++i)
            count += glm::distance(Pixel(picture, i), color) < tolerance;
        return count;
    }

    static DrawStats Draw() {
        Graphics::Get().Draw();
        return Graphics::Get().Stats();
    }
};

TEST_F(DrawingTest, EachAmbientModeLightsTheGroundAndTheSkyFillsTheRest) {
    AddFloor();
    Lighting& lighting = Lighting::Get();
    EXPECT_THAT(ColorAt({}), IsNear(WHITE, 0.08f)) << "by default paint shows as it is";
    // Without the sun only the ambient light is left, so the floor shows the ambient color itself.
    lighting.SunColor = {0, 0, 0};
    lighting.SkyColor = {0, 1, 0};
    EXPECT_THAT(ColorAt({}), IsNear(GREEN, 0.02f));
    lighting.AmbientMode = Lighting::Ambient::Flat;
    lighting.AmbientColor = {1, 0, 0};
    EXPECT_THAT(ColorAt({}), IsNear(RED, 0.02f));
    EXPECT_EQ(ColorAt({0, 0, 3}), BLACK);

    // The sky's upper colors are blue and its ground color is green, so the two checks below can
    // tell which part of the sky a pixel got its color from.
    WriteContent("skies/Blue.json", R"({"type": "Material", "shader": "Sky",
        "colors": {"_SkyColor": "#0000FF", "_HorizonColor": "#0000FF", "_GroundColor": "#00FF00"}})");
    lighting.Skybox = Resources::Load<Material>("skies/Blue");
    lighting.AmbientMode = Lighting::Ambient::Skybox;
    lighting.AmbientIntensity = 0.5f;
    // The floor faces up and gathers the blue half of the sky at half intensity.
    EXPECT_THAT(ColorAt({}), IsNear(Vec3(0, 0, 0.45f), 0.05f));
    // Past the floor's edge the camera looks down into the sky, and so sees its ground color.
    EXPECT_THAT(ColorAt({0, 0, 3}), IsNear(GREEN, 0.02f));
}

TEST_F(DrawingTest, AHundredAnimatedCopiesTakeNoMoreCallsThanTenAndAllocateNothing) {
    for (int i = 0; i < 10; ++i) AddAnt();
    StepFrames();
    const DrawStats ten = Draw();
    // Gives the new copies a hit blend of 0 and 1 in turn, so that materials with different values
    // still have to share the draw calls.
    for (int i = 0; i < 90; ++i) AddAnt().GetMaterial().SetFloat(HIT_BLEND, static_cast<float>(i % 2));
    StepFrames();
    const DrawStats hundred = Draw();
    EXPECT_EQ(hundred.drawCalls, ten.drawCalls);
    // The copies stand on the same spot in view, so culling can't make the count smaller.
    EXPECT_EQ(hundred.triangles, 10 * ten.triangles);

    // One frame with the full hundred runs before the counter starts, so that storage which grows
    // once for the new copies is not counted.
    StepFrames();
    const AllocationCounter allocations;
    StepFrames();
    Draw();
    EXPECT_EQ(allocations.Count(), 0U);
}

TEST_F(DrawingTest, ABodyShowsItsPoseAndItsOwnFlashAndOutline) {
    Renderer& ant = AddAnt();
    ant.GetTransform().SetPosition({-1.5f, 0, 0});
    AddAnt().GetTransform().SetPosition({1.5f, 0, 0});
    StepFrames();
    const Bitmap walking = Graphics::Get().Capture();
    ant.GetComponent<Animator>()->Play("Death", 1);
    // No frame is stepped after Play, so the new pose has to show in the very next capture.
    EXPECT_NE(Graphics::Get().Capture().pixels, walking.pixels);

    // The neighbor's color is kept from before the flash, to show that a property block reaches
    // one renderer and not the others that share its model.
    const Vec3 other = ColorAt({1.5f, 1, 0});
    PropertyBlock block;
    block.SetFloat(HIT_BLEND, 1);
    block.SetColor(HIT_COLOR, {0, 1, 0});
    EXPECT_EQ(CountPixels(GREEN, 0.3f), 0);
    ant.SetPropertyBlock(block);
    EXPECT_GT(CountPixels(GREEN, 0.3f), 300);
    EXPECT_EQ(ColorAt({1.5f, 1, 0}), other);

    ant.GetMaterial().SetColor(OUTLINE_COLOR, {0, 0, 1});
    EXPECT_GT(CountPixels({0, 0, 1}), 30);
    // GetMaterial gave this ant a material of its own; the shared one keeps its outline color with
    // an alpha of 0.
    EXPECT_EQ(ant.SharedMaterial().GetColor(OUTLINE_COLOR).a, 0);
    // A thickness of 0 must remove the outline although its color is still set.
    ant.GetMaterial().SetFloat(OUTLINE_THICKNESS, 0);
    EXPECT_EQ(CountPixels({0, 0, 1}), 0);
}

TEST_F(DrawingTest, ABodyThatShowsThroughIsSeenOnceWhereSomethingHidesItAndNowhereElse) {
    Renderer& ant = AddAnt();
    Renderer& cover = AddFloor();
    // Puts the cover between the ant at the origin and the camera at a height of 11.
    cover.GetTransform().SetPosition({0, 3, 0});
    StepFrames();
    EXPECT_EQ(CountPixels(GREEN, 0.1f), 0);

    ant.GetMaterial().SetColor(SEE_THROUGH_COLOR, {0, 1, 0, 1});
    EXPECT_GT(CountPixels(GREEN, 0.1f), 300);
    // Where its own parts lie one behind another, too, it blends in once.
    ant.GetMaterial().SetColor(SEE_THROUGH_COLOR, {0, 1, 0, 0.5f});
    EXPECT_EQ(CountPixels(GREEN, 0.1f), 0);
    // Green at half strength over the white cover gives (0.5, 1, 0.5). Blended twice it would be
    // (0.25, 1, 0.25), about 0.35 away, and would fall outside the tolerance of 0.1.
    EXPECT_GT(CountPixels((WHITE + GREEN) / 2.0f, 0.1f), 300);

    // Ten units to the side is well out of the camera's 3, so nothing but the ant's own body is
    // left to hide parts of it.
    cover.GetTransform().SetPosition({10, 3, 0});
    EXPECT_EQ(CountPixels((WHITE + GREEN) / 2.0f, 0.15f), 0) << "it never covers itself";
    EXPECT_GT(CountPixels(RED, 0.5f), 300) << "and shows its own paint";
}

TEST_F(DrawingTest, ShadowsAndSeeThroughThingsBlendOverTheGround) {
    AddFloor();
    const Vec3 bare = ColorAt({});
    Renderer& ant = AddAnt();
    ant.GetTransform().SetPosition({0, 12, 0});  // Behind the camera.
    // The ant is out of sight, yet its shadow must fall on the floor: what casts shadows can't be
    // chosen by what the camera sees.
    EXPECT_LT(ColorAt({}).r, bare.r - 0.02f);
    ant.SetEnabled(false);

    Renderer& glass = AddFloor();
    glass.GetTransform().SetPosition({0, 1, 0});
    glass.GetMaterial().SetColor({1, 0, 0, 0.5f});
    // Half alpha alone changes nothing while the surface is opaque; blending starts when SURFACE
    // is set to 1 below.
    EXPECT_THAT(ColorAt({}), IsNear(RED, 0.05f));
    glass.GetMaterial().SetFloat(SURFACE, 1);
    EXPECT_THAT(ColorAt({}), IsNear((RED + bare) / 2.0f, 0.05f));

    for (const auto& [color, order] : {std::pair("#00FF00", 1), {"#0000FF", 0}}) {
        // The green sprite has order 1 and a height of 2, the blue one order 0 and a height of 3.
        // Blue is nearer the camera, so green can win only by its sorting order. Doubled braces
        // come out of fmt::format as single ones.
        Spawn(fmt::format(R"({{"position": [0, {}, 0], "rotation": [90, 0, 0],
            "components": {{"SpriteRenderer": {{"color": "{}", "sortingOrder": {}}}}}}})",
                          3 - order, color, order));
    }
    EXPECT_EQ(ColorAt({}), GREEN);
}

TEST_F(DrawingTest, OnlyTheScatteredCopiesInViewAreDrawn) {
    Spawn(R"({"components": {"ScatterRenderer": {"model": "models/world/daisy",
        "placements": [[0, 0, 0, 0, 1], [40, 0, 0, 0, 1], [2, 0, 2, 90, 3]]}}})");
    const Mesh& daisy = *Resources::Load<Model>("models/world/daisy")->Parts().at(0).mesh;
    // The copy at x = 40 is out of view, which leaves two of three. Triangles() holds three
    // indices for a triangle, hence the division.
    EXPECT_EQ(Draw().triangles, 2 * std::ssize(daisy.Triangles()) / 3);
    EXPECT_NE(ColorAt({2, 0.4f, 2}), BLACK);
}

TEST_F(DrawingTest, ALineIsDashedAroundItsCorners) {
    // The path runs 2.5 units along x and then 3 along z. Dashes cover 0 to 1, 2 to 3 and 4 to 5
    // of its length, with gaps between, and the pattern runs on through the corner: (0.5, 0, 0.3)
    // lies at 2.8, in a dash, and (0.5, 0, 1) at 3.5, in a gap.
    Spawn(R"({"components": {"LineRenderer": {"positions": [[-2, 0, 0], [0.5, 0, 0], [0.5, 0, 3]], "width": 0.4,
        "tileLength": 1, "gapLength": 1}}})");
    for (const Vec3& dash : {Vec3(-1.5f, 0, 0), {0.2f, 0, 0}, {0.5f, 0, 0.3f}, {0.5f, 0, 2}})
        EXPECT_EQ(ColorAt(dash), WHITE);
    // The last point is beside the line: 0.3 from its middle, where half the width is 0.2.
    for (const Vec3& gap : {Vec3(-0.5f, 0, 0), {0.5f, 0, 1}, {-1.5f, 0, 0.3f}}) EXPECT_EQ(ColorAt(gap), BLACK);
}

TEST_F(DrawingTest, ParticlesPlayOnEachActivationAndLeaveTheGamesGeneratorAlone) {
    // A copy of the shared generator. If the particles drew even one number from the shared one,
    // the two would differ at the end.
    RandomSequence untouched = Random::Shared();
    SceneObject& puff = Spawn(R"({"components": {"ParticleSystem": {"deactivateWhenDone": true, "emitters": [
        {"sprite": "sprites/fx/puff", "burst": 5, "lifetime": 0.5, "speed": 2, "size": 1, "colors": ["#FF0000"]},
        {"rate": 10, "duration": 0.95, "lifetime": 0.3, "size": 0.01}]}}})");
    for (int round = 0; round < 2; ++round) {
        // Does nothing in the first round, as the object spawns active; in the second it restarts
        // the system that switched itself off.
        puff.SetActive(true);
        StepFrames(9);
        // A particle is two triangles: five from the burst and two so far from the steady emitter.
        EXPECT_EQ(Draw().triangles, 2 * (5 + 2));
        EXPECT_GT(CountPixels(RED), 100);
        StepFrames(36);
        // The burst has outlived its 0.5 seconds. Ten particles a second that live for 0.3 seconds
        // leave three at a time.
        EXPECT_EQ(Draw().triangles, 2 * 3);
        // The last particle is gone by 0.95 + 0.3 = 1.25 seconds at the latest, and then the
        // object deactivates itself.
        StepSeconds(0.6f);
        EXPECT_FALSE(puff.ActiveSelf());
    }
    EXPECT_EQ(Random::Shared().Next(), untouched.Next());
}

TEST_F(DrawingTest, NothingIsDrawnUnaskedAndAScreenshotHoldsTheSmoothedPicture) {
    // The turn of 5 degrees makes the floor's edges cross pixels at a slant, so that smoothing has
    // partly covered pixels to show.
    AddFloor().GetTransform().SetLocalEulerAngles({0, 5, 0});
    Graphics& graphics = Graphics::Get();
    StepFrames();
    EXPECT_EQ(graphics.Stats().drawCalls, 0);
    graphics.SetDrawsEveryFrame(true);
    StepFrames();
    EXPECT_EQ(graphics.Stats().drawCalls, 1);

    // The screenshot goes into the content folder so that Resources can load it back as a sprite.
    std::filesystem::create_directory(ContentFolder() / "shots");
    graphics.SaveScreenshot(ContentFolder() / "shots/floor.png");
    EXPECT_EQ(Resources::Load<Sprite>("shots/floor")->Rasterize().pixels, graphics.Capture().pixels);
    graphics.Smoothing = EdgeSmoothing::Multisampling;
    EXPECT_GT(CountPixels(WHITE / 2.0f, 0.2f), 20);
    graphics.Smoothing = EdgeSmoothing::None;
    // Without smoothing a pixel is either floor or background, so no gray is left along the edges.
    EXPECT_EQ(CountPixels(WHITE / 2.0f, 0.2f), 0);
}

TEST_F(DrawingTest, EdgesAreMultisampledOnAGraphicsCardAndNotWhereTheProcessorDraws) {
    // Smoothing stays unset until the first draw, which picks a value from the name of the GL
    // renderer.
    EXPECT_EQ(Graphics::Get().Smoothing, std::nullopt);
    Draw();
    EXPECT_EQ(Graphics::Get().Smoothing,
              Graphics::SmoothingFor(reinterpret_cast<const char*>(glGetString(GL_RENDERER))));

    // One graphics card here has LLVM in its name, as llvmpipe does, so that word alone can't mark
    // a renderer as software.
    const std::pair<const char*, EdgeSmoothing> renderers[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", EdgeSmoothing::None},
        {"softpipe", EdgeSmoothing::None},
        {"Google SwiftShader", EdgeSmoothing::None},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", EdgeSmoothing::Multisampling},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", EdgeSmoothing::Multisampling},
        {"Adreno (TM) 640", EdgeSmoothing::Multisampling},
        {"", EdgeSmoothing::Multisampling},
    };
    for (const auto& [renderer, smoothing] : renderers)
        EXPECT_EQ(Graphics::SmoothingFor(renderer), smoothing) << renderer;
}

}  // namespace
}  // namespace Engine
