/*
 * Drives the screen stack through its service interfaces, with real content templates, simulated
 * frames and pointer taps. The fixture writes screens and configuration as content, and Start then
 * builds the container, takes the services from it, listens for open and close events and opens
 * Hud as the bottom screen. Tests open and close screens over Hud, step time, and check what a
 * player would notice: which button takes a tap, how dark the dim panel is and which events were
 * heard. Anything that changes the configuration or the screen size has to happen before Start,
 * because the build reads the configuration. The damaged-configuration test calls Build directly,
 * since Start would throw.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneManager.h"
#include "frame/container/ServiceCollection.h"
#include "frame/events/EventSystem.h"
#include "frame/tasks/TaskSystem.h"
#include "playtest/Pointer.h"
#include "services/analytics/IAnalytic.h"
#include "support/EngineTest.h"
#include "ui/screenstack/BaseScreenItem.h"
#include "ui/screenstack/ScreenStackTypes.h"
#include "ui/screenstack/SplashScreen.h"
#include "ui/screenstack/UIManager.h"
#include "ui/screenstack/UISystem.h"
#include "ui/screenstack/UserInterfaceService.h"

namespace {

using namespace Korvane::UIDomain::Abstraction;
using Engine::CanvasGroup;
using Korvane::AnalyticDomain::Abstraction::IAnalytic;
using Korvane::AnalyticDomain::Abstraction::IAnalyticHandler;
using Korvane::DependencyInjection::Core::ServiceCollection;
using Managements::Core::UserInterface::UIManager;
using Services::Abstraction::IToastService;
using Systems::NewUISystem;
using testing::ElementsAre;
using enum EPreviousScreenAct;

/// Named after its object, and dimmed unless that is the HUD.
struct TestScreen final : Korvane::UIDomain::Core::BaseScreenItem {
    static void Describe(TypeBuilder<TestScreen>& type) { type.Inject(&TestScreen::event); }

    std::string_view ScreenName() const override { return Name(); }
    bool HasBlackScreen() const override { return Name() != "Hud"; }
    // The comparison with 1 is exact, so a screen still partway through a fade does not count.
    // Step past the fade before asking.
    bool IsInFullView() const { return IsActive() && GetComponent<CanvasGroup>()->Alpha() == 1; }

    IEvent* event = nullptr;
};

/// A framework toast item that remembers what it was given.
struct TestToastItem final : Component, IToastItem {
    static void Describe(TypeBuilder<TestToastItem>&) {}

    bool Activation() const override { return isActive; }
    void SetActivation(bool state) override { isActive = state; }
    Vec2 Position() const override { return position; }
    void SetPosition(Vec2 value) override { position = value; }
    // Setting the text also activates the item, so a shown toast is active without a separate
    // SetActivation call.
    void SetData(std::string_view value) override { text = value, isActive = true; }
    void Initialization() override { isActive = false; }

    // Starts true so that finding it false after Start proves Initialization ran.
    bool isActive = true;
    // A start value that no case expects, so a position check passes only after SetPosition.
    Vec2 position{-1};
    std::string text;
};

// Fills the container's IAnalytic entry with an empty list of handlers.
struct NoAnalytics final : Object, IAnalytic {
    std::span<IAnalyticHandler* const> AnalyticHandlers() const override { return {}; }
};

class ScreenStackTest : public EngineTest {
protected:
    // All content is written here, before the test body, so a body can overwrite a file and then
    // call Start. The screens differ only in file name, and each carries one button for Listens to
    // tap.
    ScreenStackTest() : EngineTest(Content::Game) {
        UI::RegisterScreenStackTypes();
        Engine::RegisterTypes<TestScreen, TestToastItem>();
        for (const char* name : {"Hud", "Merge", "Rank"}) {
            WriteContent(fmt::format("test/{}.json", name), R"({"extends": "templates/ui/PopScreen",
                "components": {"TestScreen": {}},
                "children": [{"name": "Button", "extends": "templates/ui/ButtonGreen"}]})");
        }
        // With this default the stack's own toasts only warn. The slot test replaces it with a
        // template that holds a TestToastItem.
        WriteConfig(R"("_popupTemplate": "templates/ui/stack/Toast")");
    }

    /// The stack's configuration, with these fields for its framework toasts.
    void WriteConfig(std::string_view toasts) {
        // This text goes through fmt::format, so literal braces are doubled. The single pair at
        // the end takes the toast fields, which must be a non-empty list without a trailing comma
        // because a comma already stands before them. NoScreen names a template without a
        // TestScreen, for the failed cast in ABadNameOpensNothing.
        WriteContent("resources/UIMainConfig.json", fmt::format(R"({{"type": "UIMainConfig", "_screenItems": [
                {{"_screenKey": "Hud", "_screenTemplate": "test/Hud"}},
                {{"_screenKey": "Merge", "_screenTemplate": "test/Merge"}},
                {{"_screenKey": "Rank", "_screenTemplate": "test/Rank"}},
                {{"_screenKey": "NoScreen", "_screenTemplate": "templates/ui/Bar"}}],
            "_mainCanvasTemplate": "templates/ui/stack/MainCanvas",
            "_screenBlackPanelTemplate": "templates/ui/stack/DimPanel",
            "_screenLockPanelTemplate": "templates/ui/stack/LockPanel", {}}})",
                                                                toasts));
    }

    // Registers the services, spawns the canvases and steps frames until the build is over. The
    // task is returned whether it succeeded or failed, and the caller sees a failure through
    // IsFaulted or by calling Result.
    Task<> Build(bool hasEventHandler = true) {
        auto& container = App().Keep<ServiceCollection>("Initialization");
        container.AddSingleton<IEvent, Korvane::EventDomain::Core::EventSystem>();
        container.AddSingleton<IUpdateTask, Korvane::TaskDomain::Core::TaskSystem>();
        container.AddSingleton<ITaskRunner, Korvane::TaskDomain::Core::TaskSystem>();
        container.AddSingleton<IAnalytic, NoAnalytics>();
        // NewUISystem stands behind both this interface and IUIOperation. The lock test relies on
        // that: what it does through one must affect screens opened through the other.
        container.AddSingleton<IScreenStack, NewUISystem>(&NewUISystem::WaitForLoading);
        container.AddSingleton<IUIOperation, NewUISystem>();
        container
            .AddSingleton<Services::Abstraction::IUserInterfaceService, Services::Core::App::UserInterfaceService>();
        container.AddSingleton<IToastService, UI::Screen::ToastService>();
        // The child names matter: UIManager refers to the canvases by them, and tests look up
        // paths such as Screens/ScreensBlackScreen and Toasts.
        scene = Spawn(R"({"components": {"UIManager": {"_screenCanvas": "Screens", "_toastCanvas": "Toasts",
                                                       "_notificationPopup": "@templates/ui/stack/Toast"}},
            "children": [{"name": "Screens", "extends": "templates/ui/stack/ScreenCanvas"},
                         {"name": "Toasts", "extends": "templates/ui/stack/ToastCanvas"}]})")
                    .GetTransform();
        // Has to follow the spawn, because the registered instance is the UIManager component of
        // that scene.
        if (hasEventHandler) container.AddSingleton<IUIEventHandler, UIManager>(scene->GetComponent<UIManager>());
        Task<> build = container.Build({&container, [this](IServiceProvider& built) { services = &built; }});
        StepUntil([&] { return build.IsCompleted(); });
        return build;
    }

    void Start(bool hasEventHandler = true) {
        // Result rethrows a failed build here, before the services pointer is used.
        Build(hasEventHandler).Result();
        stack = services->GetService<IScreenStack>();
        event = services->GetService<IEvent>();
        services->GetService<IUpdateTask>()->EnableUpdate();
        // Both listeners are attached before Hud opens, which is why the expected lists begin with
        // +Hud.
        ListenToEvent(event, EEventType::OnOpenScreen,
                      Bind(this, [this](const std::string& name) { heard.push_back("+" + name); }));
        ListenToEvent(event, EEventType::OnCloseScreen,
                      Bind(this, [this](const std::string& name) { heard.push_back("-" + name); }));
        // Hud goes on the main canvas, while Open puts the other screens on the screen canvas. The
        // second of stepping lets the opening finish, so tests begin with a settled Hud.
        hud = stack->ShowScreen<TestScreen>("Hud", ECanvasType::MainCanvas, None, nullptr);
        StepSeconds(1);
    }

    Ref<TestScreen> Open(std::string_view name, EPreviousScreenAct act = None, Action<> onClose = nullptr) {
        return stack->ShowScreen<TestScreen>(name, ECanvasType::ScreenCanvas, act, std::move(onClose));
    }

    // A hidden panel counts as 0 whatever alpha it still holds. Fully dimmed is 0.75.
    float Dimness() const {
        const auto panel = scene->Find("Screens/ScreensBlackScreen")->GetComponent<Engine::Image>();
        return panel->IsShown() ? panel->Alpha() : 0;
    }

    /// Whether a tap on the screen's button reaches it.
    bool Listens(const TestScreen& screen) {
        // The tap goes to the button's position on the screen, so anything lying over it, such as
        // the dim panel or the splash, makes the answer false. The handler refers to a local
        // variable and must be cleared before returning. Clear empties the whole event, not just
        // this handler.
        const auto button = screen.GetComponentInChildren<Engine::Button>();
        bool isClicked = false;
        button->OnClick.Add({this, [&] { isClicked = true; }});
        Pointer::Tap(Pointer::CenterOf(button->GetTransform()));
        button->OnClick.Clear();
        return isClicked;
    }

    Ref<Transform> scene;
    IServiceProvider* services = nullptr;
    IScreenStack* stack = nullptr;
    IEvent* event = nullptr;
    Ref<TestScreen> hud;
    // Opened screens as "+name" and closed ones as "-name", in the order the events arrived.
    std::vector<std::string> heard;
};

TEST_F(ScreenStackTest, ADimmedScreenCoversTheHudUntilItCloses) {
    Start();
    int closings = 0;
    const Ref<TestScreen> merge = Open("Merge", None, {this, [&] { ++closings; }});
    StepSeconds(1);
    EXPECT_EQ(merge->event, event);
    EXPECT_EQ(Dimness(), 0.75f);
    EXPECT_TRUE(hud->IsInFullView() && merge->IsInFullView() && Listens(*merge));
    EXPECT_FALSE(Listens(*hud));

    stack->CloseScreen("Merge", true);
    // The repeated close must have no effect of its own: heard holds a single -Merge and closings
    // ends at 1.
    stack->CloseScreen("Merge", true);
    // While it fades out, the screen is still active but already deaf to taps.
    EXPECT_TRUE(merge->IsActive());
    EXPECT_FALSE(Listens(*merge));
    StepSeconds(1);
    EXPECT_FALSE(merge->IsActive());
    EXPECT_EQ(Dimness(), 0);
    EXPECT_TRUE(Listens(*hud));
    EXPECT_THAT(heard, ElementsAre("+Hud", "+Merge", "-Merge"));

    // A closed screen is kept and handed out again. The open, close and open that follow run
    // without a frame between them, and the last call must win. These openings pass no callback,
    // so closings stays at 1.
    EXPECT_EQ(Open("Merge"), merge);
    stack->CloseScreen("Merge", true);
    Open("Merge");
    StepSeconds(1);
    EXPECT_TRUE(merge->IsInFullView() && Listens(*merge));
    EXPECT_EQ(Dimness(), 0.75f);
    EXPECT_EQ(closings, 1);
}

TEST_F(ScreenStackTest, AQueuedScreenComesBackInFullView) {
    Start();
    const Ref<TestScreen> merge = Open("Merge");
    Open("Rank", Queue);
    StepSeconds(1);
    EXPECT_FALSE(merge->IsActive());
    stack->CloseScreen("Rank", true);
    // Checked before any stepping: the queued screen returns at full alpha at once, without fading
    // in again.
    EXPECT_TRUE(merge->IsInFullView() && Listens(*merge));
    StepSeconds(1);
    EXPECT_EQ(Dimness(), 0.75f);
}

TEST_F(ScreenStackTest, AQueuedScreenCanCloseUnderTheOneAbove) {
    Start();
    // The first pass closes Merge right after Rank is opened over it, the second after Merge has
    // had a second to be put away. Both must leave Rank usable and, once Rank closes, Hud
    // undimmed.
    for (const float wait : {0.0f, 1.0f}) {
        const Ref<TestScreen> merge = Open("Merge");
        const Ref<TestScreen> rank = Open("Rank", Queue);
        StepSeconds(wait);
        stack->CloseScreen("Merge", true);
        StepSeconds(1);
        EXPECT_FALSE(merge->IsActive());
        EXPECT_TRUE(rank->IsInFullView() && Listens(*rank));
        stack->CloseScreen("Rank", true);
        StepSeconds(1);
        EXPECT_TRUE(Dimness() == 0 && Listens(*hud));
    }
}

TEST_F(ScreenStackTest, TheDimPanelFadesOnGameTimeAndTurnsBackMidFade) {
    Start();
    int fadedOut = 0;
    stack->ShowBlackScreen();
    Time::SetTimeScale(0);
    StepSeconds(1);
    EXPECT_EQ(Dimness(), 0) << "frozen game time holds the fade";
    Time::SetTimeScale(1);
    StepSeconds(0.3f);
    EXPECT_EQ(Dimness(), 0.75f);

    stack->HideBlackScreen({this, [&] { ++fadedOut; }});
    // Four frames land inside the fade. Only the bounds are checked, as the exact alpha depends on
    // the frame length.
    StepFrames(4);
    const float midFade = Dimness();
    EXPECT_TRUE(midFade > 0 && midFade < 0.75f);
    // Showing during a hide calls the pending callback immediately and continues from the current
    // alpha, without a jump. The callback must not run again later, so fadedOut is still 1 after
    // the panel is dark.
    stack->ShowBlackScreen();
    EXPECT_EQ(fadedOut, 1) << "the fade that was cut off reports at once";
    EXPECT_EQ(Dimness(), midFade);
    StepSeconds(0.3f);
    EXPECT_EQ(Dimness(), 0.75f);
    EXPECT_EQ(fadedOut, 1);

    stack->HideBlackScreen({this, [&] { ++fadedOut; }});
    StepSeconds(0.3f);
    EXPECT_EQ(Dimness(), 0);
    EXPECT_EQ(fadedOut, 2);
    EXPECT_TRUE(Listens(*hud));
}

TEST_F(ScreenStackTest, ASecondInstanceClosesWithTheFirstAndIsDestroyed) {
    Start();
    const Ref<TestScreen> first = Open("Merge");
    // Merge is still open, so this makes a second object instead of reusing the first. One close
    // by name takes both off the stack at once, leaving a count of 1 for Hud. After the fade the
    // first is kept for reuse, and the second reference turns false because its object is
    // destroyed.
    const Ref<TestScreen> second = Open("Merge");
    EXPECT_EQ(stack->FindScreenInStack<TestScreen>("Merge"), first);
    stack->CloseScreen("Merge", true);
    EXPECT_EQ(stack->OpenScreenCount(), 1);
    StepSeconds(1);
    EXPECT_TRUE(first && !second && Dimness() == 0);
}

TEST_F(ScreenStackTest, WithoutAnEventHandlerScreensOpenAndCloseUnheard) {
    Start(false);
    const Ref<TestScreen> merge = Open("Merge");
    StepSeconds(1);
    EXPECT_TRUE(merge->IsInFullView() && Listens(*merge));
    stack->CloseScreen("Merge", true);
    StepSeconds(1);
    EXPECT_EQ(stack->OpenScreenCount(), 1);
    EXPECT_TRUE(heard.empty());
}

TEST_F(ScreenStackTest, OnlyForceRemovesTheLastScreen) {
    Start();
    Open("Merge", Close);
    Open("Rank", Close);
    // Opening Merge with Close leaves Hud alone, as it was the only screen. Opening Rank with
    // Close does close Merge, and -Merge is heard before +Rank.
    EXPECT_THAT(heard, ElementsAre("+Hud", "+Merge", "-Merge", "+Rank"));
    stack->ClearScreens(false);
    EXPECT_EQ(stack->LastScreen().As<TestScreen>(), hud);
    Open("Merge", ForceClose);
    EXPECT_FALSE(hud->IsActive() || stack->IsScreenInList("Hud"));
}

TEST_F(ScreenStackTest, TheLockStopsTapsAndTheBackButton) {
    Start();
    auto& operation = *services->GetService<IUIOperation>();
    const Ref<TestScreen> merge = Open("Merge");
    operation.LockAllInputs(true);
    operation.ApplyBackButton();
    EXPECT_FALSE(Listens(*merge));
    operation.UnlockAllInputs(true);
    EXPECT_TRUE(Listens(*merge));
    // The first press closes Merge; the second finds only Hud and leaves it open. With the press
    // made under the lock ignored, one -Merge is heard in total.
    operation.ApplyBackButton();
    operation.ApplyBackButton();
    EXPECT_THAT(heard, ElementsAre("+Hud", "+Merge", "-Merge"));
}

TEST_F(ScreenStackTest, ABadNameOpensNothing) {
    Start();
    EXPECT_FALSE(Open(""));
    EXPECT_THROW(Open("Shop"), Engine::KeyNotFoundError);
    EXPECT_THROW(Open("NoScreen"), Engine::InvalidCastError);
    // A failed opening must leave nothing behind, neither an entry on the stack nor a panel that
    // blocks Hud.
    EXPECT_TRUE(stack->OpenScreenCount() == 1 && Listens(*hud));
}

TEST_F(ScreenStackTest, ADamagedConfigurationFailsTheBuild) {
    WriteContent("resources/UIMainConfig.json", "{");
    const Task<> build = Build();
    EXPECT_TRUE(build.IsFaulted());
    // The build fails with the file's refusal, which the start ends with; nothing else repeats it.
    EXPECT_THAT([&] { build.Result(); }, testing::ThrowsMessage<Engine::ContentError>(
                                             testing::HasSubstr("resources/UIMainConfig.json: parse error")));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(ScreenStackTest, AToastReplacesTheLastAndFadesWhileTimeIsFrozen) {
    Start();
    Time::SetTimeScale(0);
    auto& toasts = *services->GetService<IToastService>();
    const Transform& canvas = *scene->Find("Toasts");
    for (const char* text : {"First", "Second"}) {
        toasts.ShowToast(text, 1.5f);
        // In the second pass First is still on the canvas after 1.7 seconds, so a count of 1 shows
        // that it was removed as soon as Second was asked for.
        ASSERT_EQ(canvas.ChildCount(), 1);
        EXPECT_EQ(canvas.GetComponentInChildren<CanvasGroup>()->Alpha(), 0);
        EXPECT_EQ(canvas.GetComponentInChildren<Engine::Label>()->Text(), text);
        StepSeconds(1.7f);
        EXPECT_EQ(canvas.GetComponentInChildren<CanvasGroup>()->Alpha(), 1);
    }
    // Second has now been up for 1.7 + 0.5 = 2.2 seconds, enough for its 1.5 seconds and the
    // fades, even with the time scale at 0.
    StepSeconds(0.5f);
    EXPECT_EQ(canvas.ChildCount(), 0);
    toasts.ShowToast("Third", 1.5f);
    EXPECT_EQ(canvas.ChildCount(), 1);
}

TEST_F(ScreenStackTest, AStackWithoutToastItemsWarnsAndShowsNothing) {
    Start();
    // Empties the list first, so the two warnings counted below come from the two calls.
    TakeWarnings();
    auto& toasts = *Cast<IToast>(services->GetService<IScreenStack>());
    toasts.ShowToast("Lost", 1);
    toasts.ShowToast("Lost", EToastPlace::Up, 1);
    EXPECT_THAT(TakeWarnings(), testing::SizeIs(2));
}

TEST_F(ScreenStackTest, FrameworkToastsTakeTheirSlotsInTurnAtTheHeightOfTheirPlace) {
    WriteContent("test/ToastItem.json", R"({"rect": {"size": [600, 130]}, "components": {"TestToastItem": {}}})");
    WriteConfig(R"("_popupTemplate": "test/ToastItem", "_popupTemplateCount": 3)");
    Start();
    const std::vector<Ref<TestToastItem>> items =
        scene->Find("Screens")->GetSceneObject().GetComponentsInChildren<TestToastItem>();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_FALSE(items[0]->isActive) << "each item is initialised once it is made";

    auto& toasts = *Cast<IToast>(services->GetService<IScreenStack>());
    const struct {
        EToastPlace place;
        std::size_t slot;
        // Each height is the place's base, 550, 0 or -550, plus 70 for each slot number. Slot 1 at
        // Mid gives 0 + 70 = 70, and slot 2 at Down gives -550 + 140 = -410. With three items the
        // fourth toast wraps round to slot 0.
        float y;
    } cases[] = {
        {EToastPlace::Up, 0, 550},
        {EToastPlace::Mid, 1, 70},
        {EToastPlace::Down, 2, 2 * 70 - 550},
        {EToastPlace::Down, 0, -550},
    };
    for (const auto& [place, slot, y] : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << slot);
        const std::string text = fmt::format("Toast {}", y);
        toasts.ShowToast(text, place, 1);
        EXPECT_EQ(items[slot]->text, text);
        EXPECT_EQ(items[slot]->position, Vec2(0, y));
    }
    // Lands in slot 0, the one used last, and not in slot 1, which would be next in turn.
    toasts.ShowToast("Plain", 1);
    EXPECT_EQ(items[0]->text, "Plain");
    EXPECT_EQ(items[0]->position, Vec2(0, -550)) << "the plain form leaves the place alone";
    StepSeconds(1.1f);
    EXPECT_FALSE(items[0]->isActive);
    EXPECT_TRUE(items[1]->isActive) << "only the last toast is put away";
}

/// A screen of 1080 pixels across and this height, and the canvas scaler's weight that it gives.
class CanvasWeightTest : public ScreenStackTest, public testing::WithParamInterface<std::pair<int, float>> {};

TEST_P(CanvasWeightTest, TheCanvasesMatchTheHeightOnAScreenAsWideAsTheLayoutAndTheWidthOnANarrowerOne) {
    const auto [height, weight] = GetParam();
    Engine::Screen::SetSize(1080, height);
    Start();
    for (const char* tag : {"MainCanvas", "ScreenCanvas"}) {
        const Ref<SceneObject> canvas = Engine::SceneManager::Get().FindWithTag(tag);
        ASSERT_TRUE(canvas) << tag;
        EXPECT_EQ(canvas->GetComponent<Engine::CanvasScaler>()->MatchWidthOrHeight(), weight) << tag;
    }
}

// 1080 by 1920 has the layout's proportions and gives weight 1, matching the height. 1080 by 2400
// is narrower, 0.45 against 0.5625, and gives 0, matching the width.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasWeightTest, testing::Values(std::pair(1920, 1.0f), std::pair(2400, 0.0f)));

TEST_F(ScreenStackTest, TheSplashWaitsForItsTimeAndForTheLevel) {
    Start();
    int endings = 0;
    ListenToEvent(event, EEventType::OnSplashEnd, Bind(this, [&] { ++endings; }));
    // A level that starts after 1 second still waits for the splash's own 4.5 seconds. One that
    // starts after 7 seconds ends the splash at once, since that time has already passed.
    for (const auto& [levelStart, end] : {std::pair(1.0f, 4.5), std::pair(7.0f, 7.0)}) {
        const auto splash =
            Spawn(R"({"extends": "templates/ui/stack/Splash"})").GetComponent<UI::Screen::SplashScreen>();
        const double start = Time::Now();
        splash->Initialize(*services);
        StepSeconds(levelStart);
        EXPECT_FALSE(Listens(*hud));
        const std::string percent =
            splash->GetTransform().Find("Safe/Bar/Label")->GetComponent<Engine::Label>()->Text();
        // The bar follows time, not the level: it already shows 100% at 7 seconds, though the
        // level has not started. The 5 only tells the two cases apart.
        EXPECT_EQ(percent, levelStart > 5 ? "100%" : "32%");
        BroadcastEvent(event, EEventType::OnLevelStarted, std::string("Garden"));
        // The reference turns false when the splash destroys itself, which marks its end.
        StepUntil([&] { return !splash; });
        EXPECT_NEAR(Time::Now() - start, end, 0.06);
    }
    EXPECT_EQ(endings, 2);
}

}  // namespace
