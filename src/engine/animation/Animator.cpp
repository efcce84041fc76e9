/*
 * Moves each animator through its graph and blends the clips of its states into a pose. The work
 * is split: once a frame the Crowd calls Advance, which takes transitions and moves times and
 * fades, while Pose, handed to the renderer, samples the clips on demand. Both work on `_layers`,
 * oldest first, where the last one is the current state. The Crowd also holds what animators
 * share: the clip tables and two scratch poses, whose content counts only within one call of Pose.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Time.h"

namespace Engine {

/// The animators that are enabled.
struct Animator::Crowd final : Subsystem {
    static Crowd& Get() { return Application::System<Crowd>(); }

    Crowd() { Application::Current().Schedule(Phase::Animation, {this, &Crowd::Advance}); }

    void Advance() {
        for (Animator* animator : animators.Items()) animator->Advance(Time::DeltaTime());
    }

    struct Binding {
        Ref<const AnimatorGraph> graph;
        Ref<const Model> model;
        std::shared_ptr<const ClipTable> clips;
    };

    /// The clips of `graph`'s states in `model`, shared by all the animators that play one on the other.
    std::shared_ptr<const ClipTable> ClipsOf(const AnimatorGraph& graph, const Model& model) {
        // Pairs whose graph or model is gone are dropped first, so that the list does not fill up
        // with them.
        std::erase_if(bindings, [](const Binding& binding) { return !binding.graph || !binding.model; });
        for (const Binding& binding : bindings) {
            if (binding.graph == &graph && binding.model == &model) return binding.clips;
        }
        auto clips = std::make_shared<ClipTable>();
        for (const AnimatorGraph::State& state : graph.States()) {
            std::vector<const SkeletalClip*>& stateClips = clips->emplace_back();
            for (const std::string& name : state.clips) {
                // A missing clip keeps its place as null, so that the clips after it do not move
                // along the blend range. The error appears once for each table, not for each
                // animator.
                stateClips.push_back(model.FindClip(name));
                if (stateClips.back() != nullptr) continue;
                Log::Error("The graph {} needs a clip \"{}\", which the model {} lacks", graph.Name(), name,
                           model.Name());
            }
        }
        bindings.push_back({graph, model, clips});
        return clips;
    }

    /// Steps of the golden ratio spread any number of animators evenly over a loop.
    float NextStagger() { return stagger = glm::fract(stagger + 0.618034f); }

    ActiveList<Animator> animators;
    std::vector<Binding> bindings;
    // From 0 the steps give about 0.618, 0.236 and 0.854.
    float stagger = 0;
    std::vector<NodePose> fadingPose;
    std::vector<NodePose> sparePose;
};

// Goes through the setter, so that writing the field also resets values and layers.
void Animator::Describe(TypeBuilder<Animator>& type) { type.Field("graph", &Animator::Graph, &Animator::SetGraph); }

void Animator::SetGraph(Ref<AnimatorGraph> graph) {
    _graph = graph;
    // The clip table belongs to the old graph. Until Advance binds the model again, Pose leaves
    // the pose as it is.
    _boundModel = nullptr;
    Restart();
}

void Animator::Play(std::string_view state, float normalizedTime) {
    // Without a fade, Enter empties the layers first, so the new state is in layer 0. An unknown
    // name throws before anything has changed.
    Enter(_graph->IndexOfState(state), 0);
    _layers[0].time = normalizedTime;
}

void Animator::Pose(const Model& model, std::vector<NodePose>& pose) const {
    if (!_graph || _boundModel != &model) return;
    Crowd& crowd = Crowd::Get();
    // The oldest layer is the base and counts in full, whatever its weight. Each later one is
    // blended over the result so far, by its own weight.
    Sample(_layers[0], model, pose, crowd.sparePose);
    for (int i = 1; i < _layerCount; ++i) {
        Sample(_layers[i], model, crowd.fadingPose, crowd.sparePose);
        for (std::size_t n = 0; n < pose.size(); ++n) pose[n].BlendTowards(crowd.fadingPose[n], _layers[i].weight);
    }
}

void Animator::OnEnable() {
    Crowd::Get().animators.Add(*this, _slot);
    // 0 means that no offset was drawn yet; once drawn, it is kept when the animator is enabled
    // again.
    if (_stagger == 0) _stagger = Crowd::Get().NextStagger();
    _renderer = GetComponentInChildren<MeshRenderer>(Search::IncludeInactive);
    if (_renderer) _renderer->SetPoser({this, &Animator::Pose});
}

void Animator::OnDisable() {
    Crowd::Get().animators.Remove(_slot);
    // If only the component is disabled, layers and values stay, and so does the poser.
    if (!GetSceneObject().ActiveInHierarchy()) Restart();
}

void Animator::Restart() {
    const std::size_t count = _graph ? _graph->Parameters().size() : 0;
    // Up to 12 parameters lie inline; a 13th moves all of them to the heap. `_values` must be set
    // again after each `assign`, which can move the heap storage.
    _heapValues.assign(count > _inlineValues.size() ? count : 0, 0);
    _values = _heapValues.empty() ? _inlineValues.data() : _heapValues.data();
    if (!_graph) return;
    // The values come before Enter, which may read one of them as the first state's choice.
    for (std::size_t i = 0; i < count; ++i) _values[i] = _graph->Parameters()[i].initial;
    Enter(0, 0);
}

void Animator::BindClips(const Model& model) {
    _boundModel = model;
    _clips = Crowd::Get().ClipsOf(*_graph, model);
}

void Animator::Advance(float seconds) {
    if (!_graph) return;
    const Model* model = _renderer ? _renderer->GetModel() : nullptr;
    if (model != nullptr && model != _boundModel) BindClips(*model);
    // Comes before the times move, so exit times are tested against the previous frame's time, and
    // a state that is entered now already advances in this frame.
    TakeTransition();

    int firstShown = 0;
    for (int i = 0; i < _layerCount; ++i) {
        Layer& layer = _layers[i];
        const AnimatorGraph::State& state = _graph->States()[layer.state];
        const Mix mix = MixOf(layer);
        // Layer time counts in clip lengths, so a clip of 2 seconds moves by 0.5 a second. A
        // missing or empty clip counts as one second long, which keeps the graph moving.
        const auto rate = [](const SkeletalClip* clip) {
            return clip != nullptr && clip->length > 0 ? 1 / clip->length : 1;
        };
        const float speed = state.speed * (state.speedParameter < 0 ? 1 : _values[state.speedParameter]);
        // Halfway between clips of 1 and 2 seconds the rate is 0.75. Both clips share this one
        // time and so stay in step.
        layer.time += seconds * speed * Math::Lerp(rate(mix.first), rate(mix.second), mix.share);

        // A weight below 1 comes only with a fade time above 0, so this never divides by 0.
        if (layer.weight < 1) layer.weight += seconds / layer.fadeTime;
        if (layer.weight >= 1) firstShown = i;
    }
    if (firstShown == 0) return;
    // A layer that has fully faded in hides those before it. If layer 1 of three is full, layer 0
    // goes and two remain.
    std::shift_left(_layers.begin(), _layers.end(), firstShown);
    _layerCount -= firstShown;
}

void Animator::TakeTransition() {
    using Condition = AnimatorGraph::Condition;
    const auto holds = [this](const Condition& condition) {
        const float value = _values[condition.parameter];
        return condition.test == Condition::Test::Above ? value > condition.threshold : value < condition.threshold;
    };
    for (const AnimatorGraph::Transition* transition : _graph->TransitionsFrom(Current().state)) {
        // A negative speed makes the time run below 0, hence the absolute value.
        if (std::abs(Current().time) < transition->exitTime) continue;
        // Without conditions this holds at once, and the exit time alone decides.
        if (!std::all_of(transition->conditions.begin(), transition->conditions.end(), holds)) continue;
        for (const Condition& condition : transition->conditions) {
            // Triggers are used up only by the transition that is taken; one that fails on another
            // condition leaves them set.
            if (_graph->Parameters()[condition.parameter].kind == Kind::Trigger) _values[condition.parameter] = 0;
        }
        return Enter(transition->target, transition->fade);
    }
}

void Animator::Enter(int state, float fadeTime) {
    if (fadeTime <= 0) _layerCount = 0;
    // When all layers are in use the oldest gives way, and the next one becomes the base.
    if (_layerCount == std::ssize(_layers)) {
        std::shift_left(_layers.begin(), _layers.end(), 1);
        --_layerCount;
    }
    const int chooser = _graph->States()[state].chooseParameter;
    _layers[_layerCount++] = {state, 0, chooser < 0 ? 0 : _values[chooser], fadeTime > 0 ? 0.0f : 1.0f, fadeTime};
}

Animator::Mix Animator::MixOf(const Layer& layer) const {
    if (!_boundModel) return {};
    const std::vector<const SkeletalClip*>& clips = (*_clips)[layer.state];
    const int blender = _graph->States()[layer.state].blendParameter;
    const float value = blender < 0 ? layer.choice : _values[blender];
    // With three clips, a blend of 0.75 gives place 1.5: clips 1 and 2 in equal shares. A choice
    // of 0.5 also gives 1.5, but picks clip 1 alone. A choice of 1 gives 3, which the next line
    // limits to clip 2.
    const float place =
        (value > 0 ? std::min(value, 1.0f) : 0) * static_cast<float>(clips.size() - (blender < 0 ? 0 : 1));
    const std::size_t first = std::min(static_cast<std::size_t>(place), clips.size() - 1);
    if (blender < 0) return {clips[first], clips[first], 0};
    return {clips[first], clips[std::min(first + 1, clips.size() - 1)], place - static_cast<float>(first)};
}

void Animator::Sample(const Layer& layer, const Model& model, std::vector<NodePose>& pose,
                      std::vector<NodePose>& spare) const {
    const AnimatorGraph::State& state = _graph->States()[layer.state];
    // The fraction also wraps backwards, from -0.25 to 0.75. The stagger is added only here, so it
    // does not affect exit times.
    const float progress = state.loop ? glm::fract(layer.time + (state.stagger ? _stagger : 0)) : layer.time;
    const auto sample = [&](const SkeletalClip* clip, std::vector<NodePose>& into) {
        // Sets the size as well as the start, so poses of one model match node by node. A null
        // clip leaves the rest pose.
        into = model.GetSkeleton().restPose;
        if (clip != nullptr) clip->Sample(progress * clip->length, into);
    };

    const Mix mix = MixOf(layer);
    sample(mix.first, pose);
    if (mix.share == 0) return;
    sample(mix.second, spare);
    for (std::size_t n = 0; n < pose.size(); ++n) pose[n].BlendTowards(spare[n], mix.share);
}

}  // namespace Engine
