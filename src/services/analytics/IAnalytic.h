/*
 * Defines the hub and what it is made of. A configuration supplies one ordered list of handlers;
 * the hub derives the list for each category from it by casting, so a handler joins a category
 * just by implementing its interface.
 */
#pragma once

#include <span>
#include <vector>

#include "engine/Prelude.h"
#include "services/analytics/AnalyticCategories.h"

namespace Korvane::AnalyticDomain::Abstraction {

/// The connection to one analytics service.
class IAnalyticHandler {
public:
    virtual ~IAnalyticHandler() = default;

    virtual std::string_view AnalyticType() const = 0;
    virtual void SetABTestTag(std::string_view abTestTag) = 0;
    virtual Task<> Loading() = 0;
    // The counterpart of `Loading` for callers that run as a `Routine`.
    virtual Routine LoadingEnumerable() = 0;
};

class IAnalyticConfig {
public:
    virtual ~IAnalyticConfig() = default;
    // The span owns neither the handlers nor the array they stand in.
    virtual std::span<IAnalyticHandler* const> AnalyticHandlers() const = 0;
};

/// The analytics hub: the handlers, in order, by category. Events are sent with `AnalyticExtension`.
class IAnalytic {
public:
    virtual ~IAnalytic() = default;

    virtual std::span<IAnalyticHandler* const> AnalyticHandlers() const = 0;

    std::vector<ICustomAnalytic*> CustomAnalytics() const { return HandlersOf<ICustomAnalytic>(); }
    std::vector<IEngagementAnalytic*> EngagementAnalytics() const { return HandlersOf<IEngagementAnalytic>(); }
    std::vector<IShopAnalytic*> ShopAnalytics() const { return HandlersOf<IShopAnalytic>(); }
    std::vector<ITutorialAnalytic*> TutorialAnalytics() const { return HandlersOf<ITutorialAnalytic>(); }
    std::vector<ILevelAnalytic*> LevelAnalytics() const { return HandlersOf<ILevelAnalytic>(); }
    std::vector<IResourceAnalytic*> ResourceAnalytics() const { return HandlersOf<IResourceAnalytic>(); }
    std::vector<IQuestAnalytic*> QuestAnalytics() const { return HandlersOf<IQuestAnalytic>(); }
    std::vector<IAdAnalytic*> AdAnalytics() const { return HandlersOf<IAdAnalytic>(); }

private:
    // Builds a new vector on each call, in hub order. With a `GameAnalyticHandler` and a
    // `FacebookAnalyticHandler` configured, `LevelAnalytics` returns just the first and
    // `AdAnalytics` returns an empty vector, which callers can loop over without a check.
    template <class Category>
    std::vector<Category*> HandlersOf() const {
        std::vector<Category*> handlers;
        for (IAnalyticHandler* handler : AnalyticHandlers()) {
            if (auto* member = Cast<Category>(handler)) handlers.push_back(member);
        }
        return handlers;
    }
};

}  // namespace Korvane::AnalyticDomain::Abstraction
