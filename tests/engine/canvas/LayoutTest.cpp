/*
 * Checks where rects and letters end up, through two routes. Show builds elements on a scaled
 * canvas and steps a frame, after which OnScreen gives their edges in pixels; Set lays out text
 * directly, with no scene. Layout is settled during a frame, so a test that changes the screen or
 * a text steps again before it measures.
 */
#include "engine/assets/Resources.h"
#include "engine/canvas/Label.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

class LayoutTest : public EngineTest {
protected:
    LayoutTest() : EngineTest(Content::Game) {}

    /// On a canvas that is laid out at 1080 by 1920.
    RectTransform& Show(std::string_view element) {
        // Each call makes a canvas of its own, so elements shown in one test do not share a
        // parent. The cast below relies on the element having a rect.
        const SceneObject& canvas = Spawn(fmt::format(
            R"({{"rect": {{}}, "components": {{"Canvas": {{}}, "CanvasScaler": {{}}}}, "children": [{}]}})", element));
        StepFrames();
        return static_cast<RectTransform&>(canvas.GetTransform().GetChild(0));
    }

    /// Left, bottom, right and top, in pixels.
    static Vec4 OnScreen(const Transform& element) {
        // Two opposite corners are enough as long as the element is not rotated.
        const Rect rect = static_cast<const RectTransform&>(element).GetRect();
        return {Vec2(element.TransformPoint({rect.min, 0})), Vec2(element.TransformPoint({rect.Max(), 0}))};
    }

    static TextLayout Set(std::string_view text, const TextFormat& format, Vec2 box) {
        TextLayout layout;
        layout.Build(text, Font::Default(), format, box);
        return layout;
    }
};

TEST_F(LayoutTest, TheCanvasAndItsFittersFollowTheScreen) {
    const RectTransform& corner = Show(R"({"name": "A", "rect": {"pin": 1, "size": 216}})");
    const RectTransform& cover = Show(R"({"name": "A", "rect": {},
        "components": {"AspectRatioFitter": {"mode": "CoverParent", "aspectRatio": 0.75}}})");
    const RectTransform& safe = Show(R"({"name": "A", "rect": {}, "components": {"SafeArea": {}}})");
    // The screen starts at 540 by 960, half the layout size, so 216 units are 108 pixels: 540 -
    // 108 = 432 and 960 - 108 = 852.
    EXPECT_THAT(OnScreen(corner), IsNear(Vec4(432, 852, 540, 960)));

    Screen::SetSize(450, 1050);
    Screen::SetSafeArea({{0, 20}, {450, 980}});
    StepFrames();
    // The scale is the smaller of 450 / 1080 and 1050 / 1920. The first, about 0.417, turns 216
    // units into 90 pixels.
    EXPECT_THAT(OnScreen(corner), IsNear(Vec4(360, 960, 450, 1050)));
    // To cover the parent at ratio 0.75 the full height of 1050 needs a width of 787.5, centred on
    // x 225, so it overhangs both sides.
    EXPECT_THAT(OnScreen(cover), IsNear(Vec4(-168.75f, 0, 618.75f, 1050), 0.01f));
    // The safe area is given as a corner and a size, so its top is 20 + 980 = 1000.
    EXPECT_THAT(OnScreen(safe), IsNear(Vec4(0, 20, 450, 1000), 0.01f));
}

TEST_F(LayoutTest, ALabelInTheWorldKeepsItsSizeOnTheScreenAtAnyDistance) {
    const Camera& camera = *Spawn(R"({"components": {"Camera": {"fieldOfView": 50}}})").GetComponent<Camera>();
    Transform& holder = Spawn(R"({"scale": 2, "children": [{"name": "Label", "rect": {"size": [100, 40]},
        "components": {"Canvas": {"renderMode": "WorldSpace"}, "ScreenSizeFitter": {"scale": 1.5}}}]})")
                            .GetTransform();
    const auto& label = static_cast<const RectTransform&>(*holder.Find("Label"));
    // The size in pixels is the difference of two projected corners, so it is independent of where
    // the label is.
    const auto onScreen = [&] {
        const Rect rect = label.GetRect();
        return Vec2(camera.WorldToScreenPoint(label.TransformPoint({rect.Max(), 0}))) -
               Vec2(camera.WorldToScreenPoint(label.TransformPoint({rect.min, 0})));
    };
    // A unit of the rect is 1.5 units of a layout at 1080 by 1920, whatever its parent's scale and the screen's shape.
    for (const auto& [screen, pixels] :
         {std::pair(Vec2(540, 960), 0.75f), std::pair(Vec2(1080, 1920), 1.5f), std::pair(Vec2(1080, 1200), 0.9375f)}) {
        Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        for (const Vec3& place : {Vec3(0, 0, 4), Vec3(3, -2, 40)}) {
            holder.SetPosition(place);
            StepFrames();
            EXPECT_THAT(onScreen(), IsNear(Vec2(100, 40) * pixels, 0.01f)) << screen.x << " " << place.z;
        }
    }
}

