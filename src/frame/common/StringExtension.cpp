/*
 * Rewrites digits and checks typed-in texts byte by byte. That works on UTF-8 because the
 * characters searched for are ASCII, and no byte of a multi-byte character has an ASCII value. The
 * digit conversions share one helper, and the formatting of mobile numbers relies on the check
 * that precedes it.
 */
#include "frame/common/StringExtension.h"

#include <regex>

#include "engine/core/Utf8.h"

namespace Common::Extensions::StringExtension {

namespace {

constexpr std::string_view INVALID_USERNAME_CHAR = R"("':&()=_;[]{}\/)";
constexpr std::string_view INVALID_TEXT_CHAR = R"("[]{})";
constexpr std::string_view INVALID_PASSWORD_CHAR = "-&'/=?{}:";
constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

/// No address is longer, and the matcher recurses for each character of a repetition.
constexpr std::size_t MAX_EMAIL_LENGTH = 320;

// Each constant is the zero of a block of ten consecutive digits, so a digit's code is the zero
// plus its value.
constexpr char16_t ARABIC_INDIC_ZERO = 0x0660;
constexpr char16_t EXTENDED_ARABIC_INDIC_ZERO = 0x06F0;

std::string WithDigitsFrom(char16_t zero, std::string_view text) {
    std::string result;
    for (const char character : text) {
        if (character < '0' || character > '9') {
            result += character;
            continue;
        }
        // For example, '7' with the zero 0x0660 gives 0x0667. Other bytes, such as a minus sign,
        // were copied unchanged above.
        Engine::Utf8::Append(result, zero + (character - '0'));
    }
    return result;
}

bool HasAnyOf(std::string_view text, std::string_view characters) {
    return text.find_first_of(characters) != std::string_view::npos;
}

bool Contains(std::string_view text, const std::regex& pattern) {
    return std::regex_search(text.begin(), text.end(), pattern);
}

}  // namespace

std::string ToCachNumberString(int number, bool isPersion) {
    std::string text = std::to_string(number);
    if (!isPersion) return text;
    // 12 is written with 0x06F1 and 0x06F2, while 9 and 16 use the block that starts at 0x0660.
    return WithDigitsFrom(number >= 10 && number <= 15 ? EXTENDED_ARABIC_INDIC_ZERO : ARABIC_INDIC_ZERO, text);
}

std::string ToPersianNumber(std::string_view text) { return WithDigitsFrom(ARABIC_INDIC_ZERO, text); }

std::string RemoveWhiteSpaces(std::string_view text) {
    std::string result(text);
    std::erase_if(result, [](char character) { return WHITE_SPACE.find(character) != std::string_view::npos; });
    return result;
}

bool IsValidName(std::string_view text) {
    // Blanks are removed only for the test of emptiness: a name of nothing but blanks is refused,
    // one with blanks between its words is not.
    return !RemoveWhiteSpaces(text).empty() && !HasAnyOf(text, INVALID_USERNAME_CHAR);
}

bool IsValidText(std::string_view text) { return !HasAnyOf(text, INVALID_TEXT_CHAR); }

bool IsValidEmail(std::string_view text) {
    static const std::regex pattern(
        R"(^(".*[^\\]"|[0-9a-z]((\.?[-!#$%&'*+/=?^`{}|~\w])*\.?[0-9a-z])?))"
        R"(@(\[(\d{1,3}\.){3}\d{1,3}\]|([0-9a-z][-0-9a-z]*\.)+[0-9a-z][-0-9a-z]{0,22}[0-9a-z])$)",
        std::regex::icase);
    // The length is tested first, so that the recursive matcher never runs on a longer text.
    return text.size() <= MAX_EMAIL_LENGTH && Contains(text, pattern);
}

// True means that a forbidden character was found, the opposite sense of the IsValid checks; an
// empty text gives false.
bool IsInvalidPassword(std::string_view text) { return HasAnyOf(text, INVALID_PASSWORD_CHAR); }

bool IsPhoneNumber(std::string_view text) {
    static const std::regex pattern(R"(^(\+[0-9]{9})$)");
    return Contains(text, pattern);
}

bool IsMobilePhoneNumber(std::string_view text) {
    // Accepts eleven digits that start with 09, or ten that start with 9, and nothing around them.
    static const std::regex pattern(R"(^(09|9)\d{9}$)");
    return Contains(text, pattern);
}

bool IsMyMobilePhoneNumber(std::string_view text) {
    static const std::regex pattern(
        R"((0|\+98)?([ ]|,|-|[()]){0,2}9[1|2|3|4]([ ]|,|-|[()]){0,2}(?:[0-9]([ ]|,|-|[()]){0,2}){8})");
    return Contains(text, pattern);
}

std::optional<std::string> GetFormatedMobilePhoneNumber(std::string_view text) {
    if (!IsMyMobilePhoneNumber(text)) return std::nullopt;
    std::string number = RemoveWhiteSpaces(text);
    // The plus has to go before the prefixes are tested, as they are looked for at the very start.
    // "+98 912 345 6789" becomes "989123456789", whose twelve characters exceed ten, so 98 is cut
    // and "9123456789" remains.
    std::erase(number, '+');
    if (number.starts_with('0')) number.erase(0, 1);
    if (number.starts_with("98") && number.size() > 10) number.erase(0, 2);
    return number;
}

}  // namespace Common::Extensions::StringExtension
