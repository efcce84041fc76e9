/*
 * Shifts a number three bits up to make room for noise, so that 5 becomes 40 before the low bits
 * are filled.
 */
#include "storage/data/PackedValues.h"

#include <chrono>

#include "engine/core/Random.h"

namespace Korvane::StorageDomain::Data {

void IntData::SetDataValue(std::uint32_t value) {
    // Each thread has its own sequence, so threads share no generator state here.
    static thread_local Engine::RandomSequence RANDOM(std::chrono::system_clock::now().time_since_epoch().count());
    data = value << 3 | (data & ~VALUE_FILTER) | RANDOM.Range(1, 8);
}

void LongData::SetDataValue(std::uint64_t value) {
    data = value << 3 | (data & ~VALUE_FILTER) | Engine::Random::Range(1, 8);
}

}  // namespace Korvane::StorageDomain::Data
