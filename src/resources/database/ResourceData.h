/*
 * Defines the root asset that carries the server addresses, the download flag and the lists of
 * objects, sprites and named variables. Describe ties members to field names, the getters give
 * read access without copying the lists, and each list setter replaces its whole list. One
 * template covers text, float and integer variables, so the three kinds share the same layout.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Prelude.h"
#include "engine/render/Sprite.h"

namespace Korvane::ResourceDomain::Data {

// Pairs a name with a value. Nothing here demands that names be filled in or unique, so a list can
// hold the same name twice.
template <class T>
class NamedVariable {
public:
    static void Describe(TypeBuilder<NamedVariable>& type) {
        type.Field("_name", &NamedVariable::_name).Field("_variable", &NamedVariable::_variable);
    }

    NamedVariable() = default;
    NamedVariable(std::string name, T variable) : _name(std::move(name)), _variable(std::move(variable)) {}

    const std::string& Name() const { return _name; }
    const T& Variable() const { return _variable; }

private:
    std::string _name;
    // The braces give numbers a defined start: a default-made float or integer variable holds 0.
    T _variable{};
};

using StringVariable = NamedVariable<std::string>;
using FloatVariable = NamedVariable<float>;
using IntVariable = NamedVariable<int>;

/// Lists all that the resource database serves.
class ResourceData final : public Asset {
public:
    // The name that DefaultResourceLoader loads by. It equals the file name in ASSET_PATH without
    // folder and extension, so renaming the asset means changing both.
    static constexpr std::string_view RESOURCES_PATH = "ResourceData";
    static constexpr std::string_view ASSET_PATH = "Assets/AssetData/Resources/ResourceData.asset";

    // A new member needs its own Field call here to become known to the type builder.
    static void Describe(TypeBuilder<ResourceData>& type) {
        type.Field("_androidMainServerAddress", &ResourceData::_androidMainServerAddress)
            .Field("_androidTestServerAddress", &ResourceData::_androidTestServerAddress)
            .Field("_iosMainServerAddress", &ResourceData::_iosMainServerAddress)
            .Field("_iosTestServerAddress", &ResourceData::_iosTestServerAddress)
            .Field("_isAutoDownload", &ResourceData::_isAutoDownload)
            .Field("_assetObjects", &ResourceData::_assetObjects)
            .Field("_stringVars", &ResourceData::_stringVars)
            .Field("_floatVars", &ResourceData::_floatVars)
            .Field("_intVars", &ResourceData::_intVars)
            .Field("_persistSprites", &ResourceData::_persistSprites);
    }

    // Both getters read the Android pair, whatever the platform. The references show the new text
    // after SetServerAddress.
    const std::string& MainServerAddess() const { return _androidMainServerAddress; }
    const std::string& TestServerAddess() const { return _androidTestServerAddress; }
    bool IsAutoDonwload() const { return _isAutoDownload; }
    /// Data assets and templates.
    const std::vector<Ref<Object>>& AssetObjects() const { return _assetObjects; }
    const std::vector<StringVariable>& StringVars() const { return _stringVars; }
    const std::vector<FloatVariable>& FloatVars() const { return _floatVars; }
    // Plain values: the shift that IResourceConfig speaks of is not applied in this class.
    const std::vector<IntVariable>& IntVars() const { return _intVars; }
    const std::vector<Ref<Engine::Sprite>>& PersistSprites() const { return _persistSprites; }

    void SetIsAutoDonwload(bool isAutoDownload) { _isAutoDownload = isAutoDownload; }
    // This and the other list setters drop the old list, so references to its elements must not be
    // kept across the call.
    void SetAssetObjects(std::vector<Ref<Object>> objects) { _assetObjects = std::move(objects); }
    void SetStringVariables(std::vector<StringVariable> variables) { _stringVars = std::move(variables); }
    void SetFloatVariable(std::vector<FloatVariable> variables) { _floatVars = std::move(variables); }
    void SetIntVariable(std::vector<IntVariable> variables) { _intVars = std::move(variables); }
    void SetSpriteAssets(std::vector<Ref<Engine::Sprite>> sprites) { _persistSprites = std::move(sprites); }
    // Sets both Android addresses at once, so pass the current one again to keep it. The iOS
    // addresses stay as they are.
    void SetServerAddress(std::string main, std::string test) {
        _androidMainServerAddress = std::move(main);
        _androidTestServerAddress = std::move(test);
    }

private:
    std::string _androidMainServerAddress;
    std::string _androidTestServerAddress;
    std::string _iosMainServerAddress;
    std::string _iosTestServerAddress;
    bool _isAutoDownload = false;
    // Held by their base type, so a reader has to cast each one to the class it expects.
    std::vector<Ref<Object>> _assetObjects;
    std::vector<StringVariable> _stringVars;
    std::vector<FloatVariable> _floatVars;
    std::vector<IntVariable> _intVars;
    std::vector<Ref<Engine::Sprite>> _persistSprites;
};

}  // namespace Korvane::ResourceDomain::Data
