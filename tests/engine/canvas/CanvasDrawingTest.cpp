/*
 * Draws small canvases into an offscreen window and checks the resulting pixels, draw calls and
 * allocations. Show spawns a canvas from JSON and captures it; Pixel and Count then read that
 * stored picture, so a change made to the scene afterwards is seen only after another Capture.
 * Coordinates refer to the 200 by 200 square in the middle of a window twice as high.
 */
#include "engine/assets/Resources.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/Files.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

// Colours are on the byte scale of the captured picture, so they compare directly with what Pixel
// returns.
constexpr Vec3 BLACK{0};
constexpr Vec3 WHITE{255};
constexpr Vec3 RED{255, 0, 0};

class CanvasDrawingTest : public EngineTest {
protected:
    static constexpr int SIDE = 200;

    CanvasDrawingTest() : EngineTest(Content::Game) {
        Window::Open({.width = SIDE, .height = 2 * SIDE, .isOffscreen = true});
        // Borders of 19 on each side of a 40 unit picture leave a strip of 2 between them, so
        // nearly the whole disc belongs to the corners.
        WriteContent("test/round.svg", R"(<svg width="40" height="40" data-border="19 19 19 19">
            <circle cx="20" cy="20" r="20" fill="#FFFFFF"/></svg>)");
    }

    /// On a canvas whose units are pixels.
    SceneObject& Show(std::string_view elements) {
        // The doubled braces are literal ones for fmt. The elements go into a JSON array, so
        // several are passed separated by commas.
        SceneObject& canvas =
            Spawn(fmt::format(R"({{"rect": {{}}, "components": {{"Canvas": {{}}}}, "children": [{}]}})", elements));
        Capture();
        return canvas;
    }

    void Capture() {
        StepFrames();
        _picture = Graphics::Get().Capture();
    }

    /// From the bottom left of the square in the middle of the picture.
    Vec3 Pixel(int x, int y) const {
        // The picture's rows run from the top, with 4 bytes a pixel. Here y 0 is row 299 and y 199
        // is row 100, the bottom and top of the middle square in 400 rows.
        const std::uint8_t* pixel = &_picture.pixels[static_cast<std::size_t>((SIDE * 3 / 2 - 1 - y) * SIDE + x) * 4];
        return {pixel[0], pixel[1], pixel[2]};
    }

    int Count(Vec3 color) const {
        int count = 0;
        // A distance below 8 counts as equal, which absorbs rounding in blending.
        for (int i = 0; i < SIDE * SIDE; ++i) count += glm::distance(Pixel(i % SIDE, i / SIDE), color) < 8 ? 1 : 0;
        return count;
    }

private:
    Bitmap _picture;
};

TEST_F(CanvasDrawingTest, TintsGroupsAndSortingMakeTheColour) {
    Show(R"({"name": "Lifted", "rect": {"size": 20},
             "components": {"Image": {"color": "#FF0000"}, "Canvas": {"overrideSorting": true, "sortingOrder": 1}}},
            {"name": "Faded", "rect": {}, "components": {"CanvasGroup": {"alpha": 0.5}},
             "children": [{"name": "Blue", "rect": {}, "components": {"Image": {"color": "#0000FF"}}}]})");
    // Lifted comes first among the siblings, yet its own sorting order puts it over Faded, so its
    // 20 by 20 pixels are all visible.
    EXPECT_EQ(Count(RED), 20 * 20);
    // Half of blue over black is 128. The default rect is 100 by 100, less the part that the red
    // square covers.
    EXPECT_EQ(Count({0, 0, 128}), 100 * 100 - 20 * 20);
}

TEST_F(CanvasDrawingTest, AFilledBarKeepsItsRoundEnds) {
    Show(R"({"name": "Bar", "rect": {"size": [200, 40]},
             "components": {"Image": {"sprite": "test/round", "fillAmount": 0.5}}})");
    // Half of 200 fills x 0 to 99, and the bar's height covers y 80 to 119. On the middle row both
    // ends are reached.
    for (const int x : {2, 50, 97}) EXPECT_EQ(Pixel(x, 100), WHITE) << x;
    EXPECT_EQ(Pixel(50, 118), WHITE);
    // Near the top edge the rounding, of radius 20, leaves x 3 and 96 empty: the filled part ends
    // in a round cap instead of a straight cut. At 150 nothing is filled.
    for (const int x : {3, 96, 150}) EXPECT_EQ(Pixel(x, 117), BLACK) << x;
}

