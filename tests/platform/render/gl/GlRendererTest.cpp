#include <gtest/gtest.h>
#include <cmath>
#include <cstdint>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/data/AssetRegistry.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/services/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "support/DesktopFixture.h"

using namespace vantage;

namespace {

bool IsRed(const Color& c) {
    return c.r > 0.3f && c.g < 0.1f && c.b < 0.1f;
}
bool IsPureBlue(const Color& c) {
    return c.b > 0.8f && c.r < 0.1f && c.g < 0.1f;
}
bool IsBright(const Color& c) {
    return c.r > 0.6f && c.g > 0.6f && c.b > 0.6f;
}
bool Near(const Color& a, const Color& b, float tolerance = 0.03f) {
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance &&
           std::abs(a.b - b.b) < tolerance;
}

// A camera five units before a red box, a light from over the camera's shoulder, and a canvas with a blue
// square in the lower-left corner and a white label on a dark panel in the upper right.
// Run with GL 3.3 core and with OpenGL ES 3.0, the browser's flavour, whose shaders must compile too.
class GlRendererTest : public test::DesktopFixture, public ::testing::WithParamInterface<bool> {
protected:
    static constexpr Color kClear{0.25f, 0.5f, 0.75f, 1.0f};
    static constexpr Color kPanel{0.2f, 0.2f, 0.2f, 1.0f};
    // What the face turned to the camera reflects of a white surface.
    static constexpr float kLit = 0.2f + 0.5f * 0.8660254f;

