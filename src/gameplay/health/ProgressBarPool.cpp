/*
 * Lends out bars and records by owner id which creature holds which health bar. Ordinary health
 * bars stay in a list and are reused once unassigned, while those for bosses, biting and body
 * parts are spawned and despawned through the view pool. Initialization has to run first, since it
 * finds the camera that the bars are given. The screen bounds of visible boss bars are cached, so
 * that floating labels can be moved clear of them cheaply.
 */
#include "gameplay/health/ProgressBarPool.h"

#include "engine/render/Camera.h"
#include "engine/scene/ViewPool.h"
#include "gameplay/health/Bars.h"
#include "gameplay/health/BitingProgressBarUI.h"
#include "gameplay/health/BodyPartProgressBarUI.h"
#include "gameplay/health/ProgressBarUIResource.h"

namespace Managements::Gameplay {

namespace ViewPool = Engine::ViewPool;

namespace {

// Bounds only the described `_poolSize`; GetNewBarFromPool goes beyond it when no bar is free.
constexpr int MOST_BARS = 1000;  ///< Made in advance.

}  // namespace

void ProgressBarPool::Describe(TypeBuilder<ProgressBarPool>& type) {
    type.Field("_progressBarTemplate", &ProgressBarPool::_progressBarTemplate)
        .Field("_bodyPartProgressBarTemplate", &ProgressBarPool::_bodyPartProgressBarTemplate)
        .Field("_bitingProgressBarUITemplate", &ProgressBarPool::_bitingProgressBarUITemplate)
        .Field("_progressBarUIResource", &ProgressBarPool::_progressBarUIResource)
        .Field("_poolSize", &ProgressBarPool::_poolSize, 0, MOST_BARS)
        .Field("_pool", &ProgressBarPool::_pool)
        .Method("Initialization", &ProgressBarPool::Initialization);
}

void ProgressBarPool::Initialization(IServiceProvider* /*serviceProvider*/) {
    _camera = Engine::Camera::Main();
    _assignedBars.clear();
}

ProgressBarUI& ProgressBarPool::GetBar(IEntity& npc, const ProgressBarUI::BarOptions& options) {
    // The lookup inserts an empty entry for a new id, which the next line fills. A second call for
    // the same creature returns the bar it has and ignores `options`.
    Ref<ProgressBarUI>& bar = _assignedBars[npc.Id()];
    if (!bar) bar = GetNewBarFromPool(npc, options);
    return *bar;
}

// The bar is not despawned: it stays in `_pool`, where GetNewBarFromPool looks for it.
void ProgressBarPool::ReleaseBar(const IEntity& npc) { Unassign(npc); }

ProgressBarUIResource& ProgressBarPool::GetBarBoss(IEntity& npc, const ProgressBarUI::BarOptions& options) {
    // Checked before the spawn, so that a duplicate leaves no stray bar behind.
    if (_assignedBars.contains(npc.Id())) throw Engine::DuplicateKeyError(npc.Id() + " already has a bar");

    ProgressBarUIResource& bar = *ViewPool::Spawn(_progressBarUIResource, GetTransform());
    bar.Setup(npc, _camera, options);
    _assignedBars.emplace(npc.Id(), bar);
    return bar;
}

void ProgressBarPool::ReleaseBossBar(const IEntity& npc) {
    if (const Ref<ProgressBarUI> bar = Unassign(npc)) ViewPool::Despawn(*bar);
}

BitingProgressBarUI& ProgressBarPool::GetBitingProgressBarUI() {
    BitingProgressBarUI& bar = *ViewPool::Spawn(_bitingProgressBarUITemplate, GetTransform());
    bar.Setup(_camera);
    return bar;
}

void ProgressBarPool::ReleaseBodyPartProgressBar(BitingProgressBarUI& bitingProgressBarUI) {
    bitingProgressBarUI.Reset();
    ViewPool::Despawn(bitingProgressBarUI);
}

BodyPartProgressBarUI& ProgressBarPool::GetBodyPartProgressBar() {
    BodyPartProgressBarUI& bar = *ViewPool::Spawn(_bodyPartProgressBarTemplate, GetTransform());
    bar.Setup(_camera);
    return bar;
}

void ProgressBarPool::ReleaseBodyPartProgressBar(BodyPartProgressBarUI& bodyPartProgressBarUI) {
    bodyPartProgressBarUI.Release();
    ViewPool::Despawn(bodyPartProgressBarUI);
}

ProgressBarUI& ProgressBarPool::GetNewBarFromPool(IEntity& npc, const ProgressBarUI::BarOptions& options) {
    // With three bars that are all assigned, the search finds none, and a fourth is made and joins
    // the list for later reuse.
    const auto free = std::ranges::find_if(_pool, [](const Ref<ProgressBarUI>& bar) { return !bar->Assigned(); });
    ProgressBarUI& bar =
        free != _pool.end() ? **free : *_pool.emplace_back(Engine::Instantiate(_progressBarTemplate, GetTransform()));
    bar.Setup(npc, _camera, options);
    bar.GetTransform().SetAsLastSibling();
    return bar;
}

Ref<ProgressBarUI> ProgressBarPool::Unassign(const IEntity& npc) {
    // Taking the entry out frees the id, while the extracted node keeps the bar reachable for the
    // release below.
    const auto entry = _assignedBars.extract(npc.Id());
    if (!entry) {
        Log::Error("Bar for {} not found in pool.", npc.Id());
        return nullptr;
    }
    entry.mapped()->Release();
    return entry.mapped();
}

void ProgressBarPool::KeepClearOfLabelledBars(Transform& label) const {
    if (!_camera) return;
    RefreshLabelledBars();
    // The slides add up: each bar is tested against the label where the previous one left it.
    for (const LabelledBar& bar : _labelledBars) Bars::KeepClearOf(label, bar.bounds, *_camera);
}

// Measures the bars again only when the frame, the camera's matrix or the place of a visible boss
// bar has changed, so labels that ask in the same frame can share one result.
void ProgressBarPool::RefreshLabelledBars() const {
    const auto isLabelled = [](const ProgressBarUI& bar) {
        return bar.Visible() && dynamic_cast<const ProgressBarUIResource*>(&bar) != nullptr;
    };
    const Engine::Mat4 view = _camera->WorldToClip();
    bool isCurrent = _labelledBarsFrame == Engine::Time::Frame() && _labelledBarsView == view;
    std::size_t shown = 0;
    // Visits the bars in the order in which the cache was filled, so that `shown` is the index of
    // the matching entry, and stops at the first difference.
    for (auto bar = _assignedBars.begin(); isCurrent && bar != _assignedBars.end(); ++bar) {
        if (!isLabelled(*bar->second)) continue;
        isCurrent =
            shown < _labelledBars.size() && _labelledBars[shown].place == bar->second->GetTransform().LocalToWorld();
        ++shown;
    }
    // The count catches a bar that has gone: if the last of two cached bars is now hidden, the
    // loop finds no difference, but 1 is not 2.
    if (isCurrent && shown == _labelledBars.size()) return;

    _labelledBars.clear();
    for (const auto& [id, bar] : _assignedBars) {
        if (!isLabelled(*bar)) continue;
        const Transform& place = bar->GetTransform();
        _labelledBars.push_back({place.LocalToWorld(), Bars::ScreenBoundsOf(place, *_camera)});
    }
    _labelledBarsFrame = Engine::Time::Frame();
    _labelledBarsView = view;
}

}  // namespace Managements::Gameplay
