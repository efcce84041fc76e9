/*
 * Free functions through which game code reports its events, each taking the hub as its first
 * argument. The hub picks handlers by the category interfaces they implement, so an event whose
 * category no handler implements reaches nobody. Names and ids come in as `std::string_view`, so
 * their characters must stay alive until the call returns.
 */
#pragma once

#include "services/analytics/IAnalytic.h"

/// Each function hands one event to every handler of its category, in the hub's order.
namespace Korvane::AnalyticDomain::Extension::AnalyticExtension {

using Abstraction::EventItems;
using Abstraction::IAnalytic;
using Abstraction::IReward;

// The three level events share one argument list, so a call can switch outcome by name alone.
// `score` may be `std::nullopt`; `GameAnalyticHandler` ignores it either way.
void StartLevelEvent(const IAnalytic* analytic, std::string_view levelId, int levelIndex, std::optional<int> score);
void CompleteLevelEvent(const IAnalytic* analytic, std::string_view levelId, int levelIndex, std::optional<int> score);
void FailLevelEvent(const IAnalytic* analytic, std::string_view levelId, int levelIndex, std::optional<int> score);

void StartQuestEvent(const IAnalytic* analytic, std::string_view name, std::string_view type, std::string_view levelId,
                     int levelIndex);
// Takes the arguments of the start event plus the reward, which is passed by reference and so has
// to exist even for a quest that pays nothing.
void QuestDoneEvent(const IAnalytic* analytic, std::string_view name, std::string_view type, std::string_view levelId,
                    int levelIndex, const IReward& reward);

void CustomEvent(const IAnalytic* analytic, std::string_view eventName);
// An integer third argument also lands here and is converted to `float`, which is exact for whole
// numbers up to 16777216: 16777217 arrives as 16777216.
void CustomEvent(const IAnalytic* analytic, std::string_view eventName, float value);
void CustomEvent(const IAnalytic* analytic, std::string_view eventName, const EventItems& items);
/// Sends nothing.
template <class Parameter>
void CustomFalseEvent(const IAnalytic*, std::string_view /*eventName*/, std::string_view /*param1Name*/,
                      const Parameter&) {}

void EarnCurrency(const IAnalytic* analytic, std::string_view currencyType, int count, std::string_view itemType,
                  std::string_view itemId);
// The direction lies in the choice of function, not in the sign of the count:
// `GameAnalyticHandler` books earning as a source and spending as a sink.
void SpendCurrency(const IAnalytic* analytic, std::string_view currencyType, int count, std::string_view action,
                   std::string_view type);
// The pack comes before the count here, but after it in `EarnCurrencyByIAP`.
void EarnCoinByIAP(const IAnalytic* analytic, std::string_view packId, int coinCount);
void EarnXp(const IAnalytic* analytic, int count, std::string_view earnType, std::string_view gainType);
void SpendXp(const IAnalytic* analytic, int count, std::string_view spendType, std::string_view spendMeta);
void EarnGem(const IAnalytic* analytic, int count, std::string_view earnType, std::string_view gainType);
void SpendGem(const IAnalytic* analytic, int count, std::string_view spendType, std::string_view spendMeta);
void EarnCurrencyByIAP(const IAnalytic* analytic, std::string_view currencyType, int count, std::string_view packId);
void EarnCurrencyByReward(const IAnalytic* analytic, std::string_view currencyType, int count, std::string_view type);

void ShopPackClick(const IAnalytic* analytic, std::string_view itemName, std::string_view purchaseId,
                   std::string_view location);
void OpenShop(const IAnalytic* analytic, std::string_view location);
void PurchaseStartSuccess(const IAnalytic* analytic, std::string_view sku, std::string_view packName,
                          std::string_view isoCurrencyCode, double localizedPrice, std::string_view transactionID);
// No price, currency or transaction id is taken, unlike in `PurchaseFailedResult`.
void PurchaseStartFailed(const IAnalytic* analytic, std::string_view sku, std::string_view packName,
                         std::string_view reason);
void PurchaseSuccessResult(const IAnalytic* analytic, std::string_view sku, std::string_view packName,
                           std::string_view isoCurrencyCode, double localizedPrice, std::string_view transactionID);
// Five of the arguments are string views, so the compiler will not notice two swapped ones; the
// reason comes last, after the transaction id.
void PurchaseFailedResult(const IAnalytic* analytic, std::string_view sku, std::string_view packName,
                          std::string_view isoCurrencyCode, double localizedPrice, std::string_view transactionID,
                          std::string_view reason);
void PurchaseComplete(const IAnalytic* analytic, std::string_view sku, std::string_view packName,
                      std::string_view isoCurrencyCode, double localizedPrice, std::string_view transactionID);

void LoadAdSucessEvent(const IAnalytic* analytic, std::string_view adType);
void LoadAdFailEvent(const IAnalytic* analytic, std::string_view adType, int errorCode, std::string_view errorMessage);
void ShowAdSuccessEvent(const IAnalytic* analytic, std::string_view adType, std::string_view placement,
                        std::string_view adSource, std::string_view responseId);
void ShowAdFailEvent(const IAnalytic* analytic, std::string_view adType, std::string_view placement, int errorCode,
                     std::string_view errorMessage);
// `revenue` is an amount in `currency`, so one must not be changed without the other.
void AdRevenueEvent(const IAnalytic* analytic, std::string_view adType, std::string_view adSource,
                    std::string_view currency, double revenue, std::string_view precision);

}  // namespace Korvane::AnalyticDomain::Extension::AnalyticExtension
