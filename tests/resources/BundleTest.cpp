/*
 * Runs the resource system against bundles that are real zip archives, built in memory and written
 * to the content folder or served by a loopback server. The fixture gives "ui" a local archive,
 * but "extra" only a manifest with a CRC, so that "extra" has to be downloaded. Tests start the
 * system offline through the base class or online through the fixture, then wait for its
 * callbacks. Online, completions and failures go into one shared list, and taking them empties it,
 * so each wait counts from zero.
 */
#include <zip.h>
#include <zlib.h>

#include <algorithm>

#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/core/Files.h"
#include "engine/platform/Device.h"
#include "resources/ResourceTest.h"
#include "resources/bundles/DefaultContentDownloader.h"
#include "resources/bundles/ResourceSystemExtensions.h"
#include "resources/database/Collections.h"
#include "support/LoopbackServer.h"

namespace {

using Engine::Sprite;
using Korvane::ResourceDomain::Core::DefaultContentDownloader;
using Korvane::ResourceDomain::Data::ColorCollection;
using testing::ElementsAre;
using testing::HasSubstr;

// The source buffers are not copied by libzip, which reads them when the archive is closed. The
// bytes behind the views must therefore live until zip_close, and the file can be read only after
// it.
std::string Zip(const std::map<std::string, std::string_view>& files) {
    const TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "bundle";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : files) {
        const auto index =
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
        // Pictures are stored uncompressed, so their text can be found and altered in the finished
        // archive, as the test of damaged bundles does.
        zip_set_file_compression(archive, index, name.ends_with(".svg") ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    }
    zip_close(archive);
    // The result is read before the temporary folder goes out of scope.
    return Engine::Files::Read(path);
}

class Bundles : public ResourceTest {
protected:
    Bundles() {
        WriteContent("android/Android", Zip({{"manifest.json", R"({"bundles": ["ui", "extra"]})"}}));
        WriteContent("android/ui", ui);
        // The checksum covers the whole archive, not the entries in it. The members are already
        // built here, since they are initialised before the constructor's body runs.
        const auto crc = crc32_z(0, reinterpret_cast<const Bytef*>(extra.data()), extra.size());
        WriteContent("android/extra.manifest", fmt::format("Version: 0\r\nCRC: {}\r\nMore: 1\r\n", crc));
        WriteContent("resources/Plain.svg", PICTURE);
    }

    // Waits for loading to end rather than for the callback, so an empty optional means that the
    // callback never ran, while an empty string is an answer that names no bundle.
    static std::optional<std::string> Load(ResourceSystem& content, const std::string& bundle) {
        std::optional<std::string> answer;
        content.LoadBundleAsync(bundle, {&content, [&](const std::string& name) { answer = name; }});
        AwaitNetwork([&] { return content.IsLoad(); });
        return answer;
    }

    // The optional around the Ref tells "no answer yet" from an answer that is null.
    Ref<Sprite> GetAsync(ResourceSystem& content, const std::string& name) {
        std::optional<Ref<Sprite>> answer;
        content.GetContentAsync<Sprite>(name, {this, [&](Ref<Sprite> sprite) { answer = sprite; }});
        StepUntil([&] { return answer.has_value(); });
        return answer.value();
    }

