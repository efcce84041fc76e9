#pragma once

#include <cstdint>

namespace Korvane::StorageDomain::Data {

/// Two 30-bit numbers in one word.
struct DataState {
    static constexpr std::uint64_t PART1_FILTER = 0xFFFFFFFC;
    static constexpr std::uint64_t PART2_FILTER = 0xFFFFFFFC00000000;

    DataState() = default;
    DataState(std::uint32_t newValue, std::uint32_t lastValue) {
        SetNewValue(newValue);
        SetLastValue(lastValue);
    }

    std::uint32_t LastValue() const { return static_cast<std::uint32_t>((data & PART1_FILTER) >> 2); }
    void SetLastValue(std::uint32_t value) { data = (data & PART2_FILTER) | value << 2; }
    std::uint32_t NewValue() const { return static_cast<std::uint32_t>(data >> 34); }
    void SetNewValue(std::uint32_t value) { data = (data & PART1_FILTER) | std::uint64_t{value} << 34; }

    std::uint64_t data = 0;
};

/// A 29-bit number above three bits of noise, so that a search of memory for the number does not find it.
struct IntData {
    static constexpr std::uint32_t VALUE_FILTER = 0xFFFFFFF8;

    std::uint32_t DataValue() const { return data >> 3; }
    void SetDataValue(std::uint32_t value);

    std::uint32_t data = 0;
};

/// The same for a 61-bit number. Its noise is the game's generator, so it is for the main thread only.
struct LongData {
    static constexpr std::uint64_t VALUE_FILTER = 0xFFFFFFFFFFFFFFF8;

    std::uint64_t DataValue() const { return data >> 3; }
    void SetDataValue(std::uint64_t value);

    std::uint64_t data = 0;
};

}  // namespace Korvane::StorageDomain::Data
