#pragma once

#include <string>
#include <string_view>

namespace Engine::Utf8 {

inline constexpr char32_t REPLACEMENT = 0xFFFD;

/// Takes the first character off a text that is not empty. Bytes that are no character give `REPLACEMENT`.
char32_t TakeCodePoint(std::string_view& text);
/// A number that is no character is written as `REPLACEMENT`.
void Append(std::string& text, char32_t code);

}  // namespace Engine::Utf8