    void SetUp() override {
        DesktopFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        OpenWindow(GetParam());
        Scene& scene = ActiveScene();
        RenderSettings& settings = GetEngine().Get<RenderSettings>();
        settings.SetFogColor(kClear);
        settings.SetAmbientLight({0.2f, 0.2f, 0.2f, 1.0f});

        camera_ = &AddCamera("Main Camera", {0.0f, 0.0f, -5.0f}, glm::vec3(0.0f));
        camera_->GetGameObject().SetTag(Camera::kMainCameraTag);
        box_ = &AddBox("Box", {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
        box_->GetTransform().SetLocalScale(glm::vec3(2.0f));
        GameObject& sun = scene.CreateObject("Sun");
        sun.GetTransform().SetEulerAngles({30.0f, 0.0f, 0.0f});
        sun.AddComponent<Light>().SetIntensity(0.5f);

        canvas_ = &scene.CreateObject("Canvas");
        Transform& canvas = canvas_->AddComponent<Canvas>().GetTransform();
        square_ = &AddImage("Square", &canvas, {0, 0}, {20, 20}, {200, 200}, {0.0f, 0.0f, 1.0f, 1.0f});
        Image& panel = AddImage("Panel", &canvas, {1, 1}, {-30, -30}, {700, 200}, kPanel);
        GameObject& label = ActiveScene().CreateObject("Label", &panel.GetTransform());
        auto& rect = label.AddComponent<RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        label_ = &label.AddComponent<Text>();
        label_->SetText("VANTAGE 42");
        label_->SetFontSize(90);
        label_->SetAlignment(TextAlignment::MiddleCenter);
        Runner().RunFrames(3);
    }

    Camera& AddCamera(const std::string& name, glm::vec3 position, glm::vec3 euler) {
        GameObject& object = ActiveScene().CreateObject(name);
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetEulerAngles(euler);
        return object.AddComponent<Camera>();
    }

    Asset<Material> AddMaterial(const std::string& name, const Color& color,
                                const std::string& texture = {}) {
        auto material = std::make_unique<Material>(name);
        material->SetColor(color);
        if (!texture.empty()) {
            material->SetTexture(Material::kMainTexture, texture);
        }
        return Asset<Material>(&GetEngine().Get<AssetRegistry>().Add("material", name, std::move(material)));
    }

    MeshRenderer& AddBox(const std::string& name, glm::vec3 position, const Color& color) {
        GameObject& object = ActiveScene().CreateObject(name);
        object.GetTransform().SetPosition(position);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetMesh(GetEngine().Get<AssetRegistry>().Resolve<Mesh>("mesh:box"));
        renderer.SetMaterials({AddMaterial(name, color)});
        return renderer;
    }

    Image& AddImage(const std::string& name, Transform* parent, glm::vec2 corner, glm::vec2 position,
                    glm::vec2 size, const Color& color) {
        GameObject& object = ActiveScene().CreateObject(name, parent);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchorMin(corner);
        rect.SetAnchorMax(corner);
        rect.SetPivot(corner);
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        auto& image = object.AddComponent<Image>();
        image.SetColor(color);
        return image;
    }

    // Pixels of the box's colour across the whole frame.
    int RedPixels(const ImagePixels& shot) { return CountPixels(shot, 0, 0, kWidth, kHeight, IsRed); }
    glm::ivec2 OnScreen(glm::vec3 world) {
        const glm::vec3 p = camera_->WorldToScreenPoint(world);
        return {static_cast<int>(p.x), static_cast<int>(p.y)};
    }

    Camera* camera_ = nullptr;
    MeshRenderer* box_ = nullptr;
    GameObject* canvas_ = nullptr;
    Image* square_ = nullptr;
    Text* label_ = nullptr;
};

TEST_P(GlRendererTest, DrawsTheSceneThroughTheCameraAndTheUiOnTop) {
    const ImagePixels shot = Screenshot();
    ASSERT_EQ(shot.width, kWidth);
    ASSERT_EQ(shot.height, kHeight);

    // The box is lit red where the camera's own projection puts its centre; the frame clears to the fog
    // colour where nothing is drawn.
    const glm::ivec2 centre = OnScreen({0.0f, 0.0f, -1.0f});
    EXPECT_EQ(centre, glm::ivec2(kWidth / 2, kHeight / 2));
    const Color front = PixelColor(shot, centre.x, centre.y);
    EXPECT_TRUE(IsRed(front)) << front.r << " " << front.g << " " << front.b;
    // Ambient 0.2 plus half-strength light at 30 degrees from the face's normal.
    EXPECT_NEAR(front.r, kLit, 0.02f);
    EXPECT_TRUE(Near(PixelColor(shot, 5, kHeight / 2), kClear));
    // A 2-unit box 4 units ahead at 60 degrees fills a square of about 2 / (2 * 4 * tan 30) of the height.
    const float side = 2.0f / (2.0f * 4.0f * std::tan(glm::radians(30.0f))) * kHeight;
    EXPECT_NEAR(static_cast<float>(RedPixels(shot)), side * side, side * side * 0.05f);

    // The UI: 1/3 of the 1920x1080 canvas; the blue square at the bottom left, which shows that the picture
    // is the right way up, and the panel's dark grey at the top right.
    EXPECT_EQ(CountPixels(shot, 8, 8, 64, 64, IsPureBlue), 64 * 64);
    EXPECT_FALSE(IsPureBlue(PixelColor(shot, 8, kHeight - 8)));
    EXPECT_TRUE(Near(PixelColor(shot, kWidth - 14, kHeight - 14), kPanel));
}

TEST_P(GlRendererTest, DrawsTheLabelsTextInsideItsRectangle) {
    // The panel: 700x200 canvas units 30 in from the top-right corner, so 233x67 pixels from (397, 283).
    const int x0 = 397;
    const int y0 = 283;
    const ImagePixels withText = Screenshot();
    label_->SetText("");
    const ImagePixels without = Screenshot();

    const int lit = CountPixels(withText, x0, y0, 233, 67, IsBright);
    EXPECT_GT(lit, 200);
    EXPECT_EQ(CountPixels(without, x0, y0, 233, 67, [](const Color& c) { return Near(c, kPanel); }),
              233 * 67);
    // The glyphs stay inside the panel: nothing bright around it.
    EXPECT_EQ(CountPixels(withText, 0, 0, x0 - 2, kHeight, IsBright),
              CountPixels(without, 0, 0, x0 - 2, kHeight, IsBright));
    // Centred: as much ink left of the middle as right of it, within a glyph.
    const int left = CountPixels(withText, x0, y0, 116, 67, IsBright);
    const int right = CountPixels(withText, x0 + 117, y0, 116, 67, IsBright);
    EXPECT_NEAR(left, right, lit / 4);
}

// A screen at the very start of its fade-in (the menu's first frame) costs nothing to draw: below half a
// step of an 8-bit channel an element would change no pixel, so it is left out; a step more and it shows.
TEST_P(GlRendererTest, AnElementTooFaintToSeeIsNotDrawn) {
    square_->GetGameObject().SetActive(false);
    label_->GetGameObject().SetActive(false);
    Runner().RunFrames(1);
    const std::int64_t hiddenTriangles = Runner().Renderer().LastFrame().triangles;
    const ImagePixels hidden = Screenshot();

    square_->GetGameObject().SetActive(true);
    label_->GetGameObject().SetActive(true);
    square_->SetColor({0.0f, 0.0f, 1.0f, 3.0f / 255.0f});
    label_->SetColor({1.0f, 1.0f, 1.0f, 3.0f / 255.0f});
    Runner().RunFrames(1);
    EXPECT_EQ(Runner().Renderer().LastFrame().triangles, hiddenTriangles);
    EXPECT_EQ(Screenshot().rgba, hidden.rgba);

    square_->SetColor({0.0f, 0.0f, 1.0f, 8.0f / 255.0f});
    label_->SetColor({1.0f, 1.0f, 1.0f, 8.0f / 255.0f});
    Runner().RunFrames(1);
    EXPECT_GT(Runner().Renderer().LastFrame().triangles, hiddenTriangles + 2);
    EXPECT_NE(Screenshot().rgba, hidden.rgba);
}

TEST_P(GlRendererTest, FollowsTheCamerasFieldOfViewNearPlaneAndTakeOver) {
    // Nothing in front of the box.
    canvas_->SetActive(false);
    const int wide = RedPixels(Screenshot());
    camera_->SetFieldOfView(30.0f);
    const int narrow = RedPixels(Screenshot());
    // Half the angle: the box grows by tan 30 / tan 15 on each side.
    const float growth = std::tan(glm::radians(30.0f)) / std::tan(glm::radians(15.0f));
    EXPECT_NEAR(static_cast<float>(narrow) / static_cast<float>(wide), growth * growth, 0.15f);

    // The near plane past the box's front face cuts the front away; the inside is not drawn (back faces).
    camera_->SetNearClipPlane(4.5f);
    EXPECT_LT(RedPixels(Screenshot()), narrow / 10);
    camera_->SetNearClipPlane(0.3f);

    // A second camera looking away takes over while the main one is disabled, and gives the frame back.
    AddCamera("Side Camera", {0.0f, 0.0f, -5.0f}, {0.0f, 180.0f, 0.0f}).SetDepth(-1.0f);
    Runner().RunFrames(1);
    EXPECT_EQ(RedPixels(Screenshot()), narrow);
    camera_->SetEnabled(false);
    EXPECT_EQ(RedPixels(Screenshot()), 0);
    camera_->SetEnabled(true);
    EXPECT_EQ(RedPixels(Screenshot()), narrow);
}

TEST_P(GlRendererTest, FogsWithDistanceAndDrawsTheSky) {
    RenderSettings& settings = GetEngine().Get<RenderSettings>();
    settings.SetFog(true);
    settings.SetFogColor({0.0f, 1.0f, 0.0f, 1.0f});
    settings.SetFogDensity(0.1f);
    const glm::ivec2 centre = OnScreen({0.0f, 0.0f, -1.0f});
    const Color fogged = PixelColor(Screenshot(), centre.x, centre.y);
    // exp(-0.1 * 4) of the lit red is kept, the rest is fog.
    const float kept = std::exp(-0.4f);
    EXPECT_NEAR(fogged.r, kLit * kept, 0.02f);
    EXPECT_NEAR(fogged.g, 1.0f - kept, 0.02f);
    settings.SetFog(false);

    // A one-texel-wide texture is a vertical gradient: dark below the horizon, light above, tinted.
    WriteTexture("sky/gradient.png", {1, 2, {0, 0, 0, 255, 255, 255, 255, 255}});
    settings.SetSkybox(AddMaterial("sky", {1.0f, 1.0f, 0.5f, 1.0f}, "sky/gradient"));
    const ImagePixels sky = Screenshot();
    const Color top = PixelColor(sky, 5, kHeight - 40);
    const Color bottom = PixelColor(sky, 5, 100);
    EXPECT_GT(top.r, bottom.r + 0.2f);
    EXPECT_NEAR(top.b, top.r * 0.5f, 0.02f);
    EXPECT_TRUE(IsRed(PixelColor(sky, centre.x, centre.y)));

    // An untextured sky is its flat colour; the shared material edited at run time shows at once.
    MaterialLibrary::Current().Edit(settings.Skybox()).SetTexture(Material::kMainTexture, "");
    MaterialLibrary::Current().Edit(settings.Skybox()).SetColor({0.5f, 0.0f, 0.5f, 1.0f});
    EXPECT_TRUE(Near(PixelColor(Screenshot(), 5, kHeight / 2), {0.5f, 0.0f, 0.5f, 1.0f}, 0.02f));
}

TEST_P(GlRendererTest, FogStartsAtItsDistanceAndFadesLinearlyToItsEnd) {
    RenderSettings& settings = GetEngine().Get<RenderSettings>();
    settings.SetFog(true);
    settings.SetFogColor({0.0f, 1.0f, 0.0f, 1.0f});
    const glm::ivec2 centre = OnScreen({0.0f, 0.0f, -1.0f});
    // The box's face is 4 units away: before the start nothing is fogged.
    settings.SetFogDensity(0.5f);
    settings.SetFogStart(5.0f);
    EXPECT_NEAR(PixelColor(Screenshot(), centre.x, centre.y).r, kLit, 0.02f);
    // Linear fog alone from 2 to 6 keeps half the light at 4.
    settings.SetFogDensity(0.0f);
    settings.SetFogStart(2.0f);
    settings.SetFogEnd(6.0f);
    Color fogged = PixelColor(Screenshot(), centre.x, centre.y);
    EXPECT_NEAR(fogged.r, kLit * 0.5f, 0.02f);
    EXPECT_NEAR(fogged.g, 0.5f, 0.02f);
    // Both: exp(-0.1 * 2) of that half.
    settings.SetFogDensity(0.1f);
    fogged = PixelColor(Screenshot(), centre.x, centre.y);
    EXPECT_NEAR(fogged.r, kLit * 0.5f * std::exp(-0.2f), 0.02f);
    // An end before the start is no end.
    settings.SetFogEnd(1.0f);
    EXPECT_NEAR(PixelColor(Screenshot(), centre.x, centre.y).r, kLit * std::exp(-0.2f), 0.02f);
    // Off the view's axis a point lies further than its depth, and the fog goes by the distance: with a
    // fog from 4 to 4.5 the face's middle is clear and a point near its corner is fogged.
    settings.SetFogDensity(0.0f);
    settings.SetFogStart(4.0f);
    settings.SetFogEnd(4.5f);
    const glm::vec3 corner(0.8f, 0.8f, -1.0f);
    const glm::ivec2 off = OnScreen(corner);
    const float kept = 1.0f - (glm::length(corner - glm::vec3(0.0f, 0.0f, -5.0f)) - 4.0f) / 0.5f;
    const ImagePixels shot = Screenshot();
    EXPECT_NEAR(PixelColor(shot, centre.x, centre.y).r, kLit, 0.02f);
    EXPECT_NEAR(PixelColor(shot, off.x, off.y).r, kLit * kept, 0.02f);
    EXPECT_NEAR(PixelColor(shot, off.x, off.y).g, 1.0f - kept, 0.02f);
}

TEST_P(GlRendererTest, TheSunCastsShadowsOnTheGroundAndTheLatestLightIsTheSun) {
    // The sun straight down over the box, a white floor under it.
    GameObject& sun = ActiveScene().CreateObject("Overhead Sun");
    sun.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    Light& light = sun.AddComponent<Light>();
    light.SetIntensity(0.5f);
    GameObject& floor = ActiveScene().CreateObject("Floor");
    floor.GetTransform().SetPosition({0.0f, -1.5f, 0.0f});
    auto& renderer = floor.AddComponent<MeshRenderer>();
    renderer.SetMesh(GetEngine().Get<AssetRegistry>().Resolve<Mesh>("mesh:plane"));
    renderer.SetMaterials({AddMaterial("floor", {1.0f, 1.0f, 1.0f, 1.0f})});
    const glm::ivec2 under = OnScreen({0.0f, -1.5f, -0.8f});
    const glm::ivec2 beside = OnScreen({2.5f, -1.5f, -0.8f});

    ImagePixels shot = Screenshot();
    // The light enabled last is the one that shines: the floor faces it squarely.
    EXPECT_NEAR(PixelColor(shot, beside.x, beside.y).r, 0.7f, 0.02f);
    EXPECT_NEAR(PixelColor(shot, under.x, under.y).r, 0.7f, 0.02f) << "no shadows without a strength";
    const GlRenderer::FrameStats plain = Runner().Renderer().LastFrame();

    light.SetShadowStrength(1.0f);
    shot = Screenshot();
    EXPECT_NEAR(PixelColor(shot, beside.x, beside.y).r, 0.7f, 0.02f);
    EXPECT_NEAR(PixelColor(shot, under.x, under.y).r, 0.2f, 0.02f) << "the box's shadow leaves the ambient";
    light.SetShadowStrength(0.5f);
    shot = Screenshot();
    EXPECT_NEAR(PixelColor(shot, under.x, under.y).r, 0.45f, 0.02f);

    // The shadow map's draws are counted with the rest: the box and the floor twice, the UI's runs once.
    const GlRenderer::FrameStats shadowed = Runner().Renderer().LastFrame();
    EXPECT_EQ(plain.sceneDrawCalls, 2);
    EXPECT_EQ(shadowed.sceneDrawCalls, 4);
    EXPECT_EQ(shadowed.drawCalls, 4 + shadowed.uiDraws);
    EXPECT_EQ(shadowed.triangles - plain.triangles, 12 + 200);
    // While nothing moves the kept map of the still casters serves: no caster is drawn, the shadow stays.
    shot = Screenshot();
    EXPECT_NEAR(PixelColor(shot, under.x, under.y).r, 0.45f, 0.02f);
    EXPECT_EQ(Runner().Renderer().LastFrame().sceneDrawCalls, 2);
    // A kept caster that moves takes its shadow along in that very frame.
    box_->GetTransform().SetPosition({2.5f, 0.0f, 0.0f});
    shot = Screenshot();
    EXPECT_NEAR(PixelColor(shot, under.x, under.y).r, 0.7f, 0.02f);
    EXPECT_NEAR(PixelColor(shot, beside.x, beside.y).r, 0.45f, 0.02f);
    box_->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    // A floor that casts no shadows stays out of the map and still takes the box's shadow.
    renderer.SetCastShadows(false);
    shot = Screenshot();
    EXPECT_NEAR(PixelColor(shot, under.x, under.y).r, 0.45f, 0.02f);
    EXPECT_EQ(Runner().Renderer().LastFrame().sceneDrawCalls, 3);
    EXPECT_EQ(Runner().Renderer().LastFrame().triangles - plain.triangles, 12);
    // Out of the camera's sight the box is not drawn, yet its shadow still falls where the camera looks.
    box_->GetTransform().SetPosition({0.0f, 0.0f, -7.0f});
    floor.GetTransform().SetPosition({0.0f, -1.5f, -5.0f});
    Screenshot();
    EXPECT_EQ(Runner().Renderer().LastFrame().sceneDrawCalls, 2) << "the floor, and the box into the map";
    box_->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    floor.GetTransform().SetPosition({0.0f, -1.5f, 0.0f});

    sun.SetActive(false);
    const glm::ivec2 centre = OnScreen({0.0f, 0.0f, -1.0f});
    EXPECT_NEAR(PixelColor(Screenshot(), centre.x, centre.y).r, kLit, 0.02f) << "the first sun is back";
}

TEST_P(GlRendererTest, SamplesMaterialTexturesWithOffsetAndScale) {
    // Left texel red, right texel green, across the box's face turned to the camera.
    WriteTexture("props/halves.png", {2, 1, {255, 0, 0, 255, 0, 255, 0, 255}});
    box_->SetMaterials({AddMaterial("halves", {1.0f, 1.0f, 1.0f, 1.0f}, "props/halves")});
    const glm::ivec2 left = OnScreen({-0.5f, 0.0f, -1.0f});
    const glm::ivec2 right = OnScreen({0.5f, 0.0f, -1.0f});
    ImagePixels shot = Screenshot();
    EXPECT_TRUE(IsRed(PixelColor(shot, left.x, left.y)));
    EXPECT_GT(PixelColor(shot, right.x, right.y).g, 0.5f);

    // A renderer's own copy scrolled by half a texture swaps the halves on that renderer.
    box_->GetMaterial(0).SetTextureOffset(Material::kMainTexture, {0.5f, 0.0f});
    shot = Screenshot();
    EXPECT_GT(PixelColor(shot, left.x, left.y).g, 0.5f);
    EXPECT_TRUE(IsRed(PixelColor(shot, right.x, right.y)));

    // A texture that is not there draws plain white, logged once.
    box_->SetMaterials({AddMaterial("missing", {1.0f, 1.0f, 1.0f, 1.0f}, "props/nothing")});
    Screenshot();
    shot = Screenshot();
    EXPECT_TRUE(Near(PixelColor(shot, left.x, left.y), {kLit, kLit, kLit, 1.0f}));
    EXPECT_EQ(Harness().CountLog("texture props/nothing"), 1);
}

TEST_P(GlRendererTest, DrawsSpritesFilledImagesAndParticles) {
    // The square shows the right half of a texture sprite (red texels left, blue right), filled halfway
    // from the left; away from the sprite's edge, where filtering mixes in the neighbouring texel.
    ImagePixels halves{8, 1, {}};
    for (int x = 0; x < 8; ++x) {
        halves.rgba.insert(halves.rgba.end(), {static_cast<std::uint8_t>(x < 4 ? 255 : 0), 0,
                                               static_cast<std::uint8_t>(x < 4 ? 0 : 255), 255});
    }
    WriteTexture("ui/two.png", halves);
    auto sprite = std::make_unique<Sprite>();
    sprite->name = "blue_half";
    sprite->texture = "ui/two.png";
    sprite->rect = glm::vec4(4, 0, 4, 1);
    square_->SetSprite(
        Asset<Sprite>(&GetEngine().Get<AssetRegistry>().Add("sprite", "blue_half", std::move(sprite))));
    square_->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    square_->SetImageType(ImageType::Filled);
    square_->SetFillAmount(0.5f);
    const ImagePixels shot = Screenshot();
    EXPECT_EQ(CountPixels(shot, 16, 8, 20, 64, IsPureBlue), 20 * 64);
    EXPECT_TRUE(Near(PixelColor(shot, 50, 40), kClear));

    // A burst of large yellow particles between the camera and the box.
    GameObject& burst = ActiveScene().CreateObject("Burst");
    burst.GetTransform().SetPosition({0.0f, 0.0f, -3.0f});
    auto& particles = burst.AddComponent<ParticleSystem>();
    particles.SetStartColor({1.0f, 1.0f, 0.0f, 1.0f});
    particles.SetStartSize(1.0f);
    particles.SetStartSpeed(0.0f);
    particles.SetEmissionRate(0.0f);
    particles.SetBurstCount(5);
    particles.Play();
    Runner().RunFrames(1);
    const auto yellow = [](const Color& c) { return c.r > 0.9f && c.g > 0.9f && c.b < 0.1f; };
    const int drawn = CountPixels(Screenshot(), 0, 0, kWidth, kHeight, yellow);
    EXPECT_GT(drawn, 1000);
    EXPECT_EQ(Runner().Renderer().LastFrame().particles, 5);
    particles.Stop(true, true);
    EXPECT_EQ(CountPixels(Screenshot(), 0, 0, kWidth, kHeight, yellow), 0);
}

TEST_P(GlRendererTest, FollowsTheScreenAsTheWindowIsResized) {
    // Framebuffer and Screen change together; the UI and the camera lay out for the new size.
    const GLFWvidmode* mode = glfwGetVideoMode(glfwGetPrimaryMonitor());
    ASSERT_NE(mode, nullptr);
    const glm::ivec2 monitor(mode->width, mode->height);
    Runner().SetFullscreen(true);
    for (int i = 0; i < 50 && Runner().FramebufferSize() != monitor; ++i) {
        Runner().RunFrames(1);
    }
    ASSERT_EQ(Runner().FramebufferSize(), monitor);
    EXPECT_EQ(Screen::Width(), monitor.x);
    EXPECT_EQ(Screen::Height(), monitor.y);
    const ImagePixels full = Screenshot();
    ASSERT_EQ(full.width, monitor.x);
    // The blue square is 200 canvas units from 20 in, at the canvas's new scale.
    const float scale = Canvas::ScaleFor(glm::vec2(monitor), {1920.0f, 1080.0f}, 0.5f);
    const int low = static_cast<int>(std::ceil(20.0f * scale)) + 1;
    const int side = static_cast<int>(200.0f * scale) - 2;
    EXPECT_EQ(CountPixels(full, low, low, side, side, IsPureBlue), side * side);
    EXPECT_TRUE(IsRed(PixelColor(full, monitor.x / 2, monitor.y / 2)));
    Runner().SetFullscreen(false);
    for (int i = 0; i < 50 && Runner().FramebufferSize() != glm::ivec2(kWidth, kHeight); ++i) {
        Runner().RunFrames(1);
    }
    EXPECT_EQ(Screen::Width(), kWidth);
    EXPECT_EQ(Screen::Height(), kHeight);
}

INSTANTIATE_TEST_SUITE_P(Dialects, GlRendererTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Es30" : "Gl33";
                         });

}  // namespace
