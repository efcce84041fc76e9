/*
 * Gives resource tests a fixture that registers the resource types and starts a ResourceSystem on
 * demand, stepping frames until its loading ends. The application keeps the system, and the
 * fixture's Config is handed to it, so isPreload has to be set before Start.
 */
#pragma once

#include "resources/ResourceTypes.h"
#include "resources/database/ResourceSystem.h"
#include "support/EngineTest.h"

class ResourceTest : public EngineTest {
protected:
    using ResourceSystem = Korvane::ResourceDomain::Core::ResourceSystem;

    struct Config final : Korvane::ResourceDomain::Abstraction::IResourceConfig {
        int ShiftCount() const override { return 3; }
        bool IsPreloadBundles() const override { return isPreload; }

        bool isPreload = false;
    };

    static constexpr std::string_view PICTURE = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4"/>)";

    ResourceTest() { Korvane::ResourceDomain::RegisterResourceTypes(); }

    /// A new resource system that has finished loading; `loaded` learns how that went.
    ResourceSystem& Start(Korvane::ResourceDomain::Abstraction::IContentDownloder* downloader = nullptr,
                          Korvane::ResourceDomain::Abstraction::IRemoteDataHandler* remoteData = nullptr,
                          Task<>* loaded = nullptr) {
        auto& system = App().Keep<ResourceSystem>(remoteData, downloader, config, nullptr);
        const Task<> loading = system.WaitForLoading();
        EXPECT_FALSE(loading.IsCompleted());
        EXPECT_TRUE(StepUntil([&] { return loading.IsCompleted(); }));
        // A failed load counts as completed too and is not reported here, so a test that cares
        // about the outcome passes loaded and inspects the task.
        if (loaded != nullptr) *loaded = loading;
        return system;
    }

    Config config;
};
