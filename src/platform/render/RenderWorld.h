// What there is to draw: the cameras, lights, renderers and particle systems that are enabled on active
// objects, in the order they were enabled.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Subsystem.h"

namespace vantage {

class Camera;
class Engine;
class Light;
class ParticleSystem;
class Renderer;

class RenderWorld : public Subsystem {
public:
    explicit RenderWorld(Engine&) {}

    const std::vector<Ref<Camera>>& Cameras() const { return cameras_; }
    const std::vector<Ref<Light>>& Lights() const { return lights_; }
    const std::vector<Ref<Renderer>>& Renderers() const { return renderers_; }
    const std::vector<Ref<ParticleSystem>>& ParticleSystems() const { return particleSystems_; }

    // Called by the components as they are enabled and disabled.
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Light& light);
    void Remove(Light& light);
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);

private:
    std::vector<Ref<Camera>> cameras_;
    std::vector<Ref<Light>> lights_;
    std::vector<Ref<Renderer>> renderers_;
    std::vector<Ref<ParticleSystem>> particleSystems_;
};

}  // namespace vantage
