/*
 * Supplies the storage settings that come from the build or from the running application, and
 * checks the two build values at compile time.
 */
#include "startup/MainConfiguration.h"

#include <string_view>

namespace Managements::Core {

namespace {

constexpr bool IsDigits(std::string_view text, std::size_t count) {
    return text.size() == count && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A key of 23 digits, or one with a letter in it, stops the build here.
static_assert(IsDigits(MANDIBLE_SAVE_KEY, 24), "MANDIBLE_SAVE_KEY must be 24 digits");
static_assert(IsDigits(MANDIBLE_SAVE_IV, 16), "MANDIBLE_SAVE_IV must be 16 digits");

}  // namespace

std::string MainConfiguration::Key() const { return MANDIBLE_SAVE_KEY; }

std::string MainConfiguration::IV() const { return MANDIBLE_SAVE_IV; }

std::string MainConfiguration::StorageDataPath() const { return Engine::Application::Current().DataFolder(); }

}  // namespace Managements::Core
