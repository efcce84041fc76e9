#pragma once

#include "engine/Prelude.h"
#include "engine/animation/Animation.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"

namespace UI::Tools {

/// An on-off switch, moved by two clips.
class CustomToggle final : public Component {
public:
    static constexpr std::string_view ENABLE_TOGGLE_ANIMATION = "EnableToggleAnimation";
    static constexpr std::string_view DISABLE_TOGGLE_ANIMATION = "DisableToggleAnimation";

    static void Describe(TypeBuilder<CustomToggle>& type);

    bool Value() const { return _value; }
    /// Replaces the one that it had.
    void AddListener(Action<bool> onValueChange);
    /// Without animation, and without telling the listener.
    void SetState(bool value);

private:
    std::string_view ClipName() const { return _value ? ENABLE_TOGGLE_ANIMATION : DISABLE_TOGGLE_ANIMATION; }
    void OnClick();
    void SetToggleColor();

    Ref<Engine::Animation> _animation;
    Ref<Engine::Button> _button;
    Ref<Engine::Image> _enableImage;
    Ref<Engine::Image> _disableImage;

    Action<bool> _onValueChange;
    bool _value = false;
};

}  // namespace UI::Tools
