/*
 * Filters warnings and errors by tag before they reach the engine's log. Enabling or disabling a
 * tag writes a flag into one map, and both writing methods look the flag up on each call, so a
 * change takes effect with the next message.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Prelude.h"

namespace Services {

namespace Abstraction {

/// Warnings and errors that are written only under a tag that has been enabled.
class ILogService {
public:
    virtual ~ILogService() = default;

    virtual void EnableTag(const std::string& tag) = 0;
    virtual void DisableLog(const std::string& tag) = 0;
    /// Never writes.
    virtual void LogInfo(std::string_view message, const std::string& tag) = 0;
    virtual void LogWarning(std::string_view message, const std::string& tag) = 0;
    virtual void LogError(std::string_view message, const std::string& tag) = 0;
};

}  // namespace Abstraction

namespace Core::Analytic {

class LogService final : public Object, public Abstraction::ILogService {
public:
    void EnableTag(const std::string& tag) override { _tagTable[tag] = true; }
    // Stores false instead of erasing the entry; IsEnabled treats both alike.
    void DisableLog(const std::string& tag) override { _tagTable[tag] = false; }
    void LogInfo(std::string_view, const std::string&) override {}
    void LogWarning(std::string_view message, const std::string& tag) override {
        if (IsEnabled(tag)) Log::Warning(message);
    }
    void LogError(std::string_view message, const std::string& tag) override {
        if (IsEnabled(tag)) Log::Error(message);
    }

private:
    // A tag that was never mentioned counts as disabled. The contains test comes first because at
    // would throw for a missing key.
    bool IsEnabled(const std::string& tag) const { return _tagTable.contains(tag) && _tagTable.at(tag); }

    std::map<std::string, bool> _tagTable;
};

}  // namespace Core::Analytic

}  // namespace Services
