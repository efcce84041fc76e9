#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/assets/Asset.h"

namespace Engine {

/// The course of one field over time. See docs/content.md for how it is written.
struct AnimationTrack {
    struct Keyframe {
        float time = 0;
        Vec4 value;
        Ease ease = Ease::Linear;  ///< Of the way from the key before to this one.
    };

    /// The first and the last key hold before and after their times.
    Vec4 ValueAt(float time) const;

    std::string place;      ///< Where it was written, for error texts.
    std::string object;     ///< Names on the way down from the animated object; empty for that object itself.
    std::string component;  ///< A class name; empty for the object and its transform.
    std::string field;
    std::vector<Keyframe> keys;
    int channels = 0;     ///< How many numbers a value has; 0 while each is one number that stands for all.
    bool isFlag = false;  ///< A flag changes at its keys, not between them.
};

template <>
struct Codec<std::vector<AnimationTrack>> : PlainCodec<std::vector<AnimationTrack>> {
    static void Read(const JsonReader& json, std::vector<AnimationTrack>& tracks);
};

/// Keyed fields of an object and of those below it, for an `Animation` to play.
class AnimationClip final : public Asset {
public:
    static void Describe(TypeBuilder<AnimationClip>& type);
    void OnLoaded() override;

    /// In seconds: up to its last key, or its authored "length" if that is longer.
    float Length() const { return _length; }
    bool IsLooping() const { return _isLooping; }
    std::span<const AnimationTrack> Tracks() const { return _tracks; }

private:
    std::vector<AnimationTrack> _tracks;
    float _length = 0;
    bool _isLooping = false;
};

}  // namespace Engine
