/*
 * Checks how a material definition in JSON becomes a shared Material asset and how renderers then
 * draw with it. The fixture defines two materials in the engine's asset registry, and renderers
 * made through it start on the first. A change can then go two ways: GetMaterial gives one
 * renderer a copy of its own, while the library's Edit changes what renderers without a copy draw;
 * the asset keeps its defined values through both. The remaining tests cover refused definitions,
 * missing materials and which renderers the RenderWorld lists.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/data/AssetRegistry.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "support/SceneHarness.h"

using namespace vantage;

namespace {

class MaterialFixture : public ::testing::Test {
protected:
    MaterialFixture() {
        // The main texture is named at the top level and _MainTex adds only a scale; naming a
        // texture in both places is refused as "given twice".
        assets.Define("material", "water", nlohmann::json::parse(R"({
            "color": [0, 0.5, 1, 0.8], "texture": "water/surface.png",
            "textures": {"_MainTex": {"scale": [4, 4]}, "_BumpMap": {"texture": "ripples", "offset": [0.1, 0]}}})"));
        assets.Define("material", "burnt", nlohmann::json::parse(R"({"color": "#202020"})"));
        water = assets.Resolve<Material>("material:water");
        burnt = assets.Resolve<Material>("material:burnt");
    }

    // A template so that static and skinned renderers get the same start: one slot, index 0,
    // holding the shared water material.
    template <class R>
    R& MakeRenderer(const std::string& name) {
        R& renderer = harness.ActiveScene().CreateObject(name).AddComponent<R>();
        renderer.SetMaterials({water});
        return renderer;
    }

    // Declaration order matters: assets is bound through harness while the members are
    // initialised, so harness has to come first. Destruction runs in reverse, so the material
    // handles go before the harness.
    test::SceneHarness harness;
    AssetRegistry& assets = harness.GetEngine().Get<AssetRegistry>();
    Asset<Material> water;
    Asset<Material> burnt;
};

TEST_F(MaterialFixture, DefinitionGivesColourTexturesOffsetsAndScales) {
    EXPECT_EQ(water->Name(), "water");
    EXPECT_EQ(water->GetColor(), (Color{0, 0.5f, 1, 0.8f}));
    EXPECT_EQ(water->GetTexture(), "water/surface.png");
    EXPECT_EQ(water->GetTextureScale(), glm::vec2(4, 4));
    EXPECT_EQ(water->GetTextureOffset(), glm::vec2(0, 0));
    EXPECT_EQ(water->GetTexture("_BumpMap"), "ripples");
    EXPECT_EQ(water->GetTextureOffset("_BumpMap"), glm::vec2(0.1f, 0));
    // A property the definition does not mention reads as scale 1, not 0, which would collapse the
    // texture to a single point.
    EXPECT_EQ(water->GetTextureScale("_Unset"), glm::vec2(1, 1));
    // Hex 20 is 32, so each channel of #202020 is 32 / 255, about 0.125.
    EXPECT_NEAR(burnt->GetColor().r, 32.0f / 255.0f, 1e-6f);
}

TEST_F(MaterialFixture, RefusesBadDefinitionsAndUnsafeTextureNames) {
    // Each pair is a definition and a piece of the message it must give. The literals are raw, so
    // JSON sees both backslashes of a\\b and parses them to one.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"colour": [1, 1, 1]})", "unknown field colour of material"},
        {R"({"color": [1, 1]})", "color: expected colour"},
        {R"({"texture": ""})", "texture: \"\" is not a texture name"},
        {R"({"texture": "../../etc/passwd"})", "is not a texture name"},
        {R"({"texture": "/etc/passwd"})", "is not a texture name"},
        {R"({"texture": "a//b"})", "is not a texture name"},
        {R"({"texture": "a/./b"})", "is not a texture name"},
        {R"({"texture": "a\\b"})", "is not a texture name"},
        {R"({"textures": []})", "textures: expected object of texture property"},
        {R"({"textures": {"_MainTex": {"tiling": [1, 1]}}})", "textures: _MainTex: unknown field tiling"},
        {R"({"textures": {"_MainTex": {"offset": [1]}}})", "textures: _MainTex: offset: expected vector2"},
        {R"({"texture": "a", "textures": {"_MainTex": {"texture": "b"}}})", "given twice"},
    };
    for (const auto& [definition, message] : cases) {
        try {
            Material::Define("bad", nlohmann::json::parse(definition));
            ADD_FAILURE() << "accepted " << definition;
        } catch (const LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos)
                << definition << " gave: " << e.what();
            // rfind with position 0 can match only at the very start, so this demands that the
            // message begins with the material's name.
            EXPECT_EQ(std::string(e.what()).rfind("material bad", 0), 0u) << e.what();
        }
    }
}

TEST_F(MaterialFixture, EachRendererChangesItsOwnCopyOnly) {
    MeshRenderer& left = MakeRenderer<MeshRenderer>("Left");
    SkinnedMeshRenderer& arms = MakeRenderer<SkinnedMeshRenderer>("Arms");

    // The first GetMaterial call copies water for slot 0. DrawnMaterial returns that copy from
    // then on, while the other renderer still draws the shared one.
    Material& own = left.GetMaterial();
    own.SetTextureOffset("_MainTex", {0.5f, 0});
    own.SetColor({1, 0, 0, 1});
    EXPECT_EQ(&left.GetMaterial(), &own) << "one copy per slot";
    EXPECT_EQ(left.DrawnMaterial(0).GetTextureOffset(), glm::vec2(0.5f, 0));
    EXPECT_EQ(left.DrawnMaterial(0).GetTextureScale(), glm::vec2(4, 4))
        << "the copy starts as the shared one";
    EXPECT_EQ(arms.DrawnMaterial(0).GetTextureOffset(), glm::vec2(0, 0));
    EXPECT_EQ(water->GetTextureOffset(), glm::vec2(0, 0));
    EXPECT_EQ(water->GetColor(), (Color{0, 0.5f, 1, 0.8f}));

    // Replacing the material (a burnt body, an arm skin) drops the copy of the old one.
    left.SetMaterial(burnt);
    EXPECT_EQ(left.SharedMaterial(), burnt);
    // Compares addresses: without a copy, the asset's own object is drawn. This has to precede the
    // GetMaterial call below, which makes a new copy.
    EXPECT_EQ(&left.DrawnMaterial(0), &*burnt);
    EXPECT_EQ(left.GetMaterial().GetColor(), burnt->GetColor());

    // A renderer drawn plain for want of materials takes a swapped-in material as its first.
    MeshRenderer& plain = harness.ActiveScene().CreateObject("Plain").AddComponent<MeshRenderer>();
    plain.SetMaterial(burnt);
    EXPECT_EQ(plain.MaterialCount(), 1);
    EXPECT_EQ(&plain.DrawnMaterial(0), &*burnt);
    // The renderer has one slot by now, so index 2 faults instead of lengthening the list.
    EXPECT_THROW(plain.SetMaterial(water, 2), SceneFault);
}

TEST_F(MaterialFixture, SharedMaterialChangesShowOnEveryRendererButNotInTheAsset) {
    MeshRenderer& a = MakeRenderer<MeshRenderer>("A");
    MeshRenderer& b = MakeRenderer<MeshRenderer>("B");
    // Called only for its effect: the copy has to exist before the edit for it to be left out of
    // it.
    a.GetMaterial();

    MaterialLibrary::Current().Edit(water).SetTextureOffset("_MainTex", {0.25f, 0});
    EXPECT_EQ(b.DrawnMaterial(0).GetTextureOffset(), glm::vec2(0.25f, 0));
    EXPECT_EQ(a.DrawnMaterial(0).GetTextureOffset(), glm::vec2(0, 0)) << "its own copy was made before";
    EXPECT_EQ(b.GetMaterial().GetTextureOffset(), glm::vec2(0.25f, 0)) << "a later copy starts from the edit";
    EXPECT_EQ(water->GetTextureOffset(), glm::vec2(0, 0));
    // Repeated edits must reach the same object, or a second edit would lose the first.
    EXPECT_EQ(&MaterialLibrary::Current().Edit(water), &MaterialLibrary::Current().Edit(water));
}

TEST_F(MaterialFixture, MissingMaterialsFaultAndDrawPlain) {
    MeshRenderer& r = MakeRenderer<MeshRenderer>("R");
    EXPECT_THROW(r.GetMaterial(1), SceneFault);
    EXPECT_THROW(r.SetMaterial(burnt, 1), SceneFault);
    // Slot 0 exists here but holds an empty handle, so there is nothing to copy, yet drawing still
    // falls back to a plain material.
    r.SetMaterials({Asset<Material>()});
    EXPECT_THROW(r.GetMaterial(0), SceneFault);
    EXPECT_EQ(r.DrawnMaterial(0).GetColor(), Color{});
    EXPECT_THROW(MaterialLibrary::Current().Edit(Asset<Material>()), SceneFault);
}

TEST_F(MaterialFixture, OnlyEnabledRenderersOnActiveObjectsAreDrawn) {
    MeshRenderer& r = MakeRenderer<MeshRenderer>("R");
    // Held by reference, so the checks below watch the same list shrink and grow.
    const auto& drawn = harness.GetEngine().Get<RenderWorld>().Renderers();
    ASSERT_EQ(drawn.size(), 1u);
    r.SetEnabled(false);
    EXPECT_TRUE(drawn.empty());
    r.SetEnabled(true);
    r.GetGameObject().SetActive(false);
    EXPECT_TRUE(drawn.empty());
    r.GetGameObject().SetActive(true);
    EXPECT_EQ(drawn.size(), 1u);
}

}  // namespace