    /// Preloads, with a downloader that fetches by itself.
    ResourceSystem& StartOnline() {
        // Doubled braces are literal ones to fmt; the single pair takes the server's address.
        WriteContent("resources/ResourceData.json", fmt::format(R"({{"type": "ResourceData", "_isAutoDownload": true,
            "_androidMainServerAddress": "{}"}})",
                                                                server.Url()));
        Engine::Device::OverrideNetworkReachable(true);
        config.isPreload = true;
        auto& content = App().Keep<ResourceSystem>(nullptr, &App().Keep<DefaultContentDownloader>(), config, nullptr);
        content.OnContentDownloadComplete().Add({this, [this](const std::string& name) { events.push_back(name); }});
        // Failures share the list with completions and are told apart by the "!" in front, which
        // also keeps the order between the two kinds visible.
        content.OnContentDownloadFailed().Add(
            {this, [this](const std::string& name) { events.push_back("!" + name); }});
        return content;
    }

    std::vector<std::string> TakeEvents(std::size_t count = 1) {
        EXPECT_TRUE(AwaitNetwork([&] { return events.size() >= count; }));
        return std::exchange(events, {});
    }

    // The entries differ in folder, letter case and validity: the hero is asked for as "hero.svg"
    // without its folders, and the last entry is broken JSON under a name that climbs out of the
    // archive.
    const std::string ui = Zip({{"Assets/UI/Hero.svg", PICTURE}, {"assets/rock.json", "{}"}, {"../../bad.json", "{"}});
    const std::string extra = Zip({{"tints.json", R"({"type": "ColorCollection", "_colorItems": ["#FF0000"]})"}});
    LoopbackServer server;
    std::vector<std::string> events;
};

TEST_F(Bundles, ServeTheirAssetsAndFallBackOnTheBuiltInOnes) {
    ResourceSystem& content = Start();
    EXPECT_FALSE(content.IsContentLoaded("hero.svg"));
    EXPECT_EQ(Load(content, "ui"), "ui");
    // Loading a bundle that is already loaded still answers with its name.
    EXPECT_EQ(Load(content, "ui"), "ui");
    EXPECT_EQ(Load(content, "unknown"), "");
    EXPECT_EQ(Load(content, "extra"), std::nullopt);
    EXPECT_EQ(content.DownloadProgress("extra"), -1);

    const Ref<Sprite> hero = content.GetContent<Sprite>("hero.svg");
    EXPECT_EQ(hero->Size(), Vec2(8, 4));
    // The asynchronous lookup accepts "Hero.svg" and gives the same sprite, whereas the
    // synchronous one below finds nothing under that spelling.
    EXPECT_EQ(GetAsync(content, "Hero.svg"), hero);
    EXPECT_FALSE(content.GetContent<Sprite>("Hero.svg"));
    EXPECT_FALSE(content.GetContent<ColorCollection>("hero.svg"));
    EXPECT_EQ(content.GetContent<SceneObject>("rock.json")->Name(), "rock");
    // No bundle has "Plain", so this comes from the resources folder.
    EXPECT_EQ(GetAsync(content, "Plain")->Name(), "Plain");

    EXPECT_FALSE(content.GetContent<SceneObject>("bad.json"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bad.json")));
}

TEST_F(Bundles, UnloadWithOrWithoutWhatWasTakenFromThem) {
    ResourceSystem& content = Start();
    for (const bool unloadAllObjects : {false, true}) {
        Load(content, "ui");
        const Ref<Sprite> hero = content.GetContent<Sprite>("hero.svg");
        const Ref<SceneObject> rock = content.GetContent<SceneObject>("rock.json");
        // Naming one asset unloads the bundle that it came from, so the rock is affected as well
        // as the hero.
        content.UnloadContent("HERO.svg", unloadAllObjects);
        StepFrames();
        EXPECT_FALSE(content.IsBundleLoaded("ui"));
        // With false, what was taken from the bundle outlives it; with true, the Refs still held
        // here turn null.
        EXPECT_EQ(hero == nullptr, unloadAllObjects);
        EXPECT_EQ(rock == nullptr, unloadAllObjects);
    }

    const Task<Ref<Sprite>> plain = Engine::Resources::LoadAsync<Sprite>("Plain");
    const auto loaded = [&] {
        return ResourceDomain::Extension::ResourceSystemExtensions::GetOperationConfigData<Asset>(plain);
    };
    EXPECT_FALSE(loaded());
    StepFrames();
    EXPECT_TRUE(loaded());
    // A built-in asset is let go even with false, unlike the bundle's objects in the first pass
    // above.
    content.UnloadContent("Plain", false);
    EXPECT_FALSE(loaded());
}

TEST_F(Bundles, DamagedOnesAreReportedAndLoadingEnds) {
    config.isPreload = true;
    std::string altered = ui;
    // One byte changes and the length does not, so the archive's structure stays whole and the
    // entry's own checksum is what no longer fits.
    altered[altered.find("width")] = 'W';
    // Half an archive lacks the central directory, which a zip file keeps at its end.
    for (const std::string& bytes : {altered, ui.substr(0, ui.size() / 2), std::string()}) {
        WriteContent("android/ui", bytes);
        EXPECT_FALSE(Start().IsBundleLoaded("ui"));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("android/ui")));
    }

    WriteContent("android/extra.manifest", "Version: 0\nCRC: twelve\n");
    EXPECT_THROW(Start(), Engine::ContentError);
    // The unreadable CRC is still on disk, yet Start no longer throws: with no list of bundles,
    // the loading goes on without them and reports one error.
    WriteContent("android/Android", "garbage");
    EXPECT_FALSE(Start().IsBundleExist("ui"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("android/Android")));
}

TEST_F(Bundles, ARemoteOneLoadsFromWhereItWasSavedAndTheLoadCountBalances) {
    server.Serve("/extra", {.body = extra, .contentType = "application/zip"});
    ResourceSystem& content = StartOnline();
    EXPECT_THAT(TakeEvents(), ElementsAre("extra"));
    EXPECT_EQ(content.GetContent<ColorCollection>("tints.json")->ItemCount(), 1);

    // A count that was left below zero would hide this load, and two that overlap must both end.
    content.UnloadContent("tints.json", true);
    content.LoadBundleAsync("extra", nullptr);
    EXPECT_FALSE(content.IsLoad());
    content.LoadBundleAsync("extra", nullptr);
    // Two overlapping loads of one bundle give two completions, not one that is shared.
    EXPECT_THAT(TakeEvents(2), ElementsAre("extra", "extra"));
    EXPECT_TRUE(content.IsLoad());

    RestartApplication();
    EXPECT_TRUE(StartOnline().IsBundleDownloaded("extra"));
    EXPECT_THAT(TakeEvents(), ElementsAre("extra"));
    // One HEAD and one GET for the whole test: neither the reloads nor the restart fetched the
    // archive again.
    EXPECT_THAT(server.Requests(), ElementsAre("HEAD /extra", "GET /extra"));
}

TEST_F(Bundles, AWrongDownloadIsThrownAwayAndFetchedAgain) {
    ResourceSystem& content = StartOnline();
    // Nothing is served yet, so the first attempt fails.
    EXPECT_THAT(TakeEvents(), ElementsAre("!extra"));
    // The second body is a sound archive, but of another bundle, so being readable is not enough:
    // the CRC from the manifest must match.
    for (const std::string& wrong : {std::string("<html>Sign in</html>"), ui}) {
        server.Serve("/extra", {.body = wrong});
        content.DownloadStateCheck();
        EXPECT_THAT(TakeEvents(), ElementsAre("!extra"));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("CRC")));
        EXPECT_FALSE(content.IsBundleDownloaded("extra"));
        EXPECT_TRUE(is_empty(DataFolder() / "DownloadContent"));
        // A failed download must still count as finished loading, or a game that waits for it
        // would hang.
        EXPECT_TRUE(content.IsLoad());
    }

    server.Serve("/extra", {.body = extra});
    content.DownloadStateCheck();
    EXPECT_THAT(TakeEvents(), ElementsAre("extra"));
    content.RemoveBundle("extra");
    // Removal has to take both the saved file and the assets already loaded from it.
    EXPECT_FALSE(content.IsBundleDownloaded("extra") || content.IsContentLoaded("tints.json"));
}

