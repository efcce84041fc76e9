/*
 * Stores shader properties as pairs of a numbered name and four floats, and builds the two shaders
 * that offer them. A material starts as a copy of its shader's defaults and then overrides them,
 * so later changes to it leave the shader alone. Loading from content repeats this: defaults
 * first, then the authored values, checked against what the shader offers.
 */
#include "engine/render/Material.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/render/ShaderProperties.h"

namespace Engine {

namespace {

using namespace ShaderProperties;

struct DefaultMaterial final : Subsystem {
    Material material;
};

// A property must be set here to be offered, even if its default is zero, because OnLoaded rejects
// names that are not in the defaults.
Shader MakeLitShader() {
    Shader shader{Shader::LIT};
    shader.defaults.SetColor(COLOR, {});
    shader.defaults.SetFloat(SURFACE, 0);
    shader.defaults.SetFloat(HIT_BLEND, 0);
    shader.defaults.SetColor(HIT_COLOR, {1, 0, 0, 1});
    shader.defaults.SetFloat(OUTLINE_THICKNESS, 0.045f);
    shader.defaults.SetColor(OUTLINE_COLOR, {1, 1, 1, 0});
    shader.defaults.SetInt(STENCIL, 1);
    shader.defaults.SetColor(SEE_THROUGH_COLOR, {1, 1, 1, 0});
    return shader;
}

Shader MakeSkyShader() {
    Shader shader{Shader::SKY};
    shader.defaults.SetColor(SKY_COLOR, {0.42f, 0.70f, 0.96f});
    shader.defaults.SetColor(HORIZON_COLOR, {0.86f, 0.94f, 0.98f});
    shader.defaults.SetColor(GROUND_COLOR, {0.36f, 0.55f, 0.28f});
    return shader;
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
    // Local to the function, so that a static PropertyId in another source file can be made before
    // this file's own statics. A new name gets the count so far, 0 and then 1; a known name keeps
    // its number.
    static std::map<std::string, int> indices;
    _index = indices.try_emplace(std::string(name), static_cast<int>(indices.size())).first->second;
}

// The pointer leads into the vector, so it holds only until the next value is set on this block.
const Vec4* PropertyBlock::Find(PropertyId id) const {
    for (const auto& [key, value] : _values) {
        if (key == id) return &value;
    }
    return nullptr;
}

Color PropertyBlock::GetColor(PropertyId id) const {
    const Vec4* value = Find(id);
    return Color::FromVec4(value != nullptr ? *value : Vec4());
}

void PropertyBlock::SetColor(PropertyId id, const Color& value) {
    // Removing the old entry first keeps one entry for each id. The other setters end up here too.
    std::erase_if(_values, [id](const auto& entry) { return entry.first == id; });
    _values.emplace_back(id, value.ToVec4());
}

const Shader* Shader::Find(std::string_view name) {
    // Built on the first call and kept until the program ends, so the pointers handed out stay
    // valid.
    static const std::array shaders{MakeLitShader(), MakeSkyShader()};
    const auto* found = std::ranges::find(shaders, name, &Shader::name);
    return found != shaders.end() ? found : nullptr;
}

void Material::Describe(TypeBuilder<Material>& type) {
    type.Field("shader", &Material::_shaderName)
        .Field("floats", &Material::_authoredFloats)
        .Field("colors", &Material::_authoredColors)
        .Field("renderQueue", &Material::_renderQueue);
}

void Material::OnLoaded() {
    const Shader* shader = Shader::Find(_shaderName);
    if (shader == nullptr) throw std::invalid_argument(fmt::format("there is no shader named \"{}\"", _shaderName));
    // Replaces the whole set of values, so it must come before the authored ones. Only the base
    // part is assigned; the shader's name and the render queue stay.
    PropertyBlock::operator=(shader->defaults);

    const auto offered = [this](const std::string& name) {
        const PropertyId id(name);
        if (!HasProperty(id)) throw std::invalid_argument(fmt::format("the shader has no property \"{}\"", name));
        return id;
    };
    for (const auto& [name, value] : _authoredFloats) SetFloat(offered(name), value);
    // Colours come after floats, so a name given in both lists ends up with the colour.
    for (const auto& [name, value] : _authoredColors) SetColor(offered(name), value);
}

// This is the one shared instance, not a copy: a change to it shows wherever the default is used.
Material& Material::Default() { return Application::System<DefaultMaterial>().material; }

Color Material::GetColor() const { return GetColor(COLOR); }

void Material::SetColor(const Color& color) { SetColor(COLOR, color); }

}  // namespace Engine
