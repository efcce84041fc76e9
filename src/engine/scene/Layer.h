#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Codec.h"

namespace Engine {

/// One of up to 32 groups of scene objects, known by name. An object starts on "Default".
class Layer {
public:
    Layer() = default;
    /// The layer of that name, which comes into being on first use. Main thread only.
    explicit Layer(std::string_view name);

    std::uint32_t Bit() const { return 1U << _index; }
    bool operator==(const Layer&) const = default;

private:
    int _index = 0;
};

/// A set of layers. Content spells it as a list of their names.
struct LayerMask {
    std::uint32_t Bits = 0;

    static LayerMask All() { return {~0U}; }
    static LayerMask Of(std::string_view layerName) { return {Layer(layerName).Bit()}; }

    bool Contains(Layer layer) const { return (Bits & layer.Bit()) != 0; }
};

template <>
struct Codec<Layer> : PlainCodec<Layer> {
    static void Read(const JsonReader& json, Layer& layer) { layer = Layer(json.Text()); }
};

template <>
struct Codec<LayerMask> : PlainCodec<LayerMask> {
    static void Read(const JsonReader& json, LayerMask& mask) {
        mask = {};
        for (std::size_t i = 0; i < json.Size(); ++i) mask.Bits |= Layer(json[i].Text()).Bit();
    }
};

}  // namespace Engine
