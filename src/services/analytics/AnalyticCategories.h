/*
 * Splits analytics events into abstract interfaces by category, so that a handler implements just
 * the categories it reports. The functions of `AnalyticExtension` go through the handlers of a
 * category and make the matching call on each. The methods are pure virtual, so joining a category
 * means implementing it whole. Text arrives as string views, so a handler that queues an event
 * must copy what it keeps.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/AnalyticsSdks.h"

/// The categories of events. A handler takes part in one by implementing its interface.
namespace Korvane::AnalyticDomain::Abstraction {

using EventItems = Engine::AnalyticsFields;

// Not a handler category but data that `QuestDone` receives. The strings are returned by value, so
// they may outlive the reward.
class IReward {
public:
    virtual ~IReward() = default;
    virtual std::string Id() const = 0;
    virtual std::string Type() const = 0;
    virtual int Amount() const = 0;
};

// A class that declares only some of these overloads hides the others from calls made through its
// own type; calls through this interface still find them.
class ICustomAnalytic {
public:
    virtual ~ICustomAnalytic() = default;
    virtual void CustomEvent(std::string_view eventName) = 0;
    virtual void CustomEvent(std::string_view eventName, float value) = 0;
    virtual void CustomEvent(std::string_view eventName, const EventItems& items) = 0;
};

// These events carry at most one text, a location or a type; `ReferralUser` carries none.
class IEngagementAnalytic {
public:
    virtual ~IEngagementAnalytic() = default;
    virtual void InvideFriendClicked(std::string_view location) = 0;
    virtual void FriendHelpClicked(std::string_view location) = 0;
    virtual void RateUsClicked(std::string_view location) = 0;
    virtual void ReferralUser() = 0;
    virtual void FreeCoinsClick(std::string_view type) = 0;
    virtual void VideoAdClick(std::string_view location) = 0;
    virtual void WatchVideoAd(std::string_view location) = 0;
    virtual void InviteClick(std::string_view location) = 0;
    virtual void DailyReward(std::string_view type) = 0;
};

// Follows a purchase from its start to its result and completion. A failed start has neither price
// nor order id, while a failed result has both. Most parameters are string views, so two swapped
// arguments still compile: check the order against the signature when overriding or calling.
class IShopAnalytic {
public:
    virtual ~IShopAnalytic() = default;
    virtual void ShopOpen(std::string_view placement) = 0;
    virtual void PurchaseStartSuccess(std::string_view sku, std::string_view packName, std::string_view currency,
                                      double price, std::string_view orderId) = 0;
    virtual void PurchaseStartFailed(std::string_view sku, std::string_view packName, std::string_view reason) = 0;
    virtual void PurchaseSuccessResult(std::string_view sku, std::string_view packName, std::string_view currency,
                                       double price, std::string_view orderId) = 0;
    virtual void PurchaseFailedResult(std::string_view sku, std::string_view packName, std::string_view currency,
                                      double price, std::string_view orderId, std::string_view reason) = 0;
    virtual void PurchaseComplete(std::string_view sku, std::string_view packName, std::string_view currency,
                                  double price, std::string_view orderId) = 0;
    virtual void ShopPackClick(std::string_view sku, std::string_view packName) = 0;
};

// The key names the tutorial, while the level id and index say where it took place; the interface
// does not tie the two level values together.
class ITutorialAnalytic {
public:
    virtual ~ITutorialAnalytic() = default;
    virtual void StartTutorial(std::string_view tutorialKey, std::string_view levelId, int levelIndex) = 0;
    virtual void CompleteTutorial(std::string_view tutorialKey, std::string_view levelId, int levelIndex) = 0;
};

// An empty `score` means that none was given, which differs from a score of 0, so test the
// optional before reading it.
class ILevelAnalytic {
public:
    virtual ~ILevelAnalytic() = default;
    virtual void StartLevel(std::string_view levelId, int levelIndex, std::optional<int> score) = 0;
    virtual void LevelCompleted(std::string_view levelId, int levelIndex, std::optional<int> score) = 0;
    virtual void LevelFailed(std::string_view levelId, int levelIndex, std::optional<int> score) = 0;
};

// Whether currency came or went is told by the method called. A pack sold for money, for instance,
// arrives as `EarnCurrency("coin", 500, "iap", packId)`.
class IResourceAnalytic {
public:
    virtual ~IResourceAnalytic() = default;
    virtual void EarnCurrency(std::string_view currencyType, int count, std::string_view earnType,
                              std::string_view itemId) = 0;
    virtual void SpendCurrency(std::string_view currencyType, int count, std::string_view spendType,
                               std::string_view itemId) = 0;
};

class IQuestAnalytic {
public:
    virtual ~IQuestAnalytic() = default;
    virtual void QuestStart(std::string_view name, std::string_view type, std::string_view levelId, int levelIndex) = 0;
    // The reward is only lent for the call; a handler that reports later has to copy its values.
    virtual void QuestDone(std::string_view name, std::string_view type, std::string_view levelId, int levelIndex,
                           const IReward& reward) = 0;
};

// The failure events add an error code and a message. The ad source is the third argument of
// `ShowAdSuccess` but the second of `AdRevenue`, and a mix-up compiles because both are string
// views.
class IAdAnalytic {
public:
    virtual ~IAdAnalytic() = default;
    virtual void LoadAdSuccess(std::string_view adType) = 0;
    virtual void LoadAdFailed(std::string_view adType, int errorCode, std::string_view errorMessage) = 0;
    virtual void ShowAdSuccess(std::string_view adType, std::string_view placement, std::string_view adSource,
                               std::string_view responseId) = 0;
    virtual void ShowAdFailed(std::string_view adType, std::string_view placement, int errorCode,
                              std::string_view errorMessage) = 0;
    // `revenue` is an amount in `currency`, so the two belong together in a report.
    virtual void AdRevenue(std::string_view adType, std::string_view adSource, std::string_view currency,
                           double revenue, std::string_view precision) = 0;
};

}  // namespace Korvane::AnalyticDomain::Abstraction
