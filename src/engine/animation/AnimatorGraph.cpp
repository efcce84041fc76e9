/*
 * Turns a graph written with names into tables of indices that an animator can follow without
 * comparing text. OnLoaded collects the parameters first, because linking states and transitions
 * looks them up. Each transition is then parsed into conditions and listed under every state that
 * it can leave. Those lists point into `_transitions`, which must not change afterwards.
 */
#include "engine/animation/AnimatorGraph.h"

#include <fmt/format.h>

#include <sstream>

namespace Engine {

// The parameter indices are not among the fields; Link derives them from the names.
void AnimatorGraph::State::Describe(TypeBuilder<State>& type) {
    type.Field("name", &State::name)
        .Field("clips", &State::clips)
        .Field("blendBy", &State::blendBy)
        .Field("chooseBy", &State::chooseBy)
        .Field("speedBy", &State::speedBy)
        .Field("speed", &State::speed)
        .Field("loop", &State::loop)
        .Field("stagger", &State::stagger);
}

void AnimatorGraph::Transition::Describe(TypeBuilder<Transition>& type) {
    type.Field("from", &Transition::from)
        .Field("to", &Transition::to)
        .Field("when", &Transition::when)
        .Field("exitTime", &Transition::exitTime)
        .Field("fade", &Transition::fade);
}

void AnimatorGraph::Describe(TypeBuilder<AnimatorGraph>& type) {
    type.Field("floats", &AnimatorGraph::_floats)
        .Field("bools", &AnimatorGraph::_bools)
        .Field("triggers", &AnimatorGraph::_triggers)
        .Field("states", &AnimatorGraph::_states)
        .Field("transitions", &AnimatorGraph::_transitions);
}

void AnimatorGraph::OnLoaded() {
    if (_states.empty()) throw std::invalid_argument("a graph needs a state");
    // Only the hash is stored, since an AnimatorId merely refers to its text. Bools become 1 or 0,
    // and triggers begin unset.
    for (const auto& [name, value] : _floats) _parameters.push_back({AnimatorId(name).hash, Kind::Float, value});
    for (const auto& [name, value] : _bools)
        _parameters.push_back({AnimatorId(name).hash, Kind::Bool, value ? 1.0f : 0});
    for (const std::string& name : _triggers) _parameters.push_back({AnimatorId(name).hash, Kind::Trigger, 0});

    // Needs one list for each state before transitions are linked, as they add themselves by state
    // index.
    _transitionsByState.resize(_states.size());
    for (State& state : _states) Link(state);
    for (Transition& transition : _transitions) Link(transition);
}

int AnimatorGraph::IndexOfParameter(AnimatorId id, Kind kind) const {
    for (int i = 0; const Parameter& parameter : _parameters) {
        // The kind must match too, so a float and a bool of the same name are two parameters.
        if (parameter.hash == id.hash && parameter.kind == kind) return i;
        ++i;
    }
    throw KeyNotFoundError(fmt::format("the graph {} has no {} \"{}\"", Name(), EnumName(kind), id.name));
}

int AnimatorGraph::IndexOfState(std::string_view name) const {
    // Of two states with the same name, the first is found.
    const auto found = std::ranges::find(_states, name, &State::name);
    if (found == _states.end()) throw KeyNotFoundError(fmt::format("the graph {} has no state \"{}\"", Name(), name));
    return static_cast<int>(found - _states.begin());
}

void AnimatorGraph::Link(State& state) const {
    const auto index = [this](std::string_view name) {
        return name.empty() ? -1 : IndexOfParameter(name, Kind::Float);
    };
    // Leaves no state without a clip name, which the animator relies on when it picks the last
    // clip by `size() - 1`.
    if (state.clips.empty()) state.clips = {state.name};
    state.blendParameter = index(state.blendBy);
    state.chooseParameter = index(state.chooseBy);
    state.speedParameter = index(state.speedBy);
}

void AnimatorGraph::Link(Transition& transition) {
    transition.target = IndexOfState(transition.to);
    bool isTriggered = false;
    for (const std::string& text : transition.when) {
        transition.conditions.push_back(ParseCondition(text));
        isTriggered |= _parameters[transition.conditions.back().parameter].kind == Kind::Trigger;
    }

    for (const std::string& name : transition.from) _transitionsByState[IndexOfState(name)].push_back(&transition);
    // Runs only if `from` is empty. With three states and target 1, the transition is listed under
    // 0 and 2, and under 1 only if a trigger is among its conditions. Any other condition could
    // hold for many frames and would restart the state in each; a trigger is used up.
    for (int state = 0; transition.from.empty() && state < std::ssize(_states); ++state) {
        if (state != transition.target || isTriggered) _transitionsByState[state].push_back(&transition);
    }
}

AnimatorGraph::Condition AnimatorGraph::ParseCondition(const std::string& text) const {
    using Test = Condition::Test;
    // Bools and triggers are 0 or 1, so a threshold of 0.5 tells them apart: "!Bite" holds at 0,
    // "Bite" at 1.
    if (text.starts_with('!'))
        return {IndexOfParameter(std::string_view(text).substr(1), Kind::Bool), Test::Below, 0.5f};
    if (text.find(' ') == std::string::npos) {
        // A name that is both a bool and a trigger counts as the bool. "Speed>0.1" without spaces
        // also ends up here and is looked up as a trigger of that name.
        const Kind kind = _bools.contains(text) ? Kind::Bool : Kind::Trigger;
        return {IndexOfParameter(std::string_view(text), kind), Test::Above, 0.5f};
    }

    std::istringstream words(text);
    std::string name;
    std::string comparison;
    float threshold = 0;
    // The number must end the text: "Speed > 0.1" reaches the end, while "Speed > 0.1x" or a
    // trailing space is refused.
    if (!(words >> name >> comparison >> threshold) || !words.eof() || (comparison != ">" && comparison != "<")) {
        throw std::invalid_argument(fmt::format(R"(expected a condition such as "Speed > 0.1", found "{}")", text));
    }
    // Both comparisons are strict, so a value equal to the threshold meets neither.
    return {IndexOfParameter(std::string_view(name), Kind::Float), comparison == ">" ? Test::Above : Test::Below,
            threshold};
}

}  // namespace Engine
