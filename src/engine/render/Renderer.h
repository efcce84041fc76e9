#pragma once

#include <memory>

#include "engine/core/ActiveList.h"
#include "engine/core/Application.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/scene/Transform.h"

namespace Engine {

struct DrawList;
struct Look;

/// A component that shows something in the world while it is enabled. Its object's components are told when it comes
/// into the main camera's view and when it leaves it, whether or not anything is drawn.
class Renderer : public Component {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    /// As of the end of the last frame.
    bool IsVisible() const { return _isVisible; }
    /// Around all that it may show.
    const Bounds& WorldBounds() const;

    /// The material that it was given, which other renderers may use too.
    Material& SharedMaterial() const { return _sharedMaterial ? *_sharedMaterial : Material::Default(); }
    /// Also drops its own material.
    void SetSharedMaterial(Ref<Material> material);
    /// Its own material: a copy of the shared one that is made by the first call, and drawn with from then on.
    Material& GetMaterial();
    /// Values that hold over the material's. They are copied.
    void SetPropertyBlock(const PropertyBlock& block) { _block = block; }
    const PropertyBlock& GetPropertyBlock() const { return _block; }

    /// Among lines, sprites and particles, a higher one is drawn over a lower one.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Adds what it shows to a frame.
    virtual void Submit(DrawList& list) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual Bounds CalculateWorldBounds() const = 0;
    /// The bounds are kept until the object moves, or this is called.
    void InvalidateBounds() { _boundsVersion.reset(); }
    Look GetLook() const;

private:
    friend class Renderers;

    void SetVisible(bool isVisible);

    Ref<Material> _sharedMaterial;
    std::unique_ptr<Material> _ownMaterial;
    PropertyBlock _block;
    int _sortingOrder = 0;
    mutable Bounds _bounds;
    mutable std::optional<std::uint32_t> _boundsVersion;
    std::size_t _slot = 0;
    bool _isVisible = false;
};

/// The renderers that are enabled, and which of them the main camera sees.
class Renderers final : public Subsystem {
public:
    static Renderers& Get() { return Application::System<Renderers>(); }

    Renderers();

    /// Has each one in the list's view submit itself.
    void Collect(DrawList& list) const;

private:
    friend class Renderer;

    void UpdateVisibility();

    ActiveList<Renderer> _enabled;
    std::vector<std::pair<Ref<Renderer>, bool>> _changes;
};

}  // namespace Engine
