/*
 * Checks how JSON definitions become sprites. The first test defines a texture sprite and a colour
 * sprite in an engine's asset registry and reads both back by their "sprite:" reference. The
 * second hands bad definitions straight to Sprite::Define and expects a LoadError whose text names
 * the problem.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/data/AssetRegistry.h"
#include "platform/ui/Sprite.h"

using namespace vantage;
using nlohmann::json;

TEST(Sprite, DefinesTextureAndColourSprites) {
    Engine engine;
    AssetRegistry& assets = engine.Get<AssetRegistry>();
    assets.Define(
        "sprite", "boss_3",
        json::parse(
            R"({"texture": "ui/bosses/boss_3.png", "rect": [0, 64, 128, 64], "border": [4, 4, 4, 4]})"));
    assets.Define("sprite", "white", json::parse(R"({"color": "#ffffff80"})"));

    const Sprite& boss = *assets.Resolve<Sprite>("sprite:boss_3");
    EXPECT_EQ(boss.name, "boss_3");
    EXPECT_EQ(boss.texture, "ui/bosses/boss_3.png");
    // ASSERT ends the test here if the rect is absent, because the next line dereferences the
    // optional.
    ASSERT_TRUE(boss.rect.has_value());
    EXPECT_EQ(*boss.rect, glm::vec4(0, 64, 128, 64));
    EXPECT_EQ(boss.border, glm::vec4(4, 4, 4, 4));

    const Sprite& white = *assets.Resolve<Sprite>("sprite:white");
    EXPECT_TRUE(white.texture.empty());
    EXPECT_FALSE(white.rect.has_value());
    // The last two hex digits are the alpha: 0x80 is 128, so 128/255, about 0.502.
    EXPECT_NEAR(white.color.a, 128.0f / 255.0f, 1e-6f);
}

TEST(Sprite, RefusesDefinitionsThatDoNotFit) {
    struct Case {
        const char* definition;
        const char* problem;
    };
    // Some rows also fix which check answers first. "../" is reported as climbing out, not as a
    // name starting with '.', and a bad colour is reported before the rect that a colour sprite
    // may not have. In the backslash row the raw string keeps both characters, and JSON reads them
    // as one backslash.
    const Case cases[] = {
        {R"({"texture": "../secrets/key.png"})", "climbs out"},
        {R"({"texture": "/etc/passwd.png"})", "is absolute"},
        {R"({"texture": "ui//a.png"})", "empty name"},
        {R"({"texture": "ui/a.png/"})", "empty name"},
        {R"({"texture": ".hidden.png"})", "starting with '.'"},
        {R"({"texture": "ui\\a.png"})", "contains a backslash"},
        {R"({"texture": "ui/a b.png"})", "may hold only"},
        {R"({"texture": "ui/a.bmp"})", "not a .png or .jpg"},
        {R"({"texture": 3})", "expected texture file name"},
        {R"({"texture": "a.png", "color": "#ffffff"})", "either a \"texture\" or a \"color\""},
        {R"({})", "either a \"texture\" or a \"color\""},
        {R"({"color": "#fff", "rect": [0, 0, 1, 1]})", "expected colour"},
        {R"({"color": "#ffffff", "rect": [0, 0, 1, 1]})", "no texture rect"},
        {R"({"texture": "a.png", "rect": [0, 0, 0, 8]})", "width and a height above 0"},
        {R"({"texture": "a.png", "border": [1, -1, 1, 1]})", "must not be negative"},
        {R"({"texture": "a.png", "pivot": [0, 0]})", "unknown field pivot"},
        {R"("a.png")", "expected sprite definition"},
    };
    // A definition that is accepted adds a failure and the loop goes on, so one run reports each
    // row that misbehaves.
    for (const Case& c : cases) {
        try {
            Sprite::Define("s", json::parse(c.definition));
            ADD_FAILURE() << c.definition << " was accepted";
        } catch (const LoadError& e) {
            // Matches a part of the message, so the wording around it can change without breaking
            // the row.
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos)
                << c.definition << ": " << e.what();
        }
    }
    const std::string tooLong(256, 'a');
    // The 256-character name is built at run time, and the type of the exception is what counts
    // here, not its text.
    EXPECT_THROW(Sprite::Define("s", json{{"texture", tooLong}}), LoadError);
}
