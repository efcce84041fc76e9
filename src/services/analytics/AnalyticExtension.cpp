/*
 * Passes one event from the game to the handlers of its category. The basic functions get the hub
 * through a null check, walk the category's handler list in order and forward their arguments. The
 * currency shortcuts only fix some arguments and end in `EarnCurrency` or `SpendCurrency`. No
 * state is kept between calls, and an exception from one handler stops the loop before the
 * handlers after it.
 */
#include "services/analytics/AnalyticExtension.h"

namespace Korvane::AnalyticDomain::Extension::AnalyticExtension {

namespace {

// Turns a missing hub into an exception even where the category would have had no handlers. It
// returns a reference to the caller's hub, not a copy, so the loops below run on the live object.
const IAnalytic& Hub(const IAnalytic* analytic) {
    if (analytic == nullptr) throw Engine::NullReferenceError("There is no analytics hub");
    return *analytic;
}

}  // namespace

// With no handler in the category the event is dropped without an error. An empty `score` is
// handed on as empty, not as 0.
void StartLevelEvent(const IAnalytic* analytic, std::string_view levelId, int levelIndex, std::optional<int> score) {
    for (auto* handler : Hub(analytic).LevelAnalytics()) handler->StartLevel(levelId, levelIndex, score);
}

void CompleteLevelEvent(const IAnalytic* analytic, std::string_view levelId, int levelIndex, std::optional<int> score) {
    for (auto* handler : Hub(analytic).LevelAnalytics()) handler->LevelCompleted(levelId, levelIndex, score);
}

void FailLevelEvent(const IAnalytic* analytic, std::string_view levelId, int levelIndex, std::optional<int> score) {
    for (auto* handler : Hub(analytic).LevelAnalytics()) handler->LevelFailed(levelId, levelIndex, score);
}

void StartQuestEvent(const IAnalytic* analytic, std::string_view name, std::string_view type, std::string_view levelId,
                     int levelIndex) {
    for (auto* handler : Hub(analytic).QuestAnalytics()) handler->QuestStart(name, type, levelId, levelIndex);
}

// The handlers get the same `reward` object one after the other, so it has to stay alive until
// this returns.
void QuestDoneEvent(const IAnalytic* analytic, std::string_view name, std::string_view type, std::string_view levelId,
                    int levelIndex, const IReward& reward) {
    for (auto* handler : Hub(analytic).QuestAnalytics()) handler->QuestDone(name, type, levelId, levelIndex, reward);
}

void CustomEvent(const IAnalytic* analytic, std::string_view eventName) {
    for (auto* handler : Hub(analytic).CustomAnalytics()) handler->CustomEvent(eventName);
}

// The third argument selects the overload: a number comes here, a set of fields goes to the
// overload below. An integer is converted to `float`, which holds whole numbers exactly only up to
// 16777216.
void CustomEvent(const IAnalytic* analytic, std::string_view eventName, float value) {
    for (auto* handler : Hub(analytic).CustomAnalytics()) handler->CustomEvent(eventName, value);
}

void CustomEvent(const IAnalytic* analytic, std::string_view eventName, const EventItems& items) {
    for (auto* handler : Hub(analytic).CustomAnalytics()) handler->CustomEvent(eventName, items);
}

// The earning shortcuts below all end here, so a change to this loop affects them too. `itemType`
// fills the handler's `earnType`: it tells how the currency was earned, and `itemId` from what.
void EarnCurrency(const IAnalytic* analytic, std::string_view currencyType, int count, std::string_view itemType,
                  std::string_view itemId) {
    for (auto* handler : Hub(analytic).ResourceAnalytics()) {
        handler->EarnCurrency(currencyType, count, itemType, itemId);
    }
}

// `action` arrives as the handler's `spendType` and `type` as its `itemId`.
void SpendCurrency(const IAnalytic* analytic, std::string_view currencyType, int count, std::string_view action,
                   std::string_view type) {
    for (auto* handler : Hub(analytic).ResourceAnalytics()) handler->SpendCurrency(currencyType, count, action, type);
}

// Takes the pack before the count, unlike `EarnCurrencyByIAP`: a pack "p" with 500 coins is
// `EarnCoinByIAP(analytic, "p", 500)` here and `EarnCurrencyByIAP(analytic, "coin", 500, "p")`
// there, with the same event as the result.
void EarnCoinByIAP(const IAnalytic* analytic, std::string_view packId, int coinCount) {
    EarnCurrency(analytic, "coin", coinCount, "iap", packId);
}

// Handlers receive the currency name exactly as written, capital included. `EarnXp` and `SpendXp`
// must use the same spelling, or a handler that compares names would see two currencies.
void EarnXp(const IAnalytic* analytic, int count, std::string_view earnType, std::string_view gainType) {
    EarnCurrency(analytic, "Xp", count, earnType, gainType);
}

void SpendXp(const IAnalytic* analytic, int count, std::string_view spendType, std::string_view spendMeta) {
    SpendCurrency(analytic, "Xp", count, spendType, spendMeta);
}

void EarnGem(const IAnalytic* analytic, int count, std::string_view earnType, std::string_view gainType) {
    EarnCurrency(analytic, "Gem", count, earnType, gainType);
}

// Spending 20 on a "boost" of kind "speed" reaches the handlers as `SpendCurrency("Gem", 20,
// "boost", "speed")`. The count is passed as given, without a change of sign.
void SpendGem(const IAnalytic* analytic, int count, std::string_view spendType, std::string_view spendMeta) {
    SpendCurrency(analytic, "Gem", count, spendType, spendMeta);
}

void EarnCurrencyByIAP(const IAnalytic* analytic, std::string_view currencyType, int count, std::string_view packId) {
    EarnCurrency(analytic, currencyType, count, "iap", packId);
}

// Fixes the way of earning to "reward", so `type` lands in the handler's `itemId`.
void EarnCurrencyByReward(const IAnalytic* analytic, std::string_view currencyType, int count, std::string_view type) {
    EarnCurrency(analytic, currencyType, count, "reward", type);
}

void ShopPackClick(const IAnalytic* analytic, std::string_view itemName, std::string_view /*purchaseId*/,
                   std::string_view location) {
    for (auto* handler : Hub(analytic).ShopAnalytics()) handler->ShopPackClick(itemName, location);
}

void OpenShop(const IAnalytic* analytic, std::string_view location) {
    for (auto* handler : Hub(analytic).ShopAnalytics()) handler->ShopOpen(location);
}

// The price goes out as given, without rounding or conversion, and means something only together
// with its currency code. `transactionID` becomes the handler's `orderId`.
void PurchaseStartSuccess(const IAnalytic* analytic, std::string_view sku, std::string_view packName,
                          std::string_view isoCurrencyCode, double localizedPrice, std::string_view transactionID) {
    for (auto* handler : Hub(analytic).ShopAnalytics()) {
        handler->PurchaseStartSuccess(sku, packName, isoCurrencyCode, localizedPrice, transactionID);
    }
}

void PurchaseStartFailed(const IAnalytic* analytic, std::string_view sku, std::string_view packName,
                         std::string_view reason) {
    for (auto* handler : Hub(analytic).ShopAnalytics()) handler->PurchaseStartFailed(sku, packName, reason);
}

// Nothing here remembers the start of the purchase or filters repeats, so calling this twice for
// one transaction reports it twice. The caller keeps the order of the purchase events.
void PurchaseSuccessResult(const IAnalytic* analytic, std::string_view sku, std::string_view packName,
                           std::string_view isoCurrencyCode, double localizedPrice, std::string_view transactionID) {
    for (auto* handler : Hub(analytic).ShopAnalytics()) {
        handler->PurchaseSuccessResult(sku, packName, isoCurrencyCode, localizedPrice, transactionID);
    }
}

// For a purchase that got as far as a transaction; one that failed to start goes to
// `PurchaseStartFailed`, which has no price or id to pass.
void PurchaseFailedResult(const IAnalytic* analytic, std::string_view sku, std::string_view packName,
                          std::string_view isoCurrencyCode, double localizedPrice, std::string_view transactionID,
                          std::string_view reason) {
    for (auto* handler : Hub(analytic).ShopAnalytics()) {
        handler->PurchaseFailedResult(sku, packName, isoCurrencyCode, localizedPrice, transactionID, reason);
    }
}

// A separate event from `PurchaseSuccessResult` with the same arguments; neither function triggers
// the other.
void PurchaseComplete(const IAnalytic* analytic, std::string_view sku, std::string_view packName,
                      std::string_view isoCurrencyCode, double localizedPrice, std::string_view transactionID) {
    for (auto* handler : Hub(analytic).ShopAnalytics()) {
        handler->PurchaseComplete(sku, packName, isoCurrencyCode, localizedPrice, transactionID);
    }
}

void LoadAdSucessEvent(const IAnalytic* analytic, std::string_view adType) {
    for (auto* handler : Hub(analytic).AdAnalytics()) handler->LoadAdSuccess(adType);
}

void LoadAdFailEvent(const IAnalytic* analytic, std::string_view adType, int errorCode, std::string_view errorMessage) {
    for (auto* handler : Hub(analytic).AdAnalytics()) handler->LoadAdFailed(adType, errorCode, errorMessage);
}

void ShowAdSuccessEvent(const IAnalytic* analytic, std::string_view adType, std::string_view placement,
                        std::string_view adSource, std::string_view responseId) {
    for (auto* handler : Hub(analytic).AdAnalytics()) handler->ShowAdSuccess(adType, placement, adSource, responseId);
}

// The error code is handed on unchanged, so its meaning depends on whoever reports the failure.
void ShowAdFailEvent(const IAnalytic* analytic, std::string_view adType, std::string_view placement, int errorCode,
                     std::string_view errorMessage) {
    for (auto* handler : Hub(analytic).AdAnalytics()) {
        handler->ShowAdFailed(adType, placement, errorCode, errorMessage);
    }
}

// Takes no placement, so a handler cannot learn from this call alone where the ad was shown.
void AdRevenueEvent(const IAnalytic* analytic, std::string_view adType, std::string_view adSource,
                    std::string_view currency, double revenue, std::string_view precision) {
    for (auto* handler : Hub(analytic).AdAnalytics()) {
        handler->AdRevenue(adType, adSource, currency, revenue, precision);
    }
}

}  // namespace Korvane::AnalyticDomain::Extension::AnalyticExtension
