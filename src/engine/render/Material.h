#pragma once

#include <map>
#include <vector>

#include "engine/assets/Asset.h"

namespace Engine {

/// The name of a shader property as a number. Make it once and keep it: `static const PropertyId id("_HitBlend")`.
class PropertyId {
public:
    explicit PropertyId(std::string_view name);

    bool operator==(const PropertyId&) const = default;

private:
    int _index;
};

/// Values of shader properties. One that is not set reads as zero.
class PropertyBlock {
public:
    bool HasProperty(PropertyId id) const { return Find(id) != nullptr; }
    /// Null if it is not set. A number is the first of the four.
    const Vec4* Find(PropertyId id) const;

    float GetFloat(PropertyId id) const { return GetColor(id).r; }
    int GetInt(PropertyId id) const { return static_cast<int>(GetFloat(id)); }
    Color GetColor(PropertyId id) const;

    void SetFloat(PropertyId id, float value) { SetColor(id, {value, 0, 0, 0}); }
    void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetColor(PropertyId id, const Color& value);

private:
    std::vector<std::pair<PropertyId, Vec4>> _values;
};

/// A way of drawing, and the properties that it offers.
struct Shader {
    /// For models and meshes:
    /// - "_Color" tints. With "_Surface" 1, or a render queue from 3000 on, its alpha lets what is behind show.
    /// - "_HitBlend" from 0 to 1 blends towards "_HitColor".
    /// - "_OutlineThickness" is the width in units of a line around the body, which shows once "_OutlineColor" is no
    ///   longer clear. A "_Stencil" from 1 to 127 keeps the line to the silhouette of all bodies with that number.
    /// - "_SeeThroughColor", once it is no longer clear, shows the body in that colour where something else hides it.
    static constexpr std::string_view LIT = "Lit";
    /// A gradient through "_SkyColor", "_HorizonColor" and "_GroundColor".
    static constexpr std::string_view SKY = "Sky";

    /// Null if there is none of that name.
    static const Shader* Find(std::string_view name);

    std::string_view name;
    PropertyBlock defaults;
};

/// A shader and values for its properties, which start as the shader's own.
/// In content it is `{"type": "Material", "shader": "Lit", "floats": {...}, "colors": {...}}`.
class Material final : public Asset, public PropertyBlock {
public:
    static constexpr int OPAQUE_QUEUE = 2000;
    static constexpr int TRANSPARENT_QUEUE = 3000;

    static void Describe(TypeBuilder<Material>& type);
    void OnLoaded() override;

    /// What a renderer uses that is given no material: the lit shader as it comes.
    static Material& Default();

    Material() : Material(*Shader::Find(Shader::LIT)) {}
    explicit Material(const Shader& shader) : PropertyBlock(shader.defaults), _shaderName(shader.name) {}

    const std::string& ShaderName() const { return _shaderName; }

    using PropertyBlock::GetColor;
    using PropertyBlock::SetColor;
    /// The property "_Color".
    Color GetColor() const;
    void SetColor(const Color& color);

    int RenderQueue() const { return _renderQueue; }
    void SetRenderQueue(int queue) { _renderQueue = queue; }

private:
    std::string _shaderName;
    std::map<std::string, float> _authoredFloats;
    std::map<std::string, Color> _authoredColors;
    int _renderQueue = OPAQUE_QUEUE;
};

}  // namespace Engine
