#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Number texts and checks of typed-in texts. All texts are UTF-8.
namespace Common::Extensions::StringExtension {

/// The number in decimal; with `isPersion`, in Arabic-Indic digits (10 to 15 in their extended forms).
std::string ToCachNumberString(int number, bool isPersion);
/// Replaces every Latin digit by its Arabic-Indic one.
std::string ToPersianNumber(std::string_view text);
std::string RemoveWhiteSpaces(std::string_view text);

bool IsValidName(std::string_view text);
bool IsValidText(std::string_view text);
bool IsValidEmail(std::string_view text);
bool IsInvalidPassword(std::string_view text);

bool IsPhoneNumber(std::string_view text);
bool IsMobilePhoneNumber(std::string_view text);
bool IsMyMobilePhoneNumber(std::string_view text);
/// The number without blanks and without its trunk or country prefix; none if the text holds no mobile number.
std::optional<std::string> GetFormatedMobilePhoneNumber(std::string_view text);

}  // namespace Common::Extensions::StringExtension