TEST_F(CanvasDrawingTest, WhiteOnWhiteLeavesNoFringe) {
    Show(R"({"name": "Back", "rect": {"stretch": 0}, "components": {"Image": {}}},
            {"name": "Disc", "rect": {"size": 77, "rotation": [0, 0, 20], "scale": 1.1},
             "components": {"Image": {"sprite": "test/round"}}},
            {"name": "Text", "rect": {}, "components": {"Label": {"text": "Ag"}}})");
    // Rotation, scale and letters give many partly covered edge pixels. White blended onto white
    // must stay white, so a darker colour bleeding in at an edge would lower the count.
    EXPECT_EQ(Count(WHITE), SIDE * SIDE);
}

TEST_F(CanvasDrawingTest, LargeLettersAreSharpAndOutlined) {
    Show(R"({"name": "Text", "rect": {"stretch": 0},
             "components": {"Label": {"text": "I", "size": 200, "outline": 0.05, "outlineColor": "#FF0000"}}})");
    EXPECT_EQ(Pixel(100, 100), WHITE);
    int outlined = 0;
    int blurred = 0;
    for (int x = 0; x < SIDE; ++x) {
        const Vec3 pixel = Pixel(x, 100);
        outlined += pixel == RED ? 1 : 0;
        blurred += pixel != RED && pixel != WHITE && pixel != BLACK ? 1 : 0;
    }
    // An outline of 0.05 at size 200 is about 10 pixels on each side of the stem, near 20 along
    // the row.
    EXPECT_NEAR(outlined, 19, 2);
    // The row crosses four edges, black to red and red to white on both sides, with one blended
    // pixel allowed for each.
    EXPECT_LE(blurred, 4);
}

TEST_F(CanvasDrawingTest, AWorldCanvasIsSeenThroughTheCamera) {
    Spawn(R"({"position": [0, 0, -20], "components": {"Camera": {"fieldOfView": 90}}})");
    SceneObject& sign = Spawn(R"({"rect": {"position": [5, 0], "size": 200, "scale": 0.01},
        "components": {"Canvas": {"renderMode": "WorldSpace"}, "Image": {"color": "#FF0000"}}})");
    Capture();
    // At distance 20 a 90 degree view is 40 units high over 400 pixels, so a unit is 10 pixels.
    // The sign's centre at x 5 lies 50 pixels right of the middle, and its 200 * 0.01 = 2 units
    // make 20 pixels.
    EXPECT_EQ(Pixel(150, 100), RED);
    EXPECT_EQ(Count(RED), 20 * 20);

    // The camera stands at z -20 and looks along positive z, so this is behind it.
    sign.GetTransform().SetPosition({5, 0, -40});
    Capture();
    EXPECT_EQ(Count(RED), 0);
}

TEST_F(CanvasDrawingTest, PicturesAndTextShareADrawCallAndASteadyFrameDoesNotAllocate) {
    const SceneObject& canvas = Show(R"({"name": "Bar", "extends": "templates/ui/Bar"},
        {"name": "Pill", "extends": "templates/ui/CounterPill"},
        {"name": "Ant", "rect": {}, "components": {"Image": {"sprite": "sprites/ants/ant_01"}}})");
    EXPECT_EQ(Graphics::Get().Stats().drawCalls, 1);

    const Ref<Label> amount = canvas.GetTransform().Find("Pill/Amount")->GetComponent<Label>();
    const Ref<Image> fill = canvas.GetTransform().Find("Bar/Fill")->GetComponent<Image>();
    // The lookups come before the counter, so that only changing, laying out and drawing are
    // measured.
    const AllocationCounter allocations;
    amount->SetText("000");
    fill->SetFillAmount(0.01f);
    StepFrames();
    Graphics::Get().Draw();
    EXPECT_EQ(allocations.Count(), 0);
}

TEST_F(CanvasDrawingTest, AnOpaquePictureGetsNoEmptyEdge) {
    WriteContent("test/full.svg", R"(<svg width="1440" height="1920"><rect width="1440" height="1920"/></svg>)");
    const Bitmap bitmap = Resources::Load<Sprite>("test/full")->Rasterize(964.0f / 1920);
    // 1440 * 964 / 1920 is exactly 723. A width rounded up from a slightly larger float would add
    // a column that the picture does not cover; the last byte, the alpha of the last pixel, would
    // show it.
    EXPECT_EQ(bitmap.width, 723);
    EXPECT_EQ(bitmap.pixels.back(), 255);
}

TEST_F(CanvasDrawingTest, APictureThatIsCutShortIsReportedOnce) {
    WriteContent("test/short.png", Files::Read(ContentFolder() / "sprites/ants/ant_01.png").substr(0, 100));
    Show(R"({"name": "Ant", "rect": {}, "components": {"Image": {"sprite": "test/short"}}})");
    // Show has already drawn a frame with the broken picture; a second one must not report it
    // again.
    Capture();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("short")));
}

}  // namespace
