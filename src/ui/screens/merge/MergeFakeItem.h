#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "frame/Prelude.h"

namespace UI::Screen::Merge {

/// A stand-in for an ant while two of them join: it only shows the ant's picture and level.
class MergeFakeItem final : public Component {
public:
    static void Describe(TypeBuilder<MergeFakeItem>& type);

    void SetData(Ref<Engine::Sprite> sprite, std::string_view label);

private:
    Ref<Engine::Image> _image;
    Ref<Engine::Label> _label;
};

}  // namespace UI::Screen::Merge
