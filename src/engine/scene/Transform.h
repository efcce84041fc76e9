#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Which placement an object keeps when it goes under another parent.
enum class Keep { World, Local };

/// Where a scene object is, and its place in the tree. Accessors without "Local" are in world space.
class Transform : public Component {
public:
    static void Describe(TypeBuilder<Transform>& type);

    Vec3 LocalPosition() const { return _localPosition; }
    virtual void SetLocalPosition(const Vec3& position);
    Quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quat& rotation);
    Vec3 LocalEulerAngles() const { return Math::EulerAngles(_localRotation); }
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Math::Euler(degrees)); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(const Vec3& scale);

    Vec3 Position() const { return _parent != nullptr ? Vec3(LocalToWorld()[3]) : _localPosition; }
    void SetPosition(const Vec3& position);
    Quat Rotation() const { return _parent != nullptr ? _parent->Rotation() * _localRotation : _localRotation; }
    void SetRotation(const Quat& rotation);
    /// Exact unless a turned child sits under a parent that is scaled unevenly.
    Vec3 WorldScale() const { return _parent != nullptr ? _parent->WorldScale() * _localScale : _localScale; }

    Vec3 Forward() const { return Rotation() * Math::FORWARD; }
    Vec3 Right() const { return Rotation() * Math::RIGHT; }
    Vec3 Up() const { return Rotation() * Math::UP; }
    void LookAt(const Vec3& point) { SetRotation(Math::LookRotation(point - Position())); }

    const Mat4& LocalToWorld() const {
        Refresh();
        return _localToWorld;
    }
    Vec3 TransformPoint(const Vec3& localPoint) const { return LocalToWorld() * Vec4(localPoint, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(const Vec3& worldPoint) const;

    /// Changes whenever the world placement may have: what is derived from it can be kept while this stays the same.
    std::uint32_t Version() const {
        Refresh();
        return _version;
    }
    /// While this stays the same, so does every `Version` that has been read.
    static std::uint64_t ChangeCount();

    Ref<Transform> Parent() const { return _parent; }
    /// It becomes the last child; with no parent, the last root of its scene.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::World);
    /// Also true for `ancestor` itself.
    bool IsChildOf(const Transform& ancestor) const;

    /// Invalid once the children change.
    std::span<Transform* const> Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform& GetChild(int index) const { return *_children.at(index); }
    /// By the names of the children on the way down, "Body/Head"; null if there is none.
    Ref<Transform> Find(std::string_view path) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

protected:
    /// It has a new parent, or its parent's rect has changed.
    virtual void OnParentChanged() {}

private:
    friend class RectTransform;
    friend class SceneManager;

    std::vector<Transform*>& Siblings() const;
    /// Goes last under `parent`, or last among the roots of `scene` if there is none. It wakes nothing.
    void Attach(Transform* parent, Scene& scene);
    void Detach();
    /// Its own placement has changed. What lies below finds that out when it is next read, so that moving an object
    /// does not walk all below it.
    void Invalidate();
    /// Brings the world matrix up to date with this placement and with those above it.
    void Refresh() const {
        if (_parent != nullptr) {
            _parent->Refresh();
            _isStale |= _parent->_version != _parentVersion;
        }
        if (_isStale) RefreshMatrix();
    }
    void RefreshMatrix() const;

    // What a read of the matrix checks comes first, and then what working it out reads and writes.
    Transform* _parent = nullptr;
    mutable std::uint32_t _version = 0;
    mutable std::uint32_t _parentVersion = 0;  ///< The parent's, when the matrix was last worked out.
    mutable bool _isStale = true;              ///< Its own placement or parent has changed since.
    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1};
    mutable Mat4 _localToWorld;
    std::vector<Transform*> _children;
};

}  // namespace Engine
