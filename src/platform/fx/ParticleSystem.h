// A particle effect (impacts, blood, muzzle flashes, smoke): emits, moves and ages simple particles in
// game time; the renderer draws them.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

class ComponentType;

// A cycle lasts `Duration` seconds: a burst at its start and `EmissionRate` particles a second through it.
// A looping system starts the next cycle at once; a non-looping one stops emitting and stays playing until
// its last particle has died. Particles live in world space, so moving the system leaves them where they
// were. Systems advance in LateUpdate, after game code has placed and restarted them for the frame.
class ParticleSystem final : public Component {
public:
    // Shorter durations count as this long, so that a loop cannot spin within one frame.
    static constexpr float kMinDuration = 0.05f;
    static constexpr int kParticleLimit = 10000;
    static constexpr float kGravity = 9.81f;

    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
        float lifetime;
        float size;
        Color color;
    };

    // Restarts from the beginning of a cycle, whether or not it was playing; particles alive stay. With
    // children, the systems on active descendants restart too.
    void Play(bool withChildren = true);
    // Ends emission and playing at once; with `clear` the particles alive go too, else they live out their
    // lifetimes.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    // Seconds into the current cycle.
    float PlaybackTime() const { return static_cast<float>(time_); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }

    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    bool Looping() const { return looping_; }
    void SetLooping(bool looping) { looping_ = looping; }
    // Plays from the start each time the system is enabled on an active object.
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    float StartLifetime() const { return startLifetime_; }
    void SetStartLifetime(float seconds) { startLifetime_ = seconds; }
    float StartSpeed() const { return startSpeed_; }
    void SetStartSpeed(float speed) { startSpeed_ = speed; }
    float StartSize() const { return startSize_; }
    void SetStartSize(float size) { startSize_ = size; }
    const Color& StartColor() const { return startColor_; }
    void SetStartColor(const Color& color) { startColor_ = color; }
    int BurstCount() const { return burstCount_; }
    void SetBurstCount(int count) { burstCount_ = count; }
    float EmissionRate() const { return emissionRate_; }
    void SetEmissionRate(float perSecond) { emissionRate_ = perSecond; }
    // Particles for each metre the emitter travels while it emits, spread along its way: a trail that stays
    // unbroken however fast the emitter flies or however slow the game runs.
    float RateOverDistance() const { return rateOverDistance_; }
    void SetRateOverDistance(float perMetre) { rateOverDistance_ = perMetre; }
    int MaxParticles() const { return maxParticles_; }
    void SetMaxParticles(int count) { maxParticles_ = count; }
    // Particles leave along the object's forward axis, spread over a cone of this half-angle in degrees.
    float ShapeAngle() const { return shapeAngle_; }
    void SetShapeAngle(float degrees) { shapeAngle_ = degrees; }
    // 1 pulls particles down at the scene's gravity.
    float GravityModifier() const { return gravityModifier_; }
    void SetGravityModifier(float modifier) { gravityModifier_ = modifier; }
    // Each particle's speed is drawn between StartSpeed x (1 - SpeedSpread) and StartSpeed; 0..1.
    float SpeedSpread() const { return speedSpread_; }
    void SetSpeedSpread(float spread) { speedSpread_ = spread; }
    // With ColorOverLifetime a particle's colour (alpha too) runs from StartColor to EndColor over its life;
    // its size from StartSize to StartSize x SizeOverLifetime.
    bool ColorOverLifetime() const { return colorOverLifetime_; }
    void SetColorOverLifetime(bool on) { colorOverLifetime_ = on; }
    const Color& EndColor() const { return endColor_; }
    void SetEndColor(const Color& color) { endColor_ = color; }
    float SizeOverLifetime() const { return sizeOverLifetime_; }
    void SetSizeOverLifetime(float factor) { sizeOverLifetime_ = factor; }
    // Additive particles add their light to what lies behind (flashes, sparks, tracers) instead of
    // covering it.
    bool Additive() const { return additive_; }
    void SetAdditive(bool additive) { additive_ = additive; }
    // What a particle shows at its age.
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Restart();
    void Halt(bool clear);
    void Advance(float dt);
    // `count` particles along the way the emitter came this frame, from `from` to where it is now, so that a
    // moving emitter leaves an unbroken trail; a burst passes where it is.
    void Emit(double count, const glm::vec3& from);
    // A direction within the cone whose half-angle has this cosine, about the forward axis.
    glm::vec3 ConeDirection(float coneCos);
    float NextUnit();
    template <class F>
    void ForEachSystem(bool withChildren, F&& action);

    float duration_ = 5.0f;
    bool looping_ = true;
    bool playOnAwake_ = true;
    float startLifetime_ = 5.0f;
    float startSpeed_ = 5.0f;
    float startSize_ = 1.0f;
    Color startColor_;
    int burstCount_ = 0;
    float emissionRate_ = 10.0f;
    float rateOverDistance_ = 0.0f;
    int maxParticles_ = 1000;
    float shapeAngle_ = 25.0f;
    float gravityModifier_ = 0.0f;
    float speedSpread_ = 0.0f;
    bool colorOverLifetime_ = false;
    Color endColor_;
    float sizeOverLifetime_ = 1.0f;
    bool additive_ = false;
    VANTAGE_FIELDS(duration_, looping_, playOnAwake_, startLifetime_, startSpeed_, startSize_, startColor_,
                   burstCount_, emissionRate_, rateOverDistance_, maxParticles_, shapeAngle_,
                   gravityModifier_, speedSpread_, colorOverLifetime_, endColor_, sizeOverLifetime_,
                   additive_);

    bool playing_ = false;
    bool emitting_ = false;
    bool burstPending_ = false;
    double time_ = 0.0;
    double emissionDue_ = 0.0;
    double distanceDue_ = 0.0;
    std::uint32_t random_ = 0;
    std::vector<Particle> particles_;
    // Some particle alive may have a velocity; false once they have all died.
    bool moving_ = false;
    // Where the emitter stood when it last emitted at its rate; none before its first emission of a play.
    glm::vec3 emittedFrom_{0.0f};
    bool emittedBefore_ = false;

    // A pooled copy keeps the room its particles took.
    friend class TypeRegistry;
    std::vector<Particle> KeepForReuse() { return std::move(particles_); }
    void Reuse(std::vector<Particle>&& particles) {
        particles_ = std::move(particles);
        particles_.clear();
    }
};

}  // namespace vantage
