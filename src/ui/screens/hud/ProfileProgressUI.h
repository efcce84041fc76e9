#pragma once

#include "engine/canvas/Image.h"
#include "frame/contracts/IAudioEffect.h"
#include "gameplay/progression/ISwarmService.h"
#include "services/vibration/IVibrationService.h"
#include "ui/screens/hud/ProgressLevelUpAnimation.h"

namespace UI::Screen::HUD {

/// The portrait, the rank, the level and the experience bar; a full bar opens the level-up panel.
/// The bar shows the experience that has landed, so it trails the progress service by what is still in the air.
class ProfileProgressUI final : public Component {
public:
    static void Describe(TypeBuilder<ProfileProgressUI>& type);

    void Initialize(IServiceProvider& services);

private:
    void Load();
    /// Makes the bar that of the service's level, keeping the experience that has landed.
    void MoveToCurrentLevel();
    /// The total experience at which the service's level began.
    int CurrentLevelStart() const;
    float Fill() const;
    void UpdateData();
    void UpdateSwarmRank();
    void UpdatePlayerProgress(EResource resource, int count);
    void AnimateProgress(int added);
    void OnComplete();
    void OpenLevelUpPanel();
    void OnLevelUpConfirmed();
    /// A level that came without its experience landing here, as one given back after a lost save, is shown as it
    /// stands, with no panel and no reward.
    void OnLevelUp(int level);

    Ref<Engine::Image> _progressImage;
    Ref<Engine::Label> _swarmLevel;
    Ref<Engine::Label> _progressLevel;
    Ref<ProgressLevelUpAnimation> _progressLevelUpAnimation;
    Ref<Engine::Label> _xpText;
    Ref<Engine::Image> _profileImage;
    Ref<Engine::Animation> _levelAnimation;

    int _level = 0;       ///< The one that the bar stands for.
    int _levelStart = 0;  ///< The total experience at the bar's empty end.
    float _currentProgress = 0;
    float _totalNeededProgress = 0;
    bool _isAnnouncingLevel = false;  ///< While this bar's own level-up is broadcast.

    Services::Abstraction::IProgressService* _progressService = nullptr;
    IEvent* _event = nullptr;
    Services::Abstraction::Swarm::ISwarmService* _swarmService = nullptr;
    Services::Abstraction::Vibrate::IVibrationService* _vibrationService = nullptr;
    Services::Abstraction::Audio::IAudioEffect* _audioEffect = nullptr;
};

}  // namespace UI::Screen::HUD
