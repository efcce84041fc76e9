#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Playtest {

inline constexpr std::string_view USAGE =
    "Usage: playtest [--player campaign|monkey] [--seed N] [--data-dir DIR] [--missions N] [--minutes M]\n"
    "                [--screenshots DIR] [--size WxH] [--report FILE]";

/// What the command line asks for.
struct Options {
    enum class Player { Campaign, Monkey };

    Player player = Player::Campaign;
    std::uint64_t seed = 1;
    std::optional<std::filesystem::path> dataFolder;  ///< A new temporary one if not given.
    std::optional<int> missions;                      ///< How many claimed missions, counting the save's, are enough.
    std::optional<double> minutes;                    ///< Of game time, after which either player stops; the monkey
                                                      ///< plays 3 if not given.
    std::optional<std::filesystem::path> screenshots;
    int width = 540;
    int height = 960;
    std::optional<std::filesystem::path> report;

    /// Throws a message for the user on anything it does not understand.
    static Options Parse(int count, const char* const* values);
};

}  // namespace Playtest
