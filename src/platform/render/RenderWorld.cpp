#include "platform/render/RenderWorld.h"

#include "platform/fx/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"

namespace vantage {

namespace {
// Entries whose component went without being disabled (a scene torn down quietly) go at the same time.
template <class T>
void Erase(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [&](const Ref<T>& entry) { return entry.Get() == nullptr || entry.Get() == &item; });
}
}  // namespace

void RenderWorld::Add(Camera& camera) {
    cameras_.emplace_back(camera);
}
void RenderWorld::Remove(Camera& camera) {
    Erase(cameras_, camera);
}
void RenderWorld::Add(Light& light) {
    lights_.emplace_back(light);
}
void RenderWorld::Remove(Light& light) {
    Erase(lights_, light);
}
void RenderWorld::Add(Renderer& renderer) {
    renderers_.emplace_back(renderer);
}
void RenderWorld::Remove(Renderer& renderer) {
    Erase(renderers_, renderer);
}
void RenderWorld::Add(ParticleSystem& system) {
    particleSystems_.emplace_back(system);
}
void RenderWorld::Remove(ParticleSystem& system) {
    Erase(particleSystems_, system);
}

}  // namespace vantage
