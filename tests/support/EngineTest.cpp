/*
 * Gives a test its own content and data folders, a running application and a hold on the log. The
 * constructor fills the content folder and registers the types before it starts the application;
 * the destructor ends the application and then fails the test if errors are left that no one took.
 * In between, helpers write content, spawn objects from JSON and advance the application by whole
 * frames, 60 to a second.
 */
#include "support/EngineTest.h"

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Instantiate.h"

namespace fs = std::filesystem;

LogCapture::LogCapture() {
    // Lines may come from worker threads, so the list is guarded here and in `Take`.
    _previous = Log::SetSink([this](Log::Level level, std::string_view line) {
        const std::scoped_lock lock(_mutex);
        _lines.emplace_back(level, line);
    });
}

LogCapture::~LogCapture() { Log::SetSink(_previous); }

std::vector<std::string> LogCapture::Take(Log::Level level) {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> taken;
    // Copies and removes in one pass, keeping the order. Lines of other levels stay for a later
    // call.
    std::erase_if(_lines, [&](const auto& line) {
        if (line.first == level) taken.push_back(line.second);
        return line.first == level;
    });
    return taken;
}

EngineTest::EngineTest(Content content) {
    fs::create_directory(ContentFolder());
    if (content == Content::Game) {
        // Made absolute, because a relative target would be looked up from the folder in which the
        // link stands.
        const fs::path game = fs::canonical(Engine::Folders::Content("mandible"));
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(game)) {
            const fs::path mirror = ContentFolder() / entry.path().lexically_relative(game);
            // Folders are real and files are links, so a test can replace a file in its mirror. A
            // folder is visited before what it holds, so the parent is there.
            entry.is_directory() ? void(fs::create_directory(mirror)) : fs::create_symlink(entry, mirror);
        }
    }
    Engine::RegisterEngineTypes();
    RestartApplication();
}

EngineTest::~EngineTest() {
    // Ended first, so that errors logged while it shuts down are checked too.
    _application.reset();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void EngineTest::RestartApplication(std::uint64_t seed) {
    if (_application) _application->Quit();
    // Without this the new application would be built while the old one still lives.
    _application.reset();
    _application =
        std::make_unique<Engine::Application>(Engine::ApplicationSettings{ContentFolder(), DataFolder(), seed});
}

void EngineTest::WriteContent(const std::string& file, std::string_view bytes) {
    const fs::path path = ContentFolder() / file;
    fs::create_directories(path.parent_path());
    fs::remove(path);  // It may be a link to the game's own file.
    std::ofstream(path, std::ios::binary) << bytes;
}

SceneObject& EngineTest::Spawn(std::string_view json) {
    // A new name for each object, "spawned/Object1" and so on, so that loading does not meet an
    // earlier one.
    const std::string name = fmt::format("spawned/Object{}", ++_spawnCount);
    WriteContent(name + ".json", json);
    return *Engine::Instantiate(Engine::Resources::Load<SceneObject>(name));
}

void EngineTest::StepFrames(int count) {
    for (int i = 0; i < count; ++i) _application->Step();
}

// Rounds to the nearest frame, so that a product slightly below a whole number does not lose one:
// 0.5 seconds are 30 frames.
void EngineTest::StepSeconds(float seconds) { StepFrames(static_cast<int>(std::lround(seconds * 60))); }

bool EngineTest::StepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before each step and once more after the last: one second allows 60
    // steps and 61 checks, and zero seconds one check without a step.
    for (long frames = std::lround(seconds * 60); !condition(); --frames) {
        if (frames == 0) return false;
        StepFrames();
    }
    return true;
}

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded: once it is unloaded, all that its globals hold would be reported as leaked.
extern "C" int dlclose(void* /*library*/) { return 0; }
#endif
