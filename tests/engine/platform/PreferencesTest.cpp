/*
 * Checks that preferences come back from disk with their kinds, that a damaged file is set aside,
 * and how the user's data folder is found from the environment.
 */
#include <cstdlib>

#include "engine/core/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"

namespace {

using Engine::Preferences;
using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, ValuesKeepTheirKindAcrossARestart) {
    Preferences::Get().SetInt("count", -3);
    Preferences::Get().SetFloat("whole", 2);
    Preferences::Get().SetString("name", "a\nb");
    Preferences::Get().SetInt("gone", 1);
    Preferences::Get().DeleteKey("gone");
    // Save is not called, so the values have to reach the disk without it.
    RestartApplication();

    const Preferences& preferences = Preferences::Get();
    EXPECT_EQ(preferences.GetInt("count"), -3);
    EXPECT_EQ(preferences.GetFloat("whole"), 2);
    // A float that happens to be whole stays a float: asked for as an integer, it gives the
    // default.
    EXPECT_EQ(preferences.GetInt("whole", 9), 9);
    EXPECT_EQ(preferences.GetString("name"), "a\nb");
    EXPECT_FALSE(preferences.HasKey("gone"));
}

TEST_F(PreferencesTest, ADamagedFileIsReportedAndKept) {
    std::filesystem::create_directories(DataFolder());
    // The text breaks off after a complete "a", yet nothing of it may be used.
    Engine::Files::WriteAtomically(DataFolder() / "preferences.json", R"({"a": 1, "b": [)");
    EXPECT_FALSE(Preferences::Get().HasKey("a"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("preferences.json")));
    EXPECT_TRUE(std::filesystem::exists(DataFolder() / "preferences.json.rejected"));
}

TEST(FoldersTest, UserDataFollowsTheDesktopsRule) {
    ::setenv("HOME", "/home/ant", 1);
    ::setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(Engine::Folders::UserData("mandible"), "/data/mandible");
    ::setenv("XDG_DATA_HOME", "relative", 1);
    // A relative XDG_DATA_HOME is ignored, and the folder under HOME is used.
    EXPECT_EQ(Engine::Folders::UserData("mandible"), "/home/ant/.local/share/mandible");
}

}  // namespace
