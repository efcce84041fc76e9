/*
 * Runs one target over numbered inputs, either once in this process or for a set time in child
 * processes. The supervisor forks a child that counts runs up in shared memory; when one dies, the
 * count tells which run it was, its folder is set aside under that number, and a new child goes on
 * with the next.
 */
#include <sys/mman.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "Target.h"

namespace Fuzz {

// The temporary stream closes at the end of the statement, so the whole input is in the file
// before a reader opens it or crashes.
void WriteInput(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

namespace {

namespace fs = std::filesystem;
namespace Log = Engine::Log;
using Clock = std::chrono::steady_clock;

constexpr std::string_view USAGE = R"(Usage: fuzz records|database|content|models|game FOLDER SECONDS [FIRST_RUN]
Feeds a reader damaged input; build it with the sanitize preset. The input of a run that crashes or hangs is kept in
FOLDER/<run>. With 0 seconds it makes that one run, and shows its log.
)";

/// A run that takes more processor time than this hangs.
constexpr int HANG_SECONDS = 20;

std::unique_ptr<Target> MakeTarget(std::string_view name, const fs::path& folder) {
    fs::create_directories(folder);
    if (name == "records") return MakeRecordTarget(folder);
    if (name == "database") return MakeDatabaseTarget(folder);
    if (name == "content") return MakeContentTarget(folder, ContentUse::Documents);
    if (name == "models") return MakeContentTarget(folder, ContentUse::Models);
    if (name == "game") return MakeContentTarget(folder, ContentUse::Game);
    return nullptr;
}

/// Counts `run` up until the time is over, or until a run ends the process.
void Work(Target& target, std::uint64_t& run, Clock::time_point end) {
    // Set in the child only, so the supervisor still logs. Lines are checked and not shown; one
    // that starts with the JSON library's own exception text aborts the run.
    Log::SetSink([](Log::Level, std::string_view line) {
        Promise(!line.starts_with("[json.exception"), "an error names the file and the place");
    });
    for (; Clock::now() < end; ++run) {
        // Without an interval the timer fires once, and SIGPROF then ends the process. Setting it
        // again gives each run the full time: after a run of 3 s, the next has 20 s, not 17.
        const itimerval limit{.it_value{.tv_sec = HANG_SECONDS}};
        ::setitimer(ITIMER_PROF, &limit, nullptr);
        target.Run(run);
    }
}

/// Works in a child process, and in another after each finding.
int Supervise(std::string_view name, const fs::path& folder, int seconds, std::uint64_t first) {
    void* shared = ::mmap(nullptr, sizeof(first), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    std::uint64_t& run = *new (shared) std::uint64_t(first);
    const Clock::time_point end = Clock::now() + std::chrono::seconds(seconds);
    int findings = 0;
    while (Clock::now() < end) {
        const pid_t child = ::fork();
        if (child == 0) {
            Work(*MakeTarget(name, folder / "current"), run, end);
            // Without this the child would go on in the supervisor's loop and fork children of its
            // own.
            std::exit(EXIT_SUCCESS);
        }
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) < 0) throw std::system_error(errno, std::generic_category());
        if (status == 0) break;
        Log::Error("Run {} {}", run, WIFSIGNALED(status) && WTERMSIG(status) == SIGPROF ? "hangs" : "fails");
        // A folder left from an earlier session under the same number would make the rename fail.
        fs::remove_all(folder / std::to_string(run));
        fs::rename(folder / "current", folder / std::to_string(run));
        ++findings;
        // Steps past the failed run, or the next child would repeat it: after a crash in run 107
        // it starts at 108.
        ++run;
    }
    Log::Info("{}: {} runs in {} s, {} findings", name, run - first, seconds, findings);
    return findings == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Main(const std::vector<std::string>& arguments) {
    const auto target = arguments.size() >= 3 ? MakeTarget(arguments[0], fs::path(arguments[1]) / "current") : nullptr;
    if (!target) {
        fmt::print(stderr, USAGE);
        return EXIT_FAILURE;
    }
    const std::uint64_t first = arguments.size() > 3 ? std::stoull(arguments[3]) : 0;
    if (const int seconds = std::stoi(arguments[2])) return Supervise(arguments[0], arguments[1], seconds, first);
    target->Run(first);
    return EXIT_SUCCESS;
}

}  // namespace

}  // namespace Fuzz

int main(int count, char** arguments) {
    int status = EXIT_FAILURE;
    // An error that escapes a run in a child also ends up here; the status stays a failure, which
    // the supervisor counts as a finding.
    Engine::Log::Guard([&] { status = Fuzz::Main({arguments + 1, arguments + count}); });
    return status;
}
