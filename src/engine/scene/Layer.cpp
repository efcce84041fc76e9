#include "engine/scene/Layer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Application.h"

namespace Engine {

namespace {

struct LayerNames final : Subsystem {
    std::vector<std::string> names{"Default"};
};

}  // namespace

Layer::Layer(std::string_view name) {
    std::vector<std::string>& names = Application::System<LayerNames>().names;
    _index = static_cast<int>(std::ranges::find(names, name) - names.begin());
    if (_index < std::ssize(names)) return;
    if (_index == 32) throw std::length_error("There can be no more than 32 layers");
    names.emplace_back(name);
}

}  // namespace Engine
