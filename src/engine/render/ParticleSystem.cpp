/*
 * Draws particles without storing any. Play picks a seed and a start time, and on each frame
 * Submit works out from the clock which particles are alive; SubmitParticle then derives each one
 * anew from its own seed and age. The same seed must therefore give the same particle on every
 * frame.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"

namespace Engine {

namespace {

/// Apart from the game's generator, so that effects never change the game.
struct ParticleSeeds final : Subsystem {
    RandomSequence sequence;
};

float Largest(Vec2 range) { return std::max(std::abs(range.x), std::abs(range.y)); }

/// A line through evenly spaced keys; 1 if there are none.
float Along(const std::vector<float>& keys, float progress) {
    // With three keys, progress 0.75 gives place 1.5, halfway between the second and the third. At
    // progress 1 the min keeps the upper key inside the list.
    if (keys.empty()) return 1;
    const float place = progress * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Math::Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], glm::fract(place));
}

/// How far a particle has come for each unit of its first speed.
float Travel(float age, float drag) { return drag > 0 ? (1 - std::exp(-drag * age)) / drag : age; }

// Draws evenly between the cosines rather than the angles, since equal steps of cosine cover equal
// areas of a sphere; even angles would crowd the axis. A spread of 0 to 0 flies straight along the
// direction. The max catches a rounding error just below 0.
Vec3 DrawHeading(const ParticleEmitter& emitter, RandomSequence& random) {
    const Vec2 cosines = glm::cos(glm::radians(emitter.spread));
    const float along = Math::Lerp(cosines.x, cosines.y, random.Value());
    const float across = std::sqrt(std::max(1 - along * along, 0.0f));
    const float turn = random.Value() * 2 * Math::PI;
    return Math::LookRotation(emitter.direction) * Vec3(across * std::cos(turn), across * std::sin(turn), along);
}

}  // namespace

void ParticleEmitter::Describe(TypeBuilder<ParticleEmitter>& type) {
    using E = ParticleEmitter;
    // Each particle lives in a buffer of the system, so that a number in content cannot exhaust memory.
    constexpr int MOST_AT_ONCE = 10'000;
    type.Field("sprite", &E::sprite).Field("delay", &E::delay).Field("burst", &E::burst, 0, MOST_AT_ONCE);
    type.Field("rate", &E::rate, 0.0f, static_cast<float>(MOST_AT_ONCE));
    type.Field("duration", &E::duration).Field("lifetime", &E::lifetime).Field("offset", &E::offset);
    type.Field("radius", &E::radius).Field("direction", &E::direction).Field("spread", &E::spread);
    type.Field("speed", &E::speed).Field("drag", &E::drag).Field("gravity", &E::gravity).Field("facing", &E::facing);
    type.Field("size", &E::size).Field("sizeOverLife", &E::sizeOverLife).Field("rotation", &E::rotation);
    type.Field("spin", &E::spin).Field("colors", &E::colors).Field("alphaOverLife", &E::alphaOverLife);
    type.Field("additive", &E::additive);
}

// Delay 0.5, duration 2 and lifetimes up to 1.5 end at 4. Without a rate only the burst counts, so
// the duration is left out.
float ParticleEmitter::EndTime() const {
    if (rate > 0 && duration <= 0) return std::numeric_limits<float>::infinity();
    return delay + (rate > 0 ? duration : 0) + Largest(lifetime);
}

// Adds up the largest value of each part as if all pulled the same way, so it is an upper estimate
// rather than a path.
float ParticleEmitter::Reach() const {
    const float life = Largest(lifetime);
    const float growth = sizeOverLife.empty() ? 1 : std::ranges::max(sizeOverLife);
    return glm::length(offset) + std::abs(radius) + Largest(speed) * Travel(life, drag) +
           std::abs(gravity) * life * life / 2 + Largest(size) * growth;
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Extends<Renderer>()
        .Field("emitters", &ParticleSystem::_emitters)
        .Field("deactivateWhenDone", &ParticleSystem::_deactivateWhenDone);
}

void ParticleSystem::Play() {
    _seed = Application::System<ParticleSeeds>().sequence.Next();
    // Without emitters the end stays at the start, and the system is done at once.
    _startTime = _endTime = Time::Now();
    for (const ParticleEmitter& emitter : _emitters) _endTime = std::max(_endTime, _startTime + emitter.EndTime());
}

bool ParticleSystem::IsPlaying() const { return IsActiveAndEnabled() && Time::Now() < _endTime; }

void ParticleSystem::Submit(DrawList& list) const {
    std::uint64_t seed = std::uint64_t{_seed} << 32;
    for (const ParticleEmitter& emitter : _emitters) {
        // Each emitter owns a block of 2^24 seeds, even while its delay runs, so that the others
        // keep theirs. Steady particles count up from the start of the block and burst particles
        // count down from just below it, so the two do not meet.
        seed += 1U << 24;
        const double time = Time::Now() - _startTime - emitter.delay;
        const float life = Largest(emitter.lifetime);
        if (time < 0) continue;
        for (int i = 0; time < life && i < emitter.burst; ++i) {
            SubmitParticle(list, emitter, seed - 1 - i, static_cast<float>(time));
        }
        if (emitter.rate <= 0) continue;

        const double lastBirth = emitter.duration > 0 ? std::min<double>(time, emitter.duration) : time;
        // Particle i is born at i / rate. At time 3, with lifetimes up to 1 and a rate of 10, the
        // loop runs from 20 to 29 and passes over the dead, however long the emitter has run. With
        // a duration of 2 it ends at once.
        const auto oldest = static_cast<std::int64_t>(std::max(time - life, 0.0) * emitter.rate);
        for (std::int64_t i = oldest; static_cast<double>(i) / emitter.rate < lastBirth; ++i) {
            SubmitParticle(list, emitter, seed + i, static_cast<float>(time - static_cast<double>(i) / emitter.rate));
        }
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    Play();
}

void ParticleSystem::Update() {
    // Enabling the object again plays the effect from the start, through OnEnable.
    if (_deactivateWhenDone && !IsPlaying()) GetSceneObject().SetActive(false);
}

Bounds ParticleSystem::CalculateWorldBounds() const {
    float reach = 0;
    for (const ParticleEmitter& emitter : _emitters) reach = std::max(reach, emitter.Reach());
    // Only the scale along x counts, as in SubmitParticle, so the two must change together.
    return Bounds::Around(GetTransform().Position(), Vec3(reach * std::abs(GetTransform().WorldScale().x)));
}

void ParticleSystem::SubmitParticle(DrawList& list, const ParticleEmitter& emitter, std::uint64_t seed,
                                    float age) const {
    using Facing = ParticleEmitter::Facing;
    RandomSequence random(seed * seed * 0x9E3779B97F4A7C15U + seed);  // Seeds in a row would give related numbers.
    const auto draw = [&random](Vec2 range) { return Math::Lerp(range.x, range.y, random.Value()); };
    // The draws below must keep their order: a new one in between would change all that follow it.
    const float lifetime = draw(emitter.lifetime);
    // Also turns away a lifetime of 0, before it could divide.
    if (age >= lifetime) return;
    const float progress = age / lifetime;

    const float scale = GetTransform().WorldScale().x;
    const Vec3 heading = DrawHeading(emitter, random);
    const float speed = draw(emitter.speed);
    // A velocity. Half the age times this is the distance fallen: gravity 10 at age 2 gives 20
    // down in speed and 20 in distance. Drag does not slow it.
    const Vec3 fall = Math::UP * (-emitter.gravity * age);
    const Vec3 place =
        emitter.offset + heading * (emitter.radius + speed * Travel(age, emitter.drag)) + fall * (age / 2);

    const Vec3 across = emitter.facing == Facing::Up ? Math::RIGHT : list.view.right;
    const Vec3 along = emitter.facing == Facing::Up ? Math::FORWARD : list.view.up;
    float angle = glm::radians(draw(emitter.rotation));
    angle += glm::radians(draw(emitter.spin)) * age;
    if (emitter.facing == Facing::Motion) {
        const Vec3 velocity = heading * (speed * std::exp(-emitter.drag * age)) + fall;
        // Turns the picture's right side towards the motion as the camera sees it. The speed fades
        // by the same drag that bends Travel.
        angle += std::atan2(glm::dot(velocity, along), glm::dot(velocity, across));
    }
    const float halfWidth = draw(emitter.size) * Along(emitter.sizeOverLife, progress) * scale / 2;
    const Vec2 shape = emitter.sprite ? emitter.sprite->Size() : Vec2(1);
    const Vec3 right = (across * std::cos(angle) + along * std::sin(angle)) * halfWidth;
    // Keeps the sprite's proportions: one of 64 by 32 is half as high as wide.
    const Vec3 up = (along * std::cos(angle) - across * std::sin(angle)) * (halfWidth * shape.y / shape.x);

    Color color = emitter.colors.empty() ? Color() : emitter.colors[random.Next() % emitter.colors.size()];
    color.a *= Along(emitter.alphaOverLife, progress);
    Vec3 center = GetTransform().Position() + place * scale;
    float shrink = 1;
    if (emitter.facing != Facing::Up) {
        // Nearer the eye and smaller to match, so that it looks the same but the ground does not cut through it.
        const Vec3 sight = center - list.view.position;
        // Scaling place and size alike about the eye leaves the picture unchanged on screen. At
        // distance 10 and half width 0.5, shrink is 0.9, so the centre moves to 9. The floor of
        // 0.5 keeps a large particle close by from ending up behind the eye.
        shrink = std::max(1 - 2 * std::abs(halfWidth) / glm::length(sight), 0.5f);
        center = list.view.position + sight * shrink;
    }
    list.AddPicture(emitter.sprite, center, right * shrink, up * shrink, DrawList::Premultiply(color, emitter.additive),
                    SortingOrder());
}

}  // namespace Engine
