#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Prelude.h"
#include "playtest/TemporaryFolder.h"

/// Takes the log's lines while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// The lines of that level since they were last taken.
    std::vector<std::string> Take(Log::Level level);

private:
    std::mutex _mutex;
    std::vector<std::pair<Log::Level, std::string>> _lines;
    Log::Sink _previous;
};

/// An application on the stepped clock, with a data folder and a content folder of its own.
/// The test fails on any error line that it did not take.
class EngineTest : public testing::Test {
protected:
    enum class Content {
        Empty,
        Game,  ///< Starts as the game's content; `WriteContent` adds to it and replaces in it for this test alone.
    };

    explicit EngineTest(Content content = Content::Empty);
    ~EngineTest() override;

    Engine::Application& App() { return *_application; }
    std::filesystem::path DataFolder() const { return _folder.Path() / "data"; }
    std::filesystem::path ContentFolder() const { return _folder.Path() / "content"; }

    /// Quits, and starts a new application on the same folders.
    void RestartApplication(std::uint64_t seed = 0);

    void WriteContent(const std::string& file, std::string_view bytes);
    /// Builds the object that this JSON describes, in the active scene.
    SceneObject& Spawn(std::string_view json);

    /// Frames are a sixtieth of a second long.
    void StepFrames(int count = 1);
    void StepSeconds(float seconds);
    /// False if `condition` has not come true within that many seconds.
    bool StepUntil(const std::function<bool()>& condition, float seconds = 10);

    std::vector<std::string> TakeErrors() { return _log.Take(Log::Level::Error); }
    std::vector<std::string> TakeWarnings() { return _log.Take(Log::Level::Warning); }
    std::vector<std::string> TakeInfos() { return _log.Take(Log::Level::Info); }

private:
    TemporaryFolder _folder;
    LogCapture _log;
    std::unique_ptr<Engine::Application> _application;
    int _spawnCount = 0;
};

namespace glm {

template <length_t N>
void PrintTo(const vec<N, float>& vector, std::ostream* out) {
    *out << fmt::format("({})", fmt::join(&vector.x, &vector.x + N, ", "));
}

}  // namespace glm

/// Matches a vector within `tolerance` of `expected`.
template <class Vector>
testing::Matcher<Vector> IsNear(Vector expected, float tolerance = 1e-3f) {
    const auto distance = [expected](const Vector& actual) { return glm::distance(actual, expected); };
    return testing::ResultOf("distance from " + testing::PrintToString(expected), distance, testing::Le(tolerance));
}
