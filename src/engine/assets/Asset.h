#pragma once

#include <string>

#include "engine/core/TypeBuilder.h"

namespace Engine {

/// Authored data that is loaded once and shared: a table, a model, a picture, a sound. `Resources` owns it.
class Asset : public Object {
public:
    /// Its "name" in content, or else the name of its file without folder and extension.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Called once its fields are read from JSON. A `std::logic_error` refuses them, as an error in that file.
    virtual void OnLoaded() {}

protected:
    /// An asset is always of some class: content that names none is read as the class that its field holds, and this
    /// one is none.
    Asset() = default;

private:
    std::string _name;
};

}  // namespace Engine
