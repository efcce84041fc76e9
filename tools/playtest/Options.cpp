/*
 * Turns the command line into an Options value, reading it as pairs of an option's name and its
 * value. Each pair is checked as it is read, so a mistake found here ends the parsing with a
 * std::invalid_argument whose text names it. Options that are not given keep the defaults of the
 * struct, and of an option given twice the later value wins.
 */
#include "playtest/Options.h"

#include <fmt/format.h>

#include <charconv>
#include <span>
#include <stdexcept>

#include "engine/core/Files.h"

namespace Playtest {

namespace {

template <class Number>
Number ParseNumber(std::string_view option, std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The test of the end refuses trailing text: "12abc" stops at the "a" and fails. For an
    // unsigned type "-5" is already an error, as from_chars takes a minus only for signed ones.
    if (error != std::errc() || end != text.data() + text.size() || number < 0) {
        throw std::invalid_argument(fmt::format("{} needs a number that is not negative, not \"{}\"", option, text));
    }
    return number;
}

}  // namespace

Options Options::Parse(int count, const char* const* values) {
    Options options;
    // Skips the program's name; a count of 0 or 1 gives an empty span.
    const std::span<const char* const> arguments(values + 1, static_cast<std::size_t>(std::max(count - 1, 0)));
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string_view option = arguments[i];
        if (i + 1 == arguments.size()) throw std::invalid_argument(fmt::format("{} needs a value", option));
        const std::string_view value = arguments[i + 1];
        if (option == "--player") {
            if (value != "campaign" && value != "monkey") {
                throw std::invalid_argument(fmt::format("There is no player \"{}\"", value));
            }
            options.player = value == "monkey" ? Player::Monkey : Player::Campaign;
        } else if (option == "--seed") {
            options.seed = ParseNumber<std::uint64_t>(option, value);
        } else if (option == "--data-dir") {
            options.dataFolder = std::filesystem::path(value);
        } else if (option == "--missions") {
            options.missions = ParseNumber<int>(option, value);
        } else if (option == "--minutes") {
            options.minutes = ParseNumber<double>(option, value);
        } else if (option == "--screenshots") {
            options.screenshots = std::filesystem::path(value);
        } else if (option == "--size") {
            const std::size_t x = value.find('x');
            if (x == std::string_view::npos) throw std::invalid_argument("--size needs WIDTHxHEIGHT");
            // "540x960" splits at index 3 into 540 and 960. A missing side is an empty text, which
            // ParseNumber refuses.
            options.width = ParseNumber<int>(option, value.substr(0, x));
            options.height = ParseNumber<int>(option, value.substr(x + 1));
            // Zero passes ParseNumber, so it is refused here.
            if (options.width == 0 || options.height == 0) throw std::invalid_argument("--size needs a picture");
        } else if (option == "--report") {
            options.report = std::filesystem::path(value);
            Engine::Files::RequireFolderOf(*options.report);
        } else {
            throw std::invalid_argument(fmt::format("There is no option \"{}\"", option));
        }
    }
    return options;
}

}  // namespace Playtest