TEST_F(LayoutTest, NestedGroupsSettleInOneFrameAndThenRest) {
    const RectTransform& column = Show(R"({"name": "Column", "rect": {"pin": [0, 1], "size": 400},
        "components": {"ColumnLayout": {"spacing": 20, "padding": 10, "align": [0, 1]}}, "children": [
            {"name": "Gone", "active": false, "rect": {}},
            {"name": "Grid", "rect": {}, "children": [
                {"name": "A", "rect": {}}, {"name": "B", "rect": {}}, {"name": "C", "rect": {"stretch": 0}}],
             "components": {"GridLayout": {"columns": 2, "cellSize": 40, "spacing": 8},
                            "ContentFitter": {"width": true, "height": true}}},
            {"name": "Row", "rect": {"size": [200, 60]}, "components": {"RowLayout": {"spacing": 20}}, "children": [
                {"name": "A", "rect": {"size": 40}}, {"name": "B", "rect": {"size": 60, "pivot": 0}}]}]})");
    // In layout units, twice the pixels, the grid starts at x 10 and y 1910 because of the
    // padding; the inactive child takes neither room nor spacing. B is one cell and one gap
    // further, at 10 + 40 + 8 = 58, which is 29 pixels.
    EXPECT_THAT(OnScreen(*column.Find("Grid/B")), IsNear(Vec4(29, 935, 49, 955)));
    // C stretches with its parent in the JSON, but the grid still gives it a 40 unit cell, in the
    // second row.
    EXPECT_THAT(OnScreen(*column.Find("Grid/C")), IsNear(Vec4(5, 911, 25, 931)));
    // The fitted grid is 88 high, so the row's top is 1910 - 88 - 20 = 1802, or 901 pixels. Its
    // children take 40 + 20 + 60 = 120 of 200 and are centred, which puts B at 10 + 40 + 60 = 110,
    // or 55 pixels.
    EXPECT_THAT(OnScreen(*column.Find("Row/B")), IsNear(Vec4(55, 871, 85, 901)));

    // An unchanged version together with no allocation shows that settled groups do not write to
    // their children again.
    const std::uint32_t version = column.Find("Grid/C")->Version();
    const AllocationCounter allocations;
    StepFrames(3);
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(column.Find("Grid/C")->Version(), version);
}

TEST_F(LayoutTest, TagsColourAndSizeLettersAndAnythingElseIsText) {
    const TextLayout layout = Set("a > <color=#FF0000>b<size=50%>é</size></color><b>\xC3", {}, Vec2(1000));
    std::u32string codes;
    for (const TextLayout::Letter& letter : layout.Letters()) codes += letter.code;
    // The lone > and the unknown tag <b> stay as text, and the final byte, the first half of a
    // two-byte UTF-8 sequence, becomes the replacement character. This is an ASSERT because the
    // indices below rely on the length.
    ASSERT_EQ(codes, U"a > bé<b>\uFFFD");
    EXPECT_EQ(layout.Letters()[5].color, (Color{1, 0, 0, 1}));
    // Half of the default size of 40. Letter 6, after the closing tags, is back at 40 and has no
    // colour of its own.
    EXPECT_EQ(layout.Letters()[5].size, 20);
    EXPECT_EQ(layout.Letters()[6].color, std::nullopt);
    EXPECT_EQ(layout.Letters()[6].size, 40);
}

TEST_F(LayoutTest, TextWrapsAtBlanksAndShrinksToStayInItsBox) {
    const TextLayout wrapped = Set("one two three", {.align = {0, 1}, .wrap = true}, {180, 200});
    EXPECT_EQ(wrapped.Letters()[4].origin.y, wrapped.Letters()[0].origin.y);
    // Blanks count as letters, so index 8 starts "three". Its line begins at the same x and lies
    // 48 lower, 1.2 times the size.
    EXPECT_THAT(wrapped.Letters()[8].origin - wrapped.Letters()[0].origin, IsNear(Vec2(0, -48)));
    // Room for all but the last word on the first line: the lines are evened out instead.
    const float room = Set("aaaa bbbb cccc", {}, Vec2(1000)).PreferredSize().x + 5;
    const TextLayout even = Set("aaaa bbbb cccc dd", {.align = {0, 1}, .wrap = true}, {room, 200});
    // Index 5 starts "bbbb", 10 "cccc" and 15 "dd": the break falls after the second word,
    // although the third would have fitted.
    EXPECT_EQ(even.Letters()[5].origin.y, even.Letters()[0].origin.y);
    EXPECT_EQ(even.Letters()[10].origin.y, even.Letters()[15].origin.y);
    EXPECT_LT(even.Letters()[10].origin.y, even.Letters()[0].origin.y);

    for (const bool wrap : {false, true}) {
        const TextLayout shrunk = Set("Far too many words for this box", {.wrap = wrap}, {200, 60});
        for (const TextLayout::Letter& letter : shrunk.Letters()) {
            EXPECT_TRUE((Rect{Vec2(-0.1f), Vec2(200.2f, 60)}.Contains(letter.origin))) << wrap;
            // On a single line the whole text has to fit a width of 200, so it shrinks further
            // than when it may wrap.
            EXPECT_GT(letter.size, wrap ? 20 : 10);
        }
    }
}

TEST_F(LayoutTest, AFittedLabelGrowsWithItsTextUpToItsLimit) {
    const RectTransform& rect = Show(R"({"name": "A", "rect": {},
        "components": {"Label": {"text": "5"}, "ContentFitter": {"width": true, "maxSize": 200}}})");
    EXPECT_NEAR(rect.GetRect().size.x, 23, 4);
    rect.GetComponent<Label>()->SetText("5 000 000 000 000");
    // The fitter takes up the new text in the next frame.
    StepFrames();
    EXPECT_NEAR(rect.GetRect().size.x, 200, 0.01f);
}

TEST_F(LayoutTest, DamagedPicturesAndFontsGiveOneErrorThatNamesTheFile) {
    for (const std::string file : {"bad/a.svg", "bad/b.png", "bad/c.ttf"}) {
        WriteContent(file, "<svg nonsense");
        // Resources are asked for without their extension, "bad/a" for the first, while the error
        // has to name the whole file.
        const std::string name = file.substr(0, 5);
        EXPECT_FALSE(file.ends_with("ttf") ? bool(Resources::Load<Font>(name)) : bool(Resources::Load<Sprite>(name)));
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(file)));
    }
}

}  // namespace
