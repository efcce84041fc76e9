/*
 * Decodes and encodes UTF-8 one character at a time, with the same two checks in both directions.
 */
#include "engine/core/Utf8.h"

#include <bit>

namespace Engine::Utf8 {

namespace {

bool IsCharacter(char32_t code) { return code < 0xD800 || (code > 0xDFFF && code <= 0x10FFFF); }

int LengthOf(char32_t code) { return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4; }

}  // namespace

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT;
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The byte that breaks the sequence stays in the text, so the next call starts with it.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT;
        code = code << 6 | (text.front() & 0x3F);
    }
    // Refuses overlong forms: C0 80 decodes to 0, which needs one byte, not two.
    return IsCharacter(code) && LengthOf(code) == length ? code : REPLACEMENT;
}

void Append(std::string& text, char32_t code) {
    if (!IsCharacter(code)) code = REPLACEMENT;
    const int length = LengthOf(code);
    // Only the low byte survives the cast below: 0xFF00 >> 2 is 0x3FC0, which leaves 0xC0.
    const char32_t lengthMark = length == 1 ? 0 : 0xFF00 >> length;
    text += static_cast<char>(lengthMark | code >> 6 * (length - 1));
    for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

}  // namespace Engine::Utf8
