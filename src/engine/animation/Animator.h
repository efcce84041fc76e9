#pragma once

#include <array>
#include <memory>

#include "engine/animation/AnimatorGraph.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {

/// Plays the clips of the model on its object, or below it, as its graph says. Each frame only moves the graph on;
/// the pose is worked out when the model is drawn. Disabled, it holds its pose; deactivated, it starts afresh.
///
/// A parameter or state that the graph lacks throws `KeyNotFoundError`.
class Animator final : public Component {
public:
    static void Describe(TypeBuilder<Animator>& type);

    Animator() = default;
    Animator(const Animator&) = delete;  ///< Its values may lie within it.
    Animator& operator=(const Animator&) = delete;

    Ref<AnimatorGraph> Graph() const { return _graph; }
    /// Starts afresh.
    void SetGraph(Ref<AnimatorGraph> graph);

    float GetFloat(AnimatorId id) const { return Read(id, Kind::Float); }
    void SetFloat(AnimatorId id, float value) { Write(id, Kind::Float, value); }
    bool GetBool(AnimatorId id) const { return Read(id, Kind::Bool) != 0; }
    void SetBool(AnimatorId id, bool value) { Write(id, Kind::Bool, value ? 1 : 0); }
    /// A trigger stays set until a transition uses it.
    bool IsTriggerSet(AnimatorId id) const { return Read(id, Kind::Trigger) != 0; }
    void SetTrigger(AnimatorId id) { Write(id, Kind::Trigger, 1); }
    void ResetTrigger(AnimatorId id) { Write(id, Kind::Trigger, 0); }

    /// Cuts to that state, at that share of its length.
    void Play(std::string_view state, float normalizedTime = 0);
    /// The state that it is in, or is fading into.
    const std::string& CurrentState() const { return _graph->States()[Current().state].name; }
    /// How many times that state has played through.
    float NormalizedTime() const { return Current().time; }
    bool IsInTransition() const { return _layerCount > 1; }

    /// Changes the model's rest pose into the pose of the moment.
    void Pose(const Model& model, std::vector<NodePose>& pose) const;

private:
    using Kind = AnimatorGraph::Kind;
    /// By state, the clips that it plays; null for one that the model lacks.
    using ClipTable = std::vector<std::vector<const SkeletalClip*>>;
    struct Crowd;

    /// A state that is playing. Each fades in over all those before it.
    struct Layer {
        int state = 0;
        float time = 0;
        float choice = 0;  ///< Its `chooseBy` as it began.
        float weight = 1;
        float fadeTime = 0;
    };

    /// One or two neighbours among a state's clips, and the share of the second.
    struct Mix {
        const SkeletalClip* first;
        const SkeletalClip* second;
        float share;
    };

    void OnEnable() override;
    void OnDisable() override;

    float Read(AnimatorId id, Kind kind) const { return _values[_graph->IndexOfParameter(id, kind)]; }
    void Write(AnimatorId id, Kind kind, float value) { _values[_graph->IndexOfParameter(id, kind)] = value; }
    const Layer& Current() const { return _layers[_layerCount - 1]; }

    void Restart();
    void BindClips(const Model& model);
    void Advance(float seconds);
    void TakeTransition();
    void Enter(int state, float fadeTime);
    Mix MixOf(const Layer& layer) const;
    void Sample(const Layer& layer, const Model& model, std::vector<NodePose>& pose,
                std::vector<NodePose>& spare) const;

    Ref<AnimatorGraph> _graph;
    Ref<MeshRenderer> _renderer;
    Ref<const Model> _boundModel;
    std::shared_ptr<const ClipTable> _clips;  ///< Of the bound model.
    // By parameter: here for the usual few, which an animator reads every frame, or on the heap for more.
    std::array<float, 12> _inlineValues{};
    std::vector<float> _heapValues;
    float* _values = _inlineValues.data();
    std::array<Layer, 4> _layers;
    int _layerCount = 1;
    float _stagger = 0;
    std::size_t _slot = 0;
};

}  // namespace Engine
