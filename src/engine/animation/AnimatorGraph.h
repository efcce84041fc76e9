#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/assets/Asset.h"

namespace Engine {

/// The name of an animator parameter or state as a number: `constexpr AnimatorId MOVE_SPEED("MoveSpeed")`.
/// It refers to the text, which must outlive it.
struct AnimatorId {
    constexpr AnimatorId(std::string_view text) : name(text) {
        for (const char letter : text) hash = (hash ^ static_cast<unsigned char>(letter)) * 1099511628211U;
    }
    constexpr AnimatorId(const char* text) : AnimatorId(std::string_view(text)) {}

    std::string_view name;
    std::uint64_t hash = 14695981039346656037U;
};

/// The states of an `Animator` and the ways between them, over the clip names of any model; see docs/rendering.md.
class AnimatorGraph final : public Asset {
public:
    enum class Kind { Float, Bool, Trigger };

    struct Parameter {
        std::uint64_t hash;
        Kind kind;
        float initial;
    };

    struct State {
        static void Describe(TypeBuilder<State>& type);

        std::string name;
        std::vector<std::string> clips;  ///< If empty, the clip with the state's name.
        std::string blendBy;             ///< A float from 0 to 1 that fades through the clips.
        std::string chooseBy;            ///< A float from 0 to 1 that picks one of them as the state begins.
        std::string speedBy;             ///< A float that multiplies `speed`.
        float speed = 1;
        bool loop = true;      ///< Otherwise it holds its last pose.
        bool stagger = false;  ///< Each animator begins at another point of the loop, so that a crowd is not in step.

        // The parameters above by index, or -1.
        int blendParameter = -1;
        int chooseParameter = -1;
        int speedParameter = -1;
    };

    struct Condition {
        enum class Test { Above, Below };

        int parameter;
        Test test;
        float threshold;
    };

    struct Transition {
        static void Describe(TypeBuilder<Transition>& type);

        std::vector<std::string> from;  ///< If empty, any state; from `to` itself only by a trigger.
        std::string to;
        std::vector<std::string>
            when;            ///< All must hold: "Die", "Bite", "!Bite", "MoveSpeed > 0.1", "MoveSpeed < 0.1".
        float exitTime = 0;  ///< How many times the state must have played through.
        float fade = 0.1f;   ///< Seconds.

        int target = 0;
        std::vector<Condition> conditions;
    };

    static void Describe(TypeBuilder<AnimatorGraph>& type);
    void OnLoaded() override;

    const std::vector<Parameter>& Parameters() const { return _parameters; }
    /// An animator begins in the first.
    const std::vector<State>& States() const { return _states; }
    /// In the order in which they were written, which is their precedence.
    const std::vector<const Transition*>& TransitionsFrom(int state) const { return _transitionsByState[state]; }

    /// These throw `KeyNotFoundError` if there is none.
    int IndexOfParameter(AnimatorId id, Kind kind) const;
    int IndexOfState(std::string_view name) const;

private:
    void Link(State& state) const;
    void Link(Transition& transition);
    Condition ParseCondition(const std::string& text) const;

    std::map<std::string, float> _floats;
    std::map<std::string, bool> _bools;
    std::vector<std::string> _triggers;
    std::vector<State> _states;
    std::vector<Transition> _transitions;
    std::vector<Parameter> _parameters;
    std::vector<std::vector<const Transition*>> _transitionsByState;
};

}  // namespace Engine
