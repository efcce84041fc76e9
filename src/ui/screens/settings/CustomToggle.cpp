/*
 * Flips a bool at each click of its button and passes the new value to a single listener. That
 * bool also picks the clip to play and which of the two images is active. A click plays the clip,
 * while SetState jumps to its last pose.
 */
#include "ui/screens/settings/CustomToggle.h"

namespace UI::Tools {

void CustomToggle::Describe(TypeBuilder<CustomToggle>& type) {
    type.Field("_animation", &CustomToggle::_animation)
        .Field("_button", &CustomToggle::_button)
        .Field("_enableImage", &CustomToggle::_enableImage)
        .Field("_disableImage", &CustomToggle::_disableImage);
}

void CustomToggle::AddListener(Action<bool> onValueChange) {
    // Listening twice would flip it there and back.
    _button->OnClick.Remove({this, &CustomToggle::OnClick});
    _button->OnClick.Add({this, &CustomToggle::OnClick});
    _onValueChange = std::move(onValueChange);
}

void CustomToggle::SetState(bool value) {
    _value = value;
    // ClipName reads _value, so the new value has to be stored first.
    const Ref<Engine::AnimationClip> clip = _animation->GetClip(ClipName());
    _animation->Stop();
    _animation->Sample(*clip, clip->Length());
    SetToggleColor();
}

void CustomToggle::OnClick() {
    _value = !_value;
    _animation->Play(ClipName());
    _onValueChange(_value);
    SetToggleColor();
}

void CustomToggle::SetToggleColor() {
    // The images work only as a pair: with either one missing, neither is switched.
    if (!_enableImage || !_disableImage) return;
    _enableImage->GetSceneObject().SetActive(_value);
    _disableImage->GetSceneObject().SetActive(!_value);
}

}  // namespace UI::Tools
