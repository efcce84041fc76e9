/*
 * Appends JSON tokens to one growing string and decides on commas from its last character, so no
 * stack of open brackets is kept. Values, keys and opening brackets pass through Token; closing
 * brackets and colons are appended directly. The caller must pair the brackets and write a key
 * before a member's value.
 */
#include "engine/core/JsonWriter.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace Engine {

namespace {

template <class Real>
std::string Spell(Real value) {
    if (!std::isfinite(value)) throw std::domain_error(fmt::format("{} cannot be written as JSON", value));
    std::string text = fmt::format("{}", value);
    // The value 2 formats as "2" and becomes "2.0", which a parser reads as floating point; 1e+20
    // already has its mark.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

}  // namespace

void JsonWriter::Null() { Token("null"); }
void JsonWriter::Bool(bool value) { Token(value ? "true" : "false"); }
void JsonWriter::Integer(std::int64_t value) { Token(std::to_string(value)); }
void JsonWriter::Number(float value) { Token(Spell(value)); }
void JsonWriter::Number(double value) { Token(Spell(value)); }

void JsonWriter::Text(std::string_view text) {
    Token(nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void JsonWriter::Floats(std::span<const float> values) {
    BeginArray();
    for (const float value : values) Number(value);
    EndArray();
}

void JsonWriter::BeginArray() { Token("["); }
void JsonWriter::EndArray() { _text += ']'; }
void JsonWriter::BeginObject() { Token("{"); }
void JsonWriter::EndObject() { _text += '}'; }

void JsonWriter::Key(std::string_view key) {
    Text(key);
    _text += ':';
}

void JsonWriter::Token(std::string_view token) {
    // Text ends in a quote, so a bracket inside a string cannot suppress the comma.
    if (!_text.empty() && _text.back() != '[' && _text.back() != '{' && _text.back() != ':') _text += ',';
    _text += token;
}

}  // namespace Engine
