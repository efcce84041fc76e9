/*
 * Translates the hub's events into calls on the GameAnalytics SDK, and starts that SDK and the
 * Facebook one. Each constructor begins the start-up and may leave its end to a callback: the
 * tracking answer for GameAnalytics, `InitCallback` for Facebook. The event methods keep no state;
 * they convert, rearrange or drop arguments to fit the SDK.
 */
#include "services/analytics/AnalyticHandlers.h"

namespace Managements::Handlers::Analytics {

using Flow = Engine::GameAnalyticsSdk::ResourceFlow;
using Status = Engine::GameAnalyticsSdk::ProgressionStatus;

// When permission is needed, `Initialize` waits for the player's answer, which arrives in one of
// the four listener methods; otherwise it runs at once.
GameAnalyticHandler::GameAnalyticHandler() {
    _sdk.NeedsTrackingAuthorization ? _sdk.RequestTrackingAuthorization(*this) : _sdk.Initialize();
}

void GameAnalyticHandler::SetABTestTag(std::string_view abTestTag) {
    _sdk.SetCustomDimension01(std::string(abTestTag));
}

void GameAnalyticHandler::CustomEvent(std::string_view eventName) { _sdk.NewDesignEvent(eventName); }

void GameAnalyticHandler::CustomEvent(std::string_view eventName, float value) {
    _sdk.NewDesignEvent(eventName, value);
}

void GameAnalyticHandler::CustomEvent(std::string_view eventName, const Categories::EventItems& items) {
    _sdk.NewDesignEvent(eventName, std::nullopt, items);
}

// The level id is dropped; the index travels as the last argument, not as part of the progression
// as it does for levels.
void GameAnalyticHandler::StartTutorial(std::string_view tutorialKey, std::string_view, int levelIndex) {
    _sdk.NewProgressionEvent(Status::Start, tutorialKey, {}, levelIndex);
}

void GameAnalyticHandler::CompleteTutorial(std::string_view tutorialKey, std::string_view, int levelIndex) {
    _sdk.NewProgressionEvent(Status::Complete, tutorialKey, {}, levelIndex);
}

// The index becomes the second part of the progression and the score is dropped: id "Forest",
// index 4, score 900 is sent as Start, "Forest", "4" and no last value.
void GameAnalyticHandler::StartLevel(std::string_view levelId, int levelIndex, std::optional<int>) {
    _sdk.NewProgressionEvent(Status::Start, levelId, std::to_string(levelIndex), std::nullopt);
}

void GameAnalyticHandler::LevelCompleted(std::string_view levelId, int levelIndex, std::optional<int>) {
    _sdk.NewProgressionEvent(Status::Complete, levelId, std::to_string(levelIndex), std::nullopt);
}

void GameAnalyticHandler::LevelFailed(std::string_view levelId, int levelIndex, std::optional<int>) {
    _sdk.NewProgressionEvent(Status::Fail, levelId, std::to_string(levelIndex), std::nullopt);
}

void GameAnalyticHandler::EarnCurrency(std::string_view currencyType, int count, std::string_view earnType,
                                       std::string_view itemId) {
    _sdk.NewResourceEvent(Flow::Source, currencyType, static_cast<float>(count), earnType, itemId);
}

void GameAnalyticHandler::SpendCurrency(std::string_view currencyType, int count, std::string_view spendType,
                                        std::string_view itemId) {
    _sdk.NewResourceEvent(Flow::Sink, currencyType, static_cast<float>(count), spendType, itemId);
}

FacebookAnalyticHandler::FacebookAnalyticHandler() {
    Log::Info("Is Facebook Initialized: {}", _sdk.IsInitialized() ? "True" : "False");
    if (_sdk.IsInitialized()) {
        _sdk.ActivateApp();
    } else {
        // `this` is bound into both callbacks, so the handler has to live as long as the SDK may
        // call them.
        _sdk.Init({this, &FacebookAnalyticHandler::InitCallback}, {this, &FacebookAnalyticHandler::OnHideGame});
    }
}

void FacebookAnalyticHandler::InitCallback() {
    // Being called back does not prove success, so the state is asked again before activating.
    if (_sdk.IsInitialized()) {
        _sdk.ActivateApp();
        Log::Info("Initialized the Facebook SDK");
    } else {
        Log::Info("Failed to Initialize the Facebook SDK");
    }
}

// Despite the name it also handles the return: false freezes game time at 0, true sets it running
// at 1.
void FacebookAnalyticHandler::OnHideGame(bool isGameShown) { Time::SetTimeScale(isGameShown ? 1 : 0); }

}  // namespace Managements::Handlers::Analytics
