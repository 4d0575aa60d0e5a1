#include "platform/render/RenderWorld.h"

#include <algorithm>

#include "platform/fx/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"

namespace vantage {

namespace {
// By id, with no lookup per entry: hundreds of tracers and flashes come and go each second.
template <class T>
void EraseFromRenderWorld(std::vector<Ref<T>>& list, T& item) {
    const ObjectId id = item.Id();
    const auto found =
        std::find_if(list.begin(), list.end(), [id](const Ref<T>& entry) { return entry.Id() == id; });
    if (found != list.end()) {
        list.erase(found);
    }
}

// Entries whose component went without being disabled (a scene torn down quietly) go when the list would
// grow.
template <class T>
void AppendToRenderWorld(std::vector<Ref<T>>& list, T& item) {
    if (list.size() == list.capacity()) {
        std::erase_if(list, [](const Ref<T>& entry) { return entry.Get() == nullptr; });
    }
    list.emplace_back(item);
}
}  // namespace

void RenderWorld::Add(Camera& camera) {
    AppendToRenderWorld(cameras_, camera);
}
void RenderWorld::Remove(Camera& camera) {
    EraseFromRenderWorld(cameras_, camera);
}
void RenderWorld::Add(Light& light) {
    AppendToRenderWorld(lights_, light);
}
void RenderWorld::Remove(Light& light) {
    EraseFromRenderWorld(lights_, light);
}
void RenderWorld::Add(Renderer& renderer) {
    AppendToRenderWorld(renderers_, renderer);
}
void RenderWorld::Remove(Renderer& renderer) {
    EraseFromRenderWorld(renderers_, renderer);
}
void RenderWorld::Add(ParticleSystem& system) {
    AppendToRenderWorld(particleSystems_, system);
}
void RenderWorld::Remove(ParticleSystem& system) {
    EraseFromRenderWorld(particleSystems_, system);
}

}  // namespace vantage
