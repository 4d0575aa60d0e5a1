// Asset definitions come from content files: any JSON must give an asset or a LoadError, and an animator
// playing whatever controller was accepted must not misbehave.
#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/data/AssetRegistry.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

using namespace vantage;

namespace {
// Takes a LoadError as a proper refusal. Any other exception passes through and ends the run as a
// finding.
template <class F>
void Refused(F&& define) {
    try {
        define();
    } catch (const LoadError&) {
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // With no callback and exceptions off, bad syntax gives a discarded value instead of a throw.
    const nlohmann::json definition = nlohmann::json::parse(data, data + size, nullptr, false);
    if (definition.is_discarded()) {
        return 0;
    }
    Refused([&] { Mesh::Define("fuzz", definition); });
    Refused([&] { Material::Define("fuzz", definition); });

    // The initialiser of a static runs once per process, so later inputs keep the silent sink.
    static const Log::Sink quiet = Log::SetSink([](LogLevel, std::string_view) {});
    Engine engine;
    AssetRegistry& assets = engine.Get<AssetRegistry>();
    Refused([&] {
        assets.Define("controller", "fuzz", definition);
        GameObject& body = engine.Scenes().ActiveScene().CreateObject("Body");
        Animator& animator = body.AddComponent<Animator>();
        animator.SetController(assets.Resolve<AnimatorController>("controller:fuzz"));
        // Each parameter is set as a trigger, an integer and a boolean whatever kind it was
        // declared, so mismatched setters are exercised too.
        for (const auto& parameter : animator.Controller()->Parameters()) {
            animator.SetTrigger(parameter.name);
            animator.SetInteger(parameter.name, 1);
            animator.SetBool(parameter.name, true);
        }
        // Eight frames of 0.3 s play 2.4 s, giving transitions time to run.
        for (int frame = 0; frame < 8; ++frame) {
            engine.Frame(0.3f);
        }
    });
    return 0;
}