TEST_F(Bundles, ManyReadAtOnceOnTheWorkersShareNothingButTheirFiles) {
    // Reading an archive turns the time of each entry into local time, on whichever worker reads it.
    WriteContent("android/ui", ui);
    constexpr int LOADS = 48;
    std::vector<Task<Ref<Engine::Bundle>>> loads;
    loads.reserve(LOADS);
    for (int i = 0; i < LOADS; ++i) {
        // The names differ but the file is the same, and all the loads are started before any is
        // awaited, so that they can overlap.
        loads.push_back(Engine::Bundle::LoadAsync(fmt::format("ui{}", i), ContentFolder() / "android/ui", 0));
    }
    EXPECT_TRUE(
        StepUntil([&] { return std::ranges::all_of(loads, [](const auto& load) { return load.IsCompleted(); }); }));
    for (const auto& load : loads) EXPECT_TRUE(load.Result());
}

TEST_F(Bundles, TwoThatAreAlwaysDamagedDoNotFetchEachOtherForEver) {
    WriteContent("android/Android", Zip({{"manifest.json", R"({"bundles": ["a", "b"]})"}}));
    server.Serve("/a", {.body = "garbage"});
    ResourceSystem& content = StartOnline();
    // Takes the failures of the first round, so that the list below starts with the forced
    // download.
    TakeEvents(2);
    server.Serve("/b", {.body = "garbage"});

    content.ForceStartDownload("b", nullptr);
    // The wait also ends on more than nine events, so an endless exchange fails the test instead
    // of running until a timeout.
    EXPECT_TRUE(
        AwaitNetwork([&] { return events.size() > 9 || (content.DownloadingCount() == 0 && content.IsLoad()); }));
    // The failure of "b" has "a" tried again, and that failure has "b" tried once more, where it
    // ends.
    EXPECT_THAT(events, ElementsAre("!b", "!a", "!b"));
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("expected a zip file")));
}

}  // namespace
