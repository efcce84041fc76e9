// Plays the real game with no display, on the stepped clock, through pointer and key events alone.

#include <cstdio>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "playtest/CampaignPlayer.h"
#include "playtest/MonkeyPlayer.h"
#include "playtest/Options.h"
#include "playtest/Report.h"
#include "playtest/Session.h"

namespace {

using namespace Playtest;

constexpr double MONKEY_MINUTES = 3;

int Play(const Options& options) {
    Session session(options);
    session.Start();
    std::unique_ptr<Player> player;
    if (options.player == Options::Player::Monkey) {
        player = std::make_unique<MonkeyPlayer>(session, options.seed, options.minutes.value_or(MONKEY_MINUTES));
    } else {
        player = std::make_unique<CampaignPlayer>(session, options.missions);
    }
    Census census;
    census.Take(session.Minutes());
    // A session that has quit is checked first, so the player never acts on it. Without a given
    // limit, only the player or a quit ends the loop; the monkey still gets 3 minutes through its
    // constructor.
    while (!session.HasQuit() && player->Act() && (!options.minutes || session.Minutes() < *options.minutes)) {
        session.Step();
        if (!session.HasQuit()) census.Notice(session.Minutes());
    }
    Report report = Report::Of(session);
    // Adds a closing sample unless the last one is already at this minute, as when no step was
    // taken.
    if (census.Samples().back().minute < session.Minutes()) census.Take(session.Minutes());
    report.counts = census.Samples();
    report.growing = census.Growing();
    session.Quit();
    // Read after quitting, so that errors logged on the way out also fail the run.
    report.errorLines = session.ErrorLines();

    fmt::print("{}\n", report.Summary());
    if (options.report) Engine::Files::WriteAtomically(*options.report, report.ToJson());
    return report.errorLines > 0 || player->IsStuck() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

int main(int count, char** values) {
    // Line buffering lets each finished line through at once, even into a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        return Play(Options::Parse(count, values));
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "{}\n{}\n", error.what(), USAGE);
        // Caught ahead of its base class, so that bad arguments show the usage and exit with 2,
        // apart from a failed run.
        return 2;
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        return EXIT_FAILURE;
    }
}
