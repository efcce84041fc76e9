#pragma once

#include <vector>

#include "engine/animation/Animation.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/PointerHandlers.h"
#include "gameplay/progression/IProgressService.h"
#include "gameplay/progression/ISwarmService.h"
#include "gameplay/world/ILocationService.h"
#include "services/analytics/IAnalytic.h"
#include "ui/screenstack/BaseScreenItem.h"

namespace UI::Screen {

/// Celebrates a new swarm rank: the new portrait, the leader's health gain and the followers one by one, then the
/// rank's lines and the confirm button. A tap anywhere skips to the end. Confirming pays the rank's experience, once;
/// a rank that was left unconfirmed is paid as the game starts again.
class RankUpScreen final : public Korvane::UIDomain::Core::BaseScreenItem, public Engine::IPointerClickHandler {
public:
    static constexpr std::string_view SCREEN_NAME = "RankUpScreen";

    static void Describe(TypeBuilder<RankUpScreen>& type);

    std::string_view ScreenName() const override { return SCREEN_NAME; }
    void OnInitialized() override;
    void OnShow(Action<> onClose, bool showAnimation) override;
    /// The skip.
    void OnPointerClick(const Engine::PointerEventData& event) override;

    /// Pays the experience of a rank that was reached and never confirmed, as after a quit on this screen or before it
    /// opened. Called as the HUD starts, once it credits what flies to it.
    static void PayOwedReward(IServiceProvider& services);

private:
    using SwarmData = Services::Data::AntStat::SwarmData;

    /// The reveal, in scaled seconds.
    Routine SetData();
    void SetDataImmediately();
    /// What both the reveal and the skip begin with: the labels, and nothing else shown.
    void SetLabels();
    void CloseScreen();
    void AddXp();

    Ref<SwarmData> NewRank() const;
    Ref<SwarmData> PreviousRank() const;
    /// The follower pictures to show: no more than there are.
    int ShownFollowerCount() const;

    std::vector<Ref<Engine::Animation>> _animations;  ///< Put at their last frame by a skip.
    Ref<Engine::Image> _ant1;                         ///< Turns from the previous rank's portrait to the new one.
    Ref<Engine::Image> _ant2;                         ///< Keeps the previous rank's portrait.
    Ref<Engine::Button> _confirmButton;
    std::vector<Ref<SceneObject>> _followers;
    std::vector<Ref<Engine::Animation>> _followersAnimation;  ///< One for each follower picture.
    std::vector<Ref<SceneObject>> _descriptions;
    Ref<Engine::Label> _currentRank;
    Ref<Engine::Label> _currentHealth;
    Ref<Engine::Label> _previousSwarmCount;
    Ref<Engine::Label> _currentSwarmCount;

    Services::Abstraction::Swarm::ISwarmService* _swarmService = nullptr;
    ITaskRunner* _taskRunner = nullptr;
    IEvent* _event = nullptr;
    Services::Abstraction::ILocationService* _locationService = nullptr;
    Korvane::AnalyticDomain::Abstraction::IAnalytic* _analytic = nullptr;
    Services::Abstraction::IProgressService* _progressService = nullptr;

    RoutineHandle _lastRoutine;
    bool _isSkipped = false;
    bool _isClosing = false;  ///< Set by the confirm; taps during the closing clip change nothing.
};

}  // namespace UI::Screen
