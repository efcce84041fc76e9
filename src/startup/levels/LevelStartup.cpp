/*
 * Runs a level's scene through its start and its close. Initialize looks up the services and
 * gathers the objects to set up; Setup relies on both, so it must come second.
 */
#include "startup/levels/LevelStartup.h"

#include "engine/scene/Instantiate.h"
#include "gameplay/progression/IMissionService.h"
#include "ui/screens/hud/MainMenuScreen.h"

namespace Managements::Core {

using Korvane::UIDomain::Abstraction::ECanvasType;
using Korvane::UIDomain::Abstraction::EPreviousScreenAct;
using Korvane::UIDomain::Abstraction::IScreenStack;
using UI::Screen::HUD::MainMenuScreen;

void LevelStartup::Describe(TypeBuilder<LevelStartup>& type) {
    type.Field("_levelName", &LevelStartup::_levelName)
        .Field("_initItems", &LevelStartup::_initItems)
        .Field("_disposeItems", &LevelStartup::_disposeItems)
        .Field("_collectableBatch", &LevelStartup::_collectableBatch);
}

void LevelStartup::Initialize(IServiceProvider& services) {
    _screenStack = services.GetService<IScreenStack>();
    _event = services.GetService<IEvent>();

    // A restarted level is initialised again. Without this, two starters would make four entries
    // on the second start, and each would be set up twice.
    _initItemInterfaces.clear();
    for (const Ref<SceneObject>& item : _initItems) {
        if (const Ref<ISetuppable> starter = item->GetComponent<ISetuppable>()) {
            _initItemInterfaces.push_back(starter);
            starter->Initialize(services);
        }
    }

    const auto* missions = services.GetService<Services::Abstraction::IMissionService>();
    // No mission service counts as mission index 0, so the batch appears in both cases; from index
    // 1 on it is left out. Its root must carry an IInitializable, as the result of the lookup is
    // used at once.
    if (_collectableBatch && (missions == nullptr || missions->GetMissionIndex() == 0)) {
        Engine::Instantiate(_collectableBatch, Vec3(0), Quat())->GetComponent<IInitializable>()->Initialize(services);
    }
}

void LevelStartup::Setup(Action<ILevel&> onSetupDone) {
    // Checked before anything starts: a level that cannot show its HUD must not half start.
    if (_screenStack == nullptr) throw Engine::NullReferenceError("The level " + _levelName + " has no screen stack");
    for (const Ref<ISetuppable>& starter : _initItemInterfaces) starter->Setup();
    // In this callback LevelService makes the level current and applies its lighting, so both are
    // done before OnLevelStarted goes out.
    onSetupDone(*this);
    BroadcastEvent(_event, EEventType::OnLevelStarted, _levelName);
    // A level may be started again, and a second HUD would credit every resource twice.
    if (_screenStack->IsScreenInList(MainMenuScreen::SCREEN_NAME)) return;
    _screenStack->ShowScreen(MainMenuScreen::SCREEN_NAME, ECanvasType::MainCanvas, EPreviousScreenAct::None, nullptr);
}

void LevelStartup::Close() {
    for (const Ref<SceneObject>& item : _disposeItems) {
        // Items without an IDisposable are passed over, and the list is kept for the next close.
        if (const auto disposable = item->GetComponent<Services::Abstraction::IDisposable>()) disposable->Dispose();
    }
}

}  // namespace Managements::Core
