#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

/// Builds compact JSON text, value by value. Numbers read back exactly, in any locale.
class JsonWriter {
public:
    void Null();
    void Bool(bool value);
    void Integer(std::int64_t value);
    /// Throws for infinities and NaN, which JSON cannot hold.
    void Number(float value);
    void Number(double value);
    /// Bytes that are not UTF-8 become replacement characters.
    void Text(std::string_view text);
    void Floats(std::span<const float> values);

    void BeginArray();
    void EndArray();
    void BeginObject();
    void Key(std::string_view key);
    void EndObject();

    const std::string& Result() const { return _text; }

private:
    void Token(std::string_view token);

    std::string _text;
};

}  // namespace Engine
