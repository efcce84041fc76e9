/*
 * Keeps the splash screen up with a routine that waits for time first and for the level second,
 * while an update task writes the progress. `Initialize` must run first, since it fetches the
 * services that the routine uses at its end.
 */
#include "ui/screenstack/SplashScreen.h"

#include "services/analytics/AnalyticExtension.h"
#include "services/analytics/AnalyticKeys.h"

namespace UI::Screen {

namespace Analytics = Korvane::AnalyticDomain::Extension::AnalyticExtension;

void SplashScreen::Describe(TypeBuilder<SplashScreen>& type) {
    type.Field("_percentText", &SplashScreen::_percentText)
        .Field("_progressBarUI", &SplashScreen::_progressBarUI)
        .Field("_minimumLoadingDurataion", &SplashScreen::_minimumLoadingDurataion)
        .Field("_hints", &SplashScreen::_hints)
        .Field("_hintText", &SplashScreen::_hintText);
}

void SplashScreen::Initialize(IServiceProvider& services) {
    _event = services.GetService<IEvent>();
    // Subscribed before the routine starts; a level that starts during the minimum wait is
    // remembered in the flag.
    ListenToEvent(_event, EEventType::OnLevelStarted, Bind(this, &SplashScreen::OnLevelStarted));
    _updateTask = services.GetService<IUpdateTask>();
    services.GetService<ITaskRunner>()->StartRoutineTask(SetupProject());
    _updateTask->RegisterUpdateTask({this, &SplashScreen::UpdateText});
    ActivateRandomHint();
    Analytics::CustomEvent(services.GetService<Analytics::IAnalytic>(),
                           Common::ResourceKey::AnalyticKeys::SPLASH_START);
}

Routine SplashScreen::SetupProject() {
    co_await Engine::WaitForSeconds(_minimumLoadingDurataion);
    while (!_isGameStarted) co_await Engine::NextFrame();
    BroadcastEvent(_event, EEventType::OnSplashEnd);
    // The same object and method as at registration, removed before the object is destroyed so
    // that no update reaches it afterwards.
    _updateTask->UnRegisterUpdateTask({this, &SplashScreen::UpdateText});
    Engine::Destroy(GetSceneObject());
}

void SplashScreen::UpdateText() {
    // The cast drops the fraction: a fill of 0.996 shows 99%.
    _percentText->SetText(fmt::format("{}%", static_cast<int>(_progressBarUI->FillAmount() * 100)));
}

void SplashScreen::ActivateRandomHint() {
    if (!_hints.empty()) _hintText->SetText(_hints[Random::Range(0, static_cast<int>(_hints.size()))]);
}

}  // namespace UI::Screen
