/*
 * Reads keyed tracks from JSON and works out their values at a given time. The codec splits each
 * member name into object, component and field, then reads the keys in order. It demands at least
 * one key and times that do not fall, and both ValueAt and OnLoaded build on that.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace Engine {

namespace {

/// Takes what stands before the last `separator` off the front of `text`.
std::string TakePrefix(std::string_view& text, char separator) {
    // "Arm/Hand:Light.color" gives "Arm/Hand" at the colon, then "Light" at the dot, and leaves
    // "color". Without the separator the text stays whole and the prefix is empty.
    const std::size_t end = text.rfind(separator);
    if (end == std::string_view::npos) return {};
    std::string prefix(text.substr(0, end));
    text.remove_prefix(end + 1);
    return prefix;
}

Vec4 ReadValue(const JsonReader& json, AnimationTrack& track) {
    // Returns before `channels` is set, so plain numbers mix with arrays: 1 followed by [1, 2, 3]
    // makes a track of three channels.
    if (json.IsNumber()) return Vec4(static_cast<float>(json.Number()));

    Vec4 value;
    int channels = 1;
    if (json.IsText()) {
        Color color;
        Codec<Color>::Read(json, color);
        value = color.ToVec4();
        channels = Codec<Color>::CHANNELS;
    } else if (json.IsArray()) {
        // Checked before Floats writes straight into the four components of `value`.
        if (json.Size() < 1 || json.Size() > 4) json.Expect("one to four numbers");
        json.Floats({&value.x, json.Size()});
        channels = static_cast<int>(json.Size());
    } else {
        value.x = json.Bool() ? 1 : 0;
        track.isFlag = true;
    }
    if (track.channels != 0 && track.channels != channels) json.Expect("a value of the same kind as those before it");
    track.channels = channels;
    return value;
}

void ReadKey(const JsonReader& json, AnimationTrack& track) {
    if (json.Size() != 2 && json.Size() != 3) json.Expect("[time, value] or [time, value, ease]");
    AnimationTrack::Keyframe key{static_cast<float>(json[0].Number()), ReadValue(json[1], track)};
    if (json.Size() == 3) Codec<Ease>::Read(json[2], key.ease);
    // Equal times pass and make a jump: of two keys at 1, ValueAt(1) gives the second.
    if (key.time < (track.keys.empty() ? 0 : track.keys.back().time)) json[0].Expect("times that rise from 0");
    track.keys.push_back(key);
}

}  // namespace

Vec4 AnimationTrack::ValueAt(float time) const {
    // The first key later than `time`. With keys at 0 and 2, a time of 0.5 finds the key at 2 and
    // a progress of 0.25. The divisor cannot be 0, as the previous key is at or before `time` and
    // the next one after it.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return next->value;
    const Keyframe& previous = *(next - 1);
    if (next == keys.end() || isFlag) return previous.value;
    const float progress = (time - previous.time) / (next->time - previous.time);
    return Math::Lerp(previous.value, next->value, Evaluate(next->ease, progress));
}

void Codec<std::vector<AnimationTrack>>::Read(const JsonReader& json, std::vector<AnimationTrack>& tracks) {
    tracks.clear();
    json.ForEachMember([&tracks](std::string_view target, const JsonReader& keys) {
        AnimationTrack& track = tracks.emplace_back();
        track.place = keys.Place();
        track.object = TakePrefix(target, ':');
        track.component = TakePrefix(target, '.');
        track.field = target;
        if (keys.Size() == 0) keys.Expect("at least one key");
        for (std::size_t i = 0; i < keys.Size(); ++i) ReadKey(keys[i], track);
    });
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    type.Field("loop", &AnimationClip::_isLooping)
        .Field("length", &AnimationClip::_length)
        .Field("tracks", &AnimationClip::_tracks);
}

void AnimationClip::OnLoaded() {
    if (_length < 0) throw std::invalid_argument("the length cannot be negative");
    // The last key of a track is its latest. An authored length of 1 with a last key at 2.5
    // becomes 2.5.
    for (const AnimationTrack& track : _tracks) _length = std::max(_length, track.keys.back().time);
}

}  // namespace Engine
