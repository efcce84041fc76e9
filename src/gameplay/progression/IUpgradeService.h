#pragma once

#include <string>

namespace Services::Abstraction {

/// The saved record of the controls that have been unlocked, and of a counter for each id: the bosses of a kind beaten.
class IUpgradeService {
public:
    virtual ~IUpgradeService() = default;

    virtual bool IsItemActivated(const std::string& itemId) const = 0;
    /// Every broadcast of `OnItemActivated` calls it.
    virtual void OnItemActivated(const std::string& itemId) = 0;
    /// Raises the counter by one.
    virtual void OnItemUpgraded(const std::string& id) = 0;
    virtual int GetItemUpgradeLevel(const std::string& id) const = 0;
};

}  // namespace Services::Abstraction
