#pragma once

#include <map>
#include <string>
#include <vector>

#include "frame/Prelude.h"
#include "gameplay/health/Bars.h"
#include "gameplay/health/ProgressBarUI.h"

namespace Managements::Gameplay {

class BitingProgressBarUI;
class BodyPartProgressBarUI;
class ProgressBarUIResource;

/// Hands out the bars that float in the world, as children of its own canvas. The one handed out last is drawn on top.
class ProgressBarPool final : public Component {
public:
    using IEntity = Services::Abstraction::IEntity;

    static void Describe(TypeBuilder<ProgressBarPool>& type);

    void Initialization(IServiceProvider* serviceProvider);

    /// The bar that `npc` already has, or else a free one.
    ProgressBarUI& GetBar(IEntity& npc, const ProgressBarUI::BarOptions& options);
    void ReleaseBar(const IEntity& npc);

    /// Throws if `npc` already has a bar.
    ProgressBarUIResource& GetBarBoss(IEntity& npc, const ProgressBarUI::BarOptions& options);
    void ReleaseBossBar(const IEntity& npc);

    BitingProgressBarUI& GetBitingProgressBarUI();
    void ReleaseBodyPartProgressBar(BitingProgressBarUI& bitingProgressBarUI);

    BodyPartProgressBarUI& GetBodyPartProgressBar();
    void ReleaseBodyPartProgressBar(BodyPartProgressBarUI& bodyPartProgressBarUI);

    /// Slides a label of the world up or down the view, so that on the screen it covers no shown bar that carries
    /// labels of its own: a boss's level and rewards stay readable under the numbers of a fight.
    void KeepClearOfLabelledBars(Transform& label) const;

private:
    /// Where a shown bar with labels was, and what it covered on the screen.
    struct LabelledBar {
        Engine::Mat4 place;
        Bars::ScreenBounds bounds;
    };

    /// Every number of a fight asks in every frame: the bars' bounds are reckoned again only in a new frame, or once
    /// the view, a bar or the bars that are shown have changed.
    void RefreshLabelledBars() const;

    ProgressBarUI& GetNewBarFromPool(IEntity& npc, const ProgressBarUI::BarOptions& options);
    /// Releases the entity's bar and returns it; null, after an error line, if it has none.
    Ref<ProgressBarUI> Unassign(const IEntity& npc);

    Ref<ProgressBarUI> _progressBarTemplate;
    Ref<BodyPartProgressBarUI> _bodyPartProgressBarTemplate;
    Ref<BitingProgressBarUI> _bitingProgressBarUITemplate;
    Ref<ProgressBarUIResource> _progressBarUIResource;
    int _poolSize = 50;
    std::vector<Ref<ProgressBarUI>> _pool;  ///< The normal bars; the other kinds come from the view pool.

    Ref<Engine::Camera> _camera;
    std::map<std::string, Ref<ProgressBarUI>> _assignedBars;
    mutable std::vector<LabelledBar> _labelledBars;
    mutable std::int64_t _labelledBarsFrame = -1;
    mutable Engine::Mat4 _labelledBarsView{0};
};

}  // namespace Managements::Gameplay
