#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/JsonReader.h"
#include "engine/core/Random.h"

namespace Fuzz {

using Engine::Json;

/// Damages bytes and JSON documents. The same seed and the same examples give the same damage.
class Mutator {
public:
    /// Remembers the values in a document by their keys, to plant them elsewhere. It must outlive the mutator.
    void Learn(const Json& example);
    void Seed(std::uint64_t seed) { _random = Engine::RandomSequence(seed); }

    std::size_t Below(std::size_t count) { return _random.Next() % count; }
    bool OneIn(std::size_t count) { return Below(count) == 0; }
    template <class List>
    const auto& Pick(const List& list) {
        return *std::next(std::begin(list), static_cast<std::ptrdiff_t>(Below(std::size(list))));
    }

    void MutateBytes(std::string& bytes);
    /// Most changes keep the kind of the value, so that they get past the reader and into the code that uses it.
    void MutateJson(Json& document);
    /// Only puts odd numbers in the place of numbers.
    void MutateNumbers(Json& document);
    /// Something that the examples have under that key, or any value.
    Json ValueFor(const std::string& key);

private:
    Json OddValue();
    Json OddNumber(bool isWhole);
    void MutateValue(const std::string& key, Json& value);

    Engine::RandomSequence _random;
    std::map<std::string, std::vector<const Json*>> _examples;
};

/// Every value in a document, parents first, each with the nearest key above it.
std::vector<std::pair<std::string, Json*>> ValuesIn(Json& document);

/// Its text, in which bytes that are not UTF-8 are replaced.
std::string ToText(const Json& document);

}  // namespace Fuzz
