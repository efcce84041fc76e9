#pragma once

#include <string>
#include <vector>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "frame/Prelude.h"
#include "resources/pools/IInitializable.h"

namespace UI::Screen {

/// Covers the start of the game for a minimum time and until the first level has started, then destroys itself.
class SplashScreen final : public Component, public Korvane::PoolDomain::Abstraction::IInitializable {
public:
    static void Describe(TypeBuilder<SplashScreen>& type);

    void Initialize(IServiceProvider& services) override;

private:
    Routine SetupProject();
    void OnLevelStarted(const std::string& /*levelName*/) { _isGameStarted = true; }
    void UpdateText();
    void ActivateRandomHint();

    Ref<Engine::Label> _percentText;
    Ref<Engine::Image> _progressBarUI;  ///< An authored clip fills it.
    float _minimumLoadingDurataion = 4.5f;
    std::vector<std::string> _hints;
    Ref<Engine::Label> _hintText;
    IEvent* _event = nullptr;
    IUpdateTask* _updateTask = nullptr;
    bool _isGameStarted = false;
};

}  // namespace UI::Screen
