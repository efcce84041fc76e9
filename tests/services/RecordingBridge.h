/*
 * Stands in for the Android side in tests: it answers questions about the API level and installed
 * packages from public fields, and passes other calls to DesktopBridge after noting them as text.
 * Tests set the fields, run the code and compare what Take returns, which also empties the list
 * for the next step.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/DesktopBridge.h"

/// A device of any API level with any apps, which notes each call as "Class.method(arguments)".
class RecordingBridge final : public Engine::DesktopBridge {
public:
    using AndroidArguments = Engine::AndroidArguments;
    using AndroidObject = Engine::AndroidObject;
    using AndroidValue = Engine::AndroidValue;

    static RecordingBridge& Install() {
        const auto bridge = std::make_shared<RecordingBridge>();
        Engine::Android::SetBridge(bridge);
        return *bridge;
    }

    AndroidObject New(std::string_view className, AndroidArguments arguments) override {
        Note(fmt::format("new {}", Short(className)), arguments);
        return DesktopBridge::New(className, arguments);
    }

    /// The walk over the installed packages is not noted.
    AndroidValue Call(const AndroidObject& target, std::string_view method, AndroidArguments arguments) override {
        // Cleared while throwing, so only the first matching call fails and a retry gets through.
        // The check comes before the notes, so the failed call is not recorded, and it also works
        // for the package walk.
        if (method == failingOnce) throw Engine::AndroidError(std::exchange(failingOnce, {}) + " failed");
        if (method == "size") return static_cast<int>(packages.size());
        // Remembers the name for the packageName read that follows, so a caller has to read it
        // before asking for the next entry.
        if (method == "get") _package = packages.at(std::get<int>(arguments[0]));
        if (method != "get" && method != "getPackageManager" && method != "getInstalledPackages") {
            Note(fmt::format("{}.{}", Short(target.ClassName()), method), arguments);
        }
        return DesktopBridge::Call(target, method, arguments);
    }

    AndroidValue Get(const AndroidObject& target, std::string_view field) override {
        if (field == "SDK_INT") return apiLevel;
        return field == "packageName" ? _package : DesktopBridge::Get(target, field);
    }

    // A 7 follows the level directly: level 23 reads API-237, and a reader that wants the level
    // has to stop after two digits.
    std::string SystemDescription() override { return fmt::format("Android OS / API-{}7 (build)", apiLevel); }

    std::vector<std::string> Take() { return std::exchange(_calls, {}); }

    int apiLevel = 33;
    std::vector<std::string> packages;
    std::string failingOnce;  ///< The name of a method.

private:
    // Without a dot, rfind gives npos, and adding 1 wraps to 0, so the whole name is kept.
    static std::string_view Short(std::string_view className) { return className.substr(className.rfind('.') + 1); }

    static std::string Spell(std::monostate) { return "null"; }
    static std::string Spell(const AndroidObject& object) { return std::string(Short(object.ClassName())); }
    static std::string Spell(const std::vector<std::int64_t>& values) {
        return fmt::format("[{}]", fmt::join(values, " "));
    }
    static std::string Spell(std::int64_t value) { return fmt::format("{}L", value); }
    // An int lands here, as an exact match beats conversion to std::int64_t: int 1 is spelled 1, a
    // 64-bit 1 is spelled 1L.
    static std::string Spell(const auto& value) { return fmt::format("{}", value); }

    void Note(const std::string& member, AndroidArguments arguments) {
        std::vector<std::string> texts;
        for (const AndroidValue& argument : arguments) {
            texts.push_back(std::visit([](const auto& value) { return Spell(value); }, argument));
        }
        _calls.push_back(fmt::format("{}({})", member, fmt::join(texts, ", ")));
    }

    std::vector<std::string> _calls;
    std::string _package;
};
