#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

/// Members of a scoped enumeration are known by name if their values lie in this range.
inline constexpr int FIRST_NAMED_VALUE = -1;
inline constexpr int NAMED_VALUE_COUNT = 64;

namespace Detail {

/// Reads the member's name off the compiler's own spelling of this function; a value without one is spelt as a cast.
template <auto Value>
constexpr auto MemberName() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const std::size_t start = signature.find_last_of(":) ") + 1;
    if (signature[start - 1] != ':') return std::string_view();
    return signature.substr(start, signature.size() - start - 1);
}

template <class E, int... Index>
constexpr std::array<std::string_view, sizeof...(Index)> MemberNames(std::integer_sequence<int, Index...>) {
    return {MemberName<static_cast<E>(Index + FIRST_NAMED_VALUE)>()...};
}

}  // namespace Detail

/// The names of the values from `FIRST_NAMED_VALUE` on; empty where `E` has no member.
template <class E>
std::span<const std::string_view> EnumNames() {
    static constexpr auto names = Detail::MemberNames<E>(std::make_integer_sequence<int, NAMED_VALUE_COUNT>());
    return names;
}

/// The member's name, or the number if there is no such member.
template <class E>
std::string EnumName(E value) {
    const long long index = static_cast<long long>(value) - FIRST_NAMED_VALUE;
    const bool isNamed = index >= 0 && index < NAMED_VALUE_COUNT && !EnumNames<E>()[index].empty();
    return isNamed ? std::string(EnumNames<E>()[index]) : std::to_string(static_cast<long long>(value));
}

}  // namespace Engine
