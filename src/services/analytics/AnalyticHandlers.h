/*
 * Connects two analytics services to the hub. The base interfaces decide what a handler receives,
 * because the hub casts each handler to a category and skips those that do not fit. Both classes
 * start their SDK in the constructor and report loading as already finished, so waiting for them
 * does not mean that the SDK is ready.
 */
#pragma once

#include "services/analytics/IAnalytic.h"

namespace Managements::Handlers::Analytics {

namespace Categories = Korvane::AnalyticDomain::Abstraction;

/// Takes the custom, tutorial, level and resource events. Making it starts its back end.
class GameAnalyticHandler final : public Object,
                                  public Categories::IAnalyticHandler,
                                  public Categories::ICustomAnalytic,
                                  public Categories::ITutorialAnalytic,
                                  public Categories::ILevelAnalytic,
                                  public Categories::IResourceAnalytic,
                                  public Engine::GameAnalyticsSdk::ITrackingListener {
public:
    GameAnalyticHandler();

    std::string_view AnalyticType() const override { return "GameAnalytic"; }
    void SetABTestTag(std::string_view abTestTag) override;
    Task<> Loading() override { return Engine::CompletedTask(); }
    // `co_return` makes this a coroutine that ends without waiting for anything.
    Routine LoadingEnumerable() override { co_return; }

    void CustomEvent(std::string_view eventName) override;
    void CustomEvent(std::string_view eventName, float value) override;
    void CustomEvent(std::string_view eventName, const Categories::EventItems& items) override;
    void StartTutorial(std::string_view tutorialKey, std::string_view levelId, int levelIndex) override;
    void CompleteTutorial(std::string_view tutorialKey, std::string_view levelId, int levelIndex) override;
    void StartLevel(std::string_view levelId, int levelIndex, std::optional<int> score) override;
    void LevelCompleted(std::string_view levelId, int levelIndex, std::optional<int> score) override;
    void LevelFailed(std::string_view levelId, int levelIndex, std::optional<int> score) override;
    void EarnCurrency(std::string_view currencyType, int count, std::string_view earnType,
                      std::string_view itemId) override;
    void SpendCurrency(std::string_view currencyType, int count, std::string_view spendType,
                       std::string_view itemId) override;

    // Each of the four answers to the tracking request leads to `Initialize`, even a refusal.
    // Leaving one out would keep the SDK from starting for players who gave that answer.
    void GameAnalyticsATTListenerNotDetermined() override { _sdk.Initialize(); }
    void GameAnalyticsATTListenerRestricted() override { _sdk.Initialize(); }
    void GameAnalyticsATTListenerDenied() override { _sdk.Initialize(); }
    void GameAnalyticsATTListenerAuthorized() override { _sdk.Initialize(); }

private:
    // Bound by its initializer before the constructor body runs, which already uses it.
    Engine::GameAnalyticsSdk& _sdk = Engine::GameAnalyticsSdk::Get();
};

/// Takes no event: it only reports that the game was started.
class FacebookAnalyticHandler final : public Object, public Categories::IAnalyticHandler {
public:
    FacebookAnalyticHandler();

    std::string_view AnalyticType() const override { return "Facebook"; }
    // The tag has no use here, since this handler sends no events that could carry it.
    void SetABTestTag(std::string_view) override {}
    Task<> Loading() override { return Engine::CompletedTask(); }
    Routine LoadingEnumerable() override { co_return; }

private:
    void InitCallback();
    void OnHideGame(bool isGameShown);

    Engine::FacebookSdk& _sdk = Engine::FacebookSdk::Get();
};

}  // namespace Managements::Handlers::Analytics
