#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// One kind of particle. A pair of numbers is a range to draw from; in content, one number stands for both.
struct ParticleEmitter {
    enum class Facing {
        Camera,
        Motion,  ///< Faces the camera, with the picture's right side leading.
        Up,      ///< Lies level.
    };

    static void Describe(TypeBuilder<ParticleEmitter>& type);

    /// When the last particle is gone, in seconds from the start; infinite if they keep coming.
    float EndTime() const;
    /// How far from the object any of it can show.
    float Reach() const;

    Ref<Sprite> sprite;
    float delay = 0;
    int burst = 0;       ///< This many at once, after the delay.
    float rate = 0;      ///< And this many each second,
    float duration = 0;  ///< for this long, or with 0 for as long as the system is enabled.
    Vec2 lifetime{0.5f};

    Vec3 offset;
    float radius = 0;  ///< They start this far out along their direction.
    Vec3 direction{0, 1, 0};
    Vec2 spread{0, 180};  ///< Degrees away from `direction`: [0, 180] is all ways, 90 a flat ring.
    Vec2 speed;
    float drag = 0;     ///< The share of speed that is lost each second.
    float gravity = 0;  ///< Downwards, in units a second squared.

    Facing facing = Facing::Camera;
    Vec2 size{0.3f};
    std::vector<float> sizeOverLife;  ///< Factors, evenly spaced from birth to death.
    Vec2 rotation;                    ///< Degrees.
    Vec2 spin;                        ///< Degrees a second.
    std::vector<Color> colors;        ///< Each particle takes one.
    std::vector<float> alphaOverLife{1, 1, 0};
    float additive = 0;  ///< From 0, covering what is behind, to 1, only adding light.
};

/// Plays its emitters from the moment that it is enabled. Particles move along the world's axes, and follow the
/// object's position and scale. Each is a function of its number and the time, so nothing is simulated or kept between
/// draws.
class ParticleSystem final : public Renderer {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    /// Starts again from the beginning.
    void Play();
    /// Whether there are particles, or more to come.
    bool IsPlaying() const;

    void Submit(DrawList& list) const override;

private:
    void OnEnable() override;
    void Update() override;
    Bounds CalculateWorldBounds() const override;
    void SubmitParticle(DrawList& list, const ParticleEmitter& emitter, std::uint64_t seed, float age) const;

    std::vector<ParticleEmitter> _emitters;
    bool _deactivateWhenDone = false;
    double _startTime = 0;
    double _endTime = 0;
    std::uint32_t _seed = 0;
};

}  // namespace Engine
