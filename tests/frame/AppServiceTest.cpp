#include "engine/platform/AnalyticsSdks.h"
#include "frame/app/AppService.h"
#include "frame/events/EventSystem.h"
#include "frame/tasks/TaskSystem.h"
#include "support/EngineTest.h"

namespace {

using Services::Abstraction::IToastService;
using Services::Core::App::AppService;
using testing::ElementsAre;
using testing::IsEmpty;

// The disk's state is noticed only at a save: ForceSave copies isDiskFull to isFailing. Clearing
// isDiskFull therefore changes nothing until the next save.
struct Storage final : Korvane::StorageDomain::Abstraction::IStorageOperation {
    Korvane::StorageDomain::Abstraction::ErrorSignal& LogErrorListener() override { return errors; }
    void DeletePersistStorage(const std::string&) override {}
    Task<> ReloadStorage(Action<>) override { return Engine::CompletedTask(); }
    bool ChangePersistStorage(bool) override { return false; }
    void StorageUpdate(float) override {}
    void ForceSave() override { isFailing = isDiskFull; }
    bool IsSaveFailing() const override { return isFailing; }
    bool IsShortOfSpace() const override { return isFailing && isDiskFull; }

    Korvane::StorageDomain::Abstraction::ErrorSignal errors;
    bool isDiskFull = false;
    bool isFailing = false;
};

struct Toasts final : Object, IToastService {
    void RegisterTemplate(Ref<UI::Toast>) override {}
    void RegisterCanvas(Ref<Engine::Canvas>) override {}
    void ShowToast(std::string_view message, float) override { shown.emplace_back(message); }

    std::vector<std::string> shown;
};

struct Provider final : IServiceProvider {
    // Compares addresses, which works because TypeOf gives one object for a type. Until a test
    // sets the toasts, a request for them gets null, like a request for other services.
    Object* GetService(const TypeInfo& type) override { return &type == &TypeOf<IToastService>() ? toasts : nullptr; }

    Object* toasts = nullptr;
};

struct AppServiceTest : EngineTest {
    AppServiceTest() { tasks.EnableUpdate(); }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) App().Step(0.02f);
    }

    // A component in the scene, so stepping the app also drives its tasks.
    Korvane::TaskDomain::Core::TaskSystem& tasks =
        SceneObject::Create("TaskSystem").AddComponent<Korvane::TaskDomain::Core::TaskSystem>();
    Korvane::EventDomain::Core::EventSystem events;
    Storage storage;
    Toasts toasts;
    Provider services;
};

TEST_F(AppServiceTest, ThePlayerIsToldOnceWhenSavingFailsAndOnceWhenItWorksAgain) {
    const AppService app(&events, tasks, storage, services);
    storage.isDiskFull = true;
    // False is the state in which the service saves; the frames after it give that save time to
    // run.
    BroadcastEvent(&events, EEventType::OnApplicationStateChange, false);
    Frames(3);
    EXPECT_THAT(toasts.shown, IsEmpty()) << "before there are toasts, there is no one to tell";

    EXPECT_TRUE(Engine::AnalyticsJournal::Get().IsGivingWay()) << "the saves need the room";

    services.toasts = &toasts;
    Frames(1);
    // With the first one above, three saves fail in a row before one works, but the list below
    // holds a single message for each turn.
    BroadcastEvent(&events, EEventType::OnApplicationStateChange, false);
    Frames(3);
    BroadcastEvent(&events, EEventType::OnApplicationStateChange, false);
    Frames(3);
    storage.isDiskFull = false;
    BroadcastEvent(&events, EEventType::OnApplicationStateChange, false);
    Frames(3);
    EXPECT_FALSE(Engine::AnalyticsJournal::Get().IsGivingWay());
    EXPECT_THAT(toasts.shown, ElementsAre(AppService::SAVE_FAILING_TEXT, AppService::SAVE_WORKING_TEXT));
    EXPECT_THAT(TakeWarnings(), ElementsAre(testing::HasSubstr("analytics.jsonl is emptied")));

    // The storage's error signal is passed on to the engine's log with its text unchanged.
    storage.errors("Progress was not saved: a reason");
    EXPECT_THAT(TakeErrors(), ElementsAre("Progress was not saved: a reason"));
}

}  // namespace
