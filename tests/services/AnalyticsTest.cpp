/*
 * Sends events through the analytics hub and its two handlers, then reads back the journal file
 * they write, one JSON line for each event. The handlers write their own start-up lines only once
 * frames have been stepped, so tests that expect those lines call StepFrames first. Lines are
 * compared by their endings, which leaves whatever precedes them unchecked.
 */
#include <fstream>

#include "frame/Prelude.h"
#include "services/analytics/AnalyticHandlers.h"
#include "services/analytics/AnalyticSystem.h"
#include "services/analytics/Analytics.h"
#include "support/EngineTest.h"

namespace {

using namespace Korvane::AnalyticDomain::Abstraction;
using namespace Managements::Handlers::Analytics;
using Korvane::AnalyticDomain::Core::AnalyticSystem;
using testing::ElementsAre;
using testing::EndsWith;

struct BothHandlers final : IAnalyticConfig {
    std::span<IAnalyticHandler* const> AnalyticHandlers() const override { return handlers; }

    GameAnalyticHandler gameAnalytics;
    FacebookAnalyticHandler facebook;
    // Points at the two members above, so it has to be declared after them, and a copy of this
    // struct would still point into the original.
    std::array<IAnalyticHandler*, 2> handlers{&gameAnalytics, &facebook};
};

struct AnalyticsTest : EngineTest {
    std::vector<std::string> Journal() const {
        std::ifstream file(DataFolder() / "analytics.jsonl");
        std::vector<std::string> lines;
        // A journal that does not exist yet fails to open and gives an empty list, which tests use
        // to show that nothing was written.
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(AnalyticsTest, EachEventBecomesOneLineOfTheServiceThatTakesIt) {
    const BothHandlers config;
    AnalyticSystem hub(config);
    EXPECT_TRUE(hub.WaitForLoading().IsCompleted());
    StepFrames();

    AnalyticExtension::CustomEvent(&hub, "Merge:BuyEgg", 1);
    AnalyticExtension::CustomEvent(&hub, "Odd", {{"n", 2}});
    AnalyticExtension::StartLevelEvent(&hub, "L", 3, 120);
    AnalyticExtension::EarnCurrencyByReward(&hub, "Dna", 25, "daily");
    AnalyticExtension::SpendXp(&hub, 4, "a", "b");
    AnalyticExtension::OpenShop(&hub, "nobody takes this");
    // The repeated field name has to throw before anything is written: the journal below holds two
    // start-up lines and five events, with none for this call or for OpenShop.
    EXPECT_THROW(AnalyticExtension::CustomEvent(&hub, "Odd", {{"n", 2}, {"n", 3}}), Engine::DuplicateKeyError);

    EXPECT_THAT(
        Journal(),
        ElementsAre(EndsWith(R"("service":"GameAnalytics","kind":"initialize"})"),
                    EndsWith(R"("service":"Facebook","kind":"activate"})"),
                    EndsWith(R"("kind":"design","name":"Merge:BuyEgg","value":1.0})"),
                    EndsWith(R"("name":"Odd","fields":{"n":2}})"),
                    EndsWith(R"("status":"Start","progression01":"L","progression02":"3"})"),
                    EndsWith(R"("Source","currency":"Dna","amount":25.0,"itemType":"reward","itemId":"daily"})"),
                    EndsWith(R"("Sink","currency":"Xp","amount":4.0,"itemType":"a","itemId":"b"})")));
}

TEST_F(AnalyticsTest, WhereTrackingMustBeAskedForTheBackEndStartsWithTheAnswer) {
    // Has to be set before the handler is built, since the handler begins its start-up on
    // construction.
    Engine::GameAnalyticsSdk::Get().NeedsTrackingAuthorization = true;
    const GameAnalyticHandler handler;
    EXPECT_THAT(Journal(), ElementsAre());
    StepFrames();
    EXPECT_THAT(Journal(), ElementsAre(EndsWith("\"initialize\"}")));
}

TEST_F(AnalyticsTest, GameTimeStandsStillWhileTheGameIsCovered) {
    const FacebookAnalyticHandler handler;
    Engine::FacebookSdk::Get().GameShownChanged(false);
    EXPECT_EQ(Time::TimeScale(), 0);
    Engine::FacebookSdk::Get().GameShownChanged(true);
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(AnalyticsTest, AFullJournalIsRotated) {
    GameAnalyticHandler handler;
    // Four events of more than 300,000 bytes each. One remaining line means the last event opened
    // a fresh file, and the size check shows that the old file was moved away before a write could
    // take it past the limit.
    for (int i = 0; i < 4; ++i) handler.CustomEvent(std::string(300'000, 'x'));
    EXPECT_EQ(Journal().size(), 1U);
    EXPECT_LE(std::filesystem::file_size(DataFolder() / "analytics.jsonl.1"), Engine::AnalyticsJournal::MAX_BYTES);
}

TEST(AnalyticKeysTest, CleansOnlyWhatComesFromGameData) {
    // Spaces and the colon become underscores and apostrophes vanish, so the colon and space
    // before "now" give two underscores. The colon after MissionDone belongs to the key itself and
    // stays.
    EXPECT_EQ(AnalyticKeys::MissionKey("Kill the 'big' spider: now", 3), "MissionDone:3Kill_the_big_spider__now");
    EXPECT_EQ(AnalyticKeys::UpgradeStatKey(ESwarmType::None, EUpgradeType::MoveSpeed, 4),
              "UpgradeStat:Swarm:MoveSpeedlevel");
    EXPECT_EQ(AnalyticKeys::ResourceKey(ECurrencyType::DNA), "Dna");
    EXPECT_EQ(AnalyticKeys::ResourceKey(EResource::None), "None");
}

}  // namespace
