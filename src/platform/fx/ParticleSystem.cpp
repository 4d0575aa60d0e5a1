/*
 * Simulates an emitter's particles in one array, which Advance ages, moves and refills on each
 * LateUpdate. Restart and Halt steer it through flags: emitting_ lets new particles out,
 * burstPending_ holds the opening burst for the next Advance. Emission falls due in fractions, by
 * time and by distance travelled, and is paid out in whole particles through Emit. ColorOf and
 * SizeOf derive a particle's look from its age on demand.
 */
#include "platform/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/data/TypeBuilder.h"
#include "platform/render/RenderWorld.h"

namespace vantage {

namespace {
// Most cycles one frame starts; a longer step passes over the rest.
constexpr int kMaxCyclesPerFrame = 64;

// A NaN would pass straight through std::max and std::clamp, so settings are filtered here before
// they are limited.
float Finite(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}
}  // namespace

VANTAGE_COMPONENT(ParticleSystem);

template <class F>
void ParticleSystem::ForEachSystem(bool withChildren, F&& action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    // One list for every call, each using its own end of it, so that bursts of effects allocate nothing.
    thread_local std::vector<ParticleSystem*> systems;
    // An action that calls back in here appends behind this call's entries and cuts them off
    // again. The walk goes by index because such a call may move the list's storage.
    const std::size_t first = systems.size();
    GetGameObject().GetComponentsInChildren<ParticleSystem>(systems);
    const std::size_t end = systems.size();
    for (std::size_t i = first; i < end; ++i) {
        ParticleSystem* system = systems[i];
        // The system called on is included even when inactive, so Stop and Clear still reach it;
        // Play checks again for itself.
        if (system == this || system->IsActiveAndEnabled()) {
            action(*system);
        }
    }
    systems.resize(first);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        if (system.IsActiveAndEnabled()) {
            system.Restart();
        }
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForEachSystem(withChildren, [clear](ParticleSystem& system) { system.Halt(clear); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::OnEnable() {
    GetEngine().Get<RenderWorld>().Add(*this);
    if (playOnAwake_) {
        Restart();
    }
}

void ParticleSystem::OnDisable() {
    GetEngine().Get<RenderWorld>().Remove(*this);
    Halt(true);
}

void ParticleSystem::Restart() {
    // Zero is the one state xorshift never leaves, so the seed must not be zero. Later restarts
    // carry the stream on instead of repeating it.
    if (random_ == 0) {
        random_ = 0x9E3779B9u ^ (Id().slot * 0x85EBCA6Bu);
        random_ = random_ == 0 ? 1u : random_;
    }
    const auto limit = static_cast<std::size_t>(std::clamp(maxParticles_, 0, kParticleLimit));
    if (particles_.capacity() < limit) {
        particles_.reserve(limit);
    }
    // Particles still alive are kept; only the cycle and the emission owed start afresh.
    playing_ = emitting_ = burstPending_ = true;
    time_ = 0.0;
    emissionDue_ = 0.0;
    distanceDue_ = 0.0;
    // The next Advance takes the emitter's position anew, so no trail is drawn from where it last
    // emitted.
    emittedBefore_ = false;
}

// Without clear, the living particles stay and age out, since Advance runs them whatever the flags
// say.
void ParticleSystem::Halt(bool clear) {
    playing_ = emitting_ = burstPending_ = false;
    if (clear) {
        particles_.clear();
    }
}

void ParticleSystem::LateUpdate() {
    Advance(std::max(0.0f, GetEngine().GetClock().DeltaTime()));
}

void ParticleSystem::Advance(float dt) {
    const float gravity = kGravity * Finite(gravityModifier_, 0.0f);
    // Particles that left at no speed and feel no gravity (tracers) stay where they were laid: only their
    // ages run.
    const bool still = !moving_ && gravity == 0.0f;
    // A dead particle takes the place of the last living one, which is aged in its turn.
    Particle* const first = particles_.data();
    std::size_t alive = particles_.size();
    // With five particles and slot 1 dead, particle 4 moves into slot 1, alive drops to 4 and i
    // stays at 1. The array's order is therefore not kept.
    for (std::size_t i = 0; i < alive;) {
        Particle& p = first[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            p = first[--alive];
            continue;
        }
        if (!still) {
            p.velocity.y -= gravity * dt;
            p.position += p.velocity * dt;
        }
        ++i;
    }
    particles_.resize(alive);
    moving_ = moving_ && alive > 0;

    // Emission follows the ageing, so new particles begin at age zero and first move on the next
    // frame.
    if (emitting_) {
        const double duration = std::max(Finite(duration_, kMinDuration), kMinDuration);
        const double rate = std::max(Finite(emissionRate_, 0.0f), 0.0f);
        const glm::vec3 here = GetTransform().Position();
        const glm::vec3 from = emittedBefore_ ? emittedFrom_ : here;
        emittedFrom_ = here;
        emittedBefore_ = true;
        if (burstPending_) {
            burstPending_ = false;
            Emit(burstCount_, here);
        }
        // The fraction is carried over: at 2 per unit, a move of 0.75 owes 1.5, emits one and
        // leaves 0.5.
        distanceDue_ += std::max(Finite(rateOverDistance_, 0.0f), 0.0f) * glm::distance(from, here);
        Emit(std::floor(distanceDue_), from);
        distanceDue_ -= std::floor(distanceDue_);
        // A duration shortened during play could otherwise make the step below negative.
        time_ = std::min(time_, duration);
        double remaining = dt;
        for (int cycle = 0; emitting_ && remaining > 0.0; ++cycle) {
            // Cuts the frame at cycle ends. With duration 2, time_ 1.75, dt 0.5 and rate 8, the
            // first step of 0.25 emits two, the cycle wraps with its burst, and the second step
            // emits two more.
            const double step = std::min(remaining, duration - time_);
            emissionDue_ += rate * step;
            Emit(std::floor(emissionDue_), from);
            emissionDue_ -= std::floor(emissionDue_);
            time_ += step;
            remaining -= step;
            if (time_ < duration) {
                break;
            }
            if (!looping_) {
                time_ = duration;
                emitting_ = false;
            } else {
                time_ = 0.0;
                Emit(burstCount_, here);
                if (cycle + 1 >= kMaxCyclesPerFrame) {
                    break;
                }
            }
        }
    }
    if (!emitting_ && particles_.empty()) {
        playing_ = false;
    }
}

void ParticleSystem::Emit(double count, const glm::vec3& from) {
    if (count < 1.0) {
        return;
    }
    const auto limit = static_cast<std::size_t>(std::clamp(maxParticles_, 0, kParticleLimit));
    const Transform& t = GetTransform();
    const glm::vec3 origin = t.Position();
    const glm::quat rotation = t.Rotation();
    const float speed = Finite(startSpeed_, 0.0f);
    const float lifetime = Finite(startLifetime_, 0.0f);
    const float size = Finite(startSize_, 0.0f);
    const float spread = std::clamp(Finite(speedSpread_, 0.0f), 0.0f, 1.0f);
    const float coneCos =
        speed != 0.0f ? std::cos(glm::radians(std::clamp(Finite(shapeAngle_, 0.0f), 0.0f, 180.0f))) : 1.0f;
    const double steps = std::ceil(count);
    // Particles beyond the limit are dropped, not owed: the callers subtract the full count
    // regardless.
    for (double i = 0; i < count && particles_.size() < limit; i += 1.0) {
        // A particle that leaves at no speed (a tracer's) has no direction to draw.
        glm::vec3 velocity(0.0f);
        if (speed != 0.0f) {
            const glm::vec3 direction = rotation * ConeDirection(coneCos);
            // Spread only slows: speed 8 with spread 0.25 gives 6 to 8.
            velocity = direction * (spread > 0.0f ? speed * (1.0f - spread * NextUnit()) : speed);
            moving_ = true;
        }
        // The last of the frame's particles stands where the emitter is now.
        const float along = static_cast<float>((i + 1.0) / steps);
        particles_.push_back({from + (origin - from) * along, velocity, 0.0f, lifetime, size, startColor_});
    }
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    // A lifetime of zero or less would spoil the division below, so such a particle keeps its
    // starting colour.
    if (!colorOverLifetime_ || particle.lifetime <= 0.0f) {
        return particle.color;
    }
    const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
    const Color& a = particle.color;
    return {a.r + (endColor_.r - a.r) * t, a.g + (endColor_.g - a.g) * t, a.b + (endColor_.b - a.b) * t,
            a.a + (endColor_.a - a.a) * t};
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    if (particle.lifetime <= 0.0f) {
        return particle.size;
    }
    const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
    // sizeOverLifetime_ is the factor reached at the end of life: size 2 with factor 0.5 is 1.5 at
    // half age.
    return particle.size * (1.0f + (Finite(sizeOverLifetime_, 1.0f) - 1.0f) * t);
}

float ParticleSystem::NextUnit() {
    // xorshift32: a stream of its own, so that effects do not shift the game's random draws.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // A float holds 24 bits exactly, so the result can be 0 but never rounds up to 1.
    return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
}

glm::vec3 ParticleSystem::ConeDirection(float coneCos) {
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone's cap
    // instead of crowding its axis. The axis is local +z; a coneCos of 1 gives only that, -1 the
    // whole sphere.
    const float cosTheta = 1.0f - NextUnit() * (1.0f - coneCos);
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = NextUnit() * glm::two_pi<float>();
    return {sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
}

}  // namespace vantage
