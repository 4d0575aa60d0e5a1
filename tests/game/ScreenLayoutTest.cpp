/*
 * Lays the shipped screens out on three screen shapes and checks that labels and buttons stay on
 * the screen and clear of each other. For each screen, Show switches the canvas over, Elements
 * measures what is visible in pixels, and ExpectLaidOut compares the rectangles. Show first undoes
 * what the previous call changed, so one scene serves every screen in turn. The font is baked once
 * for the suite and shared, because label sizes are taken from the letters themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/GameContent.h"
#include "game/MyGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/gl/GlUiPass.h"
#include "platform/render/gl/TextLayout.h"
#include "platform/services/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/GameScene.h"

using namespace vantage;
using namespace vantage::test;

namespace {

// A phone held sideways: the common 16:9, today's tall 19.5:9 and a tablet's 4:3.
struct Shape {
    const char* name;
    int width;
    int height;
};
// The height is the same throughout, so the shapes differ in width alone, from 1440 to 2340.
constexpr Shape kShapes[] = {{"16:9", 1920, 1080}, {"19.5:9", 2340, 1080}, {"4:3", 1440, 1080}};

// One screen of the game: the canvas's panels it shows (every other one hidden), objects below them that
// the game shows on it, and the texts the game writes into its labels while it plays.
struct ScreenSetup {
    const char* name;
    std::vector<std::string> shown;
    // Pairs of a label's path and the text to put in it, chosen long so that the layout is tried
    // at its tightest.
    std::vector<std::pair<std::string, std::string>> texts;
};

// What a player reads or presses, where it is on the screen.
struct Element {
    std::string what;
    Rect rect;
    // Lets ExpectLaidOut tell a button's caption from a neighbour by their places in the
    // hierarchy.
    const GameObject* object = nullptr;
    bool button = false;
};

bool Overlap(const Rect& a, const Rect& b) {
    // A pixel of slack: neighbours laid edge to edge round to the same pixel line.
    constexpr float kSlack = 1.0f;
    // They overlap only when they share more than a pixel on both axes. If a ends at 100, a
    // neighbour starting at 99.5 passes (100.5 is not below 100), while one starting at 98
    // overlaps (99 is).
    return a.min.x + kSlack < b.Max().x && b.min.x + kSlack < a.Max().x && a.min.y + kSlack < b.Max().y &&
           b.min.y + kSlack < a.Max().y;
}

bool Within(const Rect& inner, glm::vec2 screen) {
    constexpr float kSlack = 1.0f;
    // The slack goes outwards here: an edge at -1 still counts as on the screen, one at -1.5 does
    // not.
    return inner.min.x >= -kSlack && inner.min.y >= -kSlack && inner.Max().x <= screen.x + kSlack &&
           inner.Max().y <= screen.y + kSlack;
}

bool IsBelow(const GameObject& object, const GameObject& ancestor) {
    // Starts at the parent, so an object is not below itself; an ancestor at any depth counts.
    for (const Transform* t = object.GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        if (&t->GetGameObject() == &ancestor) {
            return true;
        }
    }
    return false;
}

class ScreenLayout : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::ifstream in(std::string(VANTAGE_CONTENT_DIR) + "/" + GlUiPass::kFontFile, std::ios::binary);
        // Nothing is asserted here; SetUp checks the font before each test.
        font_ = FontAtlas::Bake({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    }
    static void TearDownTestSuite() { font_.reset(); }

    // A failed assertion here keeps the test body from running, so the tests can use the font and
    // the manager unchecked.
    void SetUp() override {
        ASSERT_NE(font_, nullptr) << "the bundled font does not load";
        // The content has to be in place before Load, which builds the scene from it.
        UseGameContent(game_.GetEngine(), VANTAGE_CONTENT_DIR);
        game_.Load();
        game_.Step();
        ASSERT_NE(MyGameManager::Instance, nullptr) << "the game scene did not load";
    }

    // Hides every panel of the canvas and what the last screen showed, then shows the screen's objects with
    // their parents.
    void Show(const ScreenSetup& screen) {
        // The loop over the canvas's children below reaches only the first level, so deeper
        // objects that the last screen turned on are turned off here.
        for (GameObject* shown : shown_) {
            shown->SetActive(false);
        }
        shown_.clear();
        // Put back before new texts are written; otherwise the next call would save a test text as
        // the original.
        for (const auto& [label, text] : written_) {
            label->SetText(text);
        }
        written_.clear();
        GameObject& canvas = game_.Find("Canvas");
        for (int i = 0; i < canvas.GetTransform().ChildCount(); ++i) {
            canvas.GetTransform().GetChild(i).GetGameObject().SetActive(false);
        }
        for (const std::string& path : screen.shown) {
            // Climbs from the object up to the canvas, turning on each parent on the way: for
            // Canvas/ShopPanel/UnlockGunBtn that is the button, then ShopPanel. The path must lie
            // below the canvas, or the climb would run out of parents.
            for (GameObject* at = &game_.Find(path); at != &canvas;
                 at = &at->GetTransform().Parent()->GetGameObject()) {
                // Objects that were already on are not recorded, so the next call leaves them as
                // the scene has them.
                if (!at->ActiveSelf()) {
                    at->SetActive(true);
                    shown_.push_back(at);
                }
            }
        }
        for (const auto& [path, text] : screen.texts) {
            Text& label = *game_.Find(path).GetComponent<Text>();
            written_.emplace_back(&label, label.GetText());
            label.SetText(text);
        }
    }

    // The visible labels (where their letters are drawn) and the buttons, in screen pixels.
    std::vector<Element> Elements() {
        GameObject& canvasObject = game_.Find("Canvas");
        const float scale = canvasObject.GetComponent<Canvas>()->ScaleFactor();
        std::vector<Element> found;
        std::vector<Text*> texts;
        canvasObject.GetComponentsInChildren<Text>(texts);
        std::vector<TextLayout::Quad> glyphs;
        for (const Text* text : texts) {
            // An empty or fully transparent label draws nothing that could collide.
            if (text->GetText().empty() || text->GetColor().a <= 0.0f) {
                continue;
            }
            const Rect box = text->GetGameObject().GetComponent<RectTransform>()->ScreenRect();
            // Font sizes are in canvas units but the rectangle is in pixels, so the box is divided
            // by the scale for the layout and the result multiplied back. At a scale of 2, a box
            // 400 pixels wide is laid out as 200 units.
            const Rect units{box.min / scale, box.size / scale};
            TextLayout::Lay(*font_, text->GetText(), static_cast<float>(text->FontSize()), text->Alignment(),
                            units, glyphs);
            // Without letters the bounds below would keep their inverted starting values and give
            // a senseless rectangle.
            if (glyphs.empty()) {
                continue;
            }
            // Starts inside out, so that the first letter sets both corners.
            glm::vec2 low(1e9f);
            glm::vec2 high(-1e9f);
            for (const TextLayout::Quad& glyph : glyphs) {
                low = glm::min(low, glyph.rect.min);
                high = glm::max(high, glyph.rect.Max());
            }
            found.push_back(
                {std::string("the label ") + text->GetGameObject().Path() + " (\"" + text->GetText() + "\")",
                 {low * scale, (high - low) * scale},
                 &text->GetGameObject(),
                 false});
        }
        std::vector<Button*> buttons;
        canvasObject.GetComponentsInChildren<Button>(buttons);
        for (const Button* button : buttons) {
            // A button counts with its whole rectangle, not just what is drawn on it.
            found.push_back({std::string("the button ") + button->GetGameObject().Path(),
                             button->GetGameObject().GetComponent<RectTransform>()->ScreenRect(),
                             &button->GetGameObject(), true});
        }
        return found;
    }

    void ExpectLaidOut(const std::vector<Element>& elements, glm::vec2 screen) {
        for (std::size_t i = 0; i < elements.size(); ++i) {
            const Element& a = elements[i];
            EXPECT_TRUE(Within(a.rect, screen)) << a.what << " leaves the screen";
            // Starting after i compares each pair once and no element with itself. The checks are
            // expectations, so one run lists every misplaced element.
            for (std::size_t j = i + 1; j < elements.size(); ++j) {
                const Element& b = elements[j];
                // A button's own caption lies on it.
                const bool caption = (a.button && IsBelow(*b.object, *a.object)) ||
                                     (b.button && IsBelow(*a.object, *b.object));
                EXPECT_TRUE(caption || !Overlap(a.rect, b.rect)) << a.what << " and " << b.what << " overlap";
            }
        }
    }

    // The longest of the texts, with its line breaks ("//n") as the briefing shows them.
    static std::string Longest(const List<std::string>& texts) {
        std::string longest;
        for (const std::string& text : texts) {
            // Lengths are compared with the markers still in, and the first of equal texts wins;
            // an empty list gives an empty text.
            longest = text.size() > longest.size() ? text : longest;
        }
        std::string shown;
        for (std::size_t i = 0; i < longest.size();) {
            // Three characters become one line break, so "a//nb" shrinks from five characters to
            // three. The loop header has no increment because each branch moves on by its own
            // amount.
            if (longest.compare(i, 3, "//n") == 0) {
                shown.push_back('\n');
                i += 3;
            } else {
                shown.push_back(longest[i++]);
            }
        }
        return shown;
    }

    GameScene game_;
    // What the last screen showed and the texts it wrote over, to be put back for the next one.
    std::vector<GameObject*> shown_;
    // Holds pointers into the scene, so the scene must not be reloaded between two calls of Show.
    std::vector<std::pair<Text*, std::string>> written_;
    static inline std::unique_ptr<FontAtlas> font_;
};

TEST_F(ScreenLayout, EveryScreenKeepsItsLabelsAndButtonsApartAndOnScreenOnEveryShape) {
    MyGameManager& manager = game_.Manager();
    const std::string cash = "1234567";
    const std::string hud = "Canvas/Gp_Panel/";
    const std::vector<std::pair<std::string, std::string>> counters = {
        {hud + "MissionNoTxt", "Task No 50"},
        {hud + "KillCounter/KillCountBg/KillCountTxt", "10 / 10"},
        {hud + "KillCountBossObj/KillCountBossTxt", "1 / 1"}};
    const std::vector<ScreenSetup> screens = {
        {"the main menu", {"Canvas/MM_Panel"}, {{"Canvas/MM_Panel/Cash", cash}}},
        {"the mission chooser", {"Canvas/LevelSelectionPanel"}, {}},
        {"the practice chooser", {"Canvas/PracticeModePanel"}, {}},
        {"the zombie chooser", {"Canvas/ZombieModePanel"}, {}},
        {"the shop, a gun chosen",
         {"Canvas/ShopPanel", "Canvas/ShopPanel/UnlockGunBtn"},
         {{"Canvas/ShopPanel/Cash", cash}}},
        {"the shop, a character chosen", {"Canvas/ShopPanel", "Canvas/ShopPanel/SelectCharacterBtn"}, {}},
        {"the daily reward calendar", {"Canvas/DailyRewardPanel"}, {}},
        {"the settings", {"Canvas/Settings"}, {{"Canvas/Settings/Cash", cash}}},
        {"the briefing",
         {hud + "TapObj", hud + "KillCountBossObj", hud + "CrossBtn", hud + "SettingBtn",
          "Canvas/M_AssignObj", "Canvas/M_AssignObj/M_PlayNow"},
         {{"Canvas/M_AssignObj/MissionDesText", Longest(manager.MissionTextsStrings)}}},
        {"the mission, boss counter shown",
         {hud + "HealthBar", hud + "KillCountBossObj", hud + "ScoreObj", hud + "CrossBtn", hud + "HandObj",
          hud + "TapObj"},
         {{hud + "ScoreObj/ScoreTxt", "+1000"}, {hud + "HeadShotScoreTxt", "+1000"}}},
        {"the mission, arrows counted", {hud + "HealthBar", hud + "ArrowIcons", hud + "SettingBtn"}, {}},
        {"the mission complete panel",
         {"Canvas/Result/completePanel"},
         {{"Canvas/Result/completePanel/TotalScoreTxt", "12550"},
          {"Canvas/Result/completePanel/BaseNameTxt", Longest(manager.BaseNameStrings)}}},
        {"the mission failed panel", {"Canvas/Result/failPanel"}, {}},
        {"the death panel", {"Canvas/Result/YouDiedPanel"}, {}},
        {"the loading cover", {"Canvas/LoadingPanel"}, {}},
    };
    for (const Shape& shape : kShapes) {
        // Set before Show and the wait, so that the canvas scale and the rectangles belong to this
        // shape when they are measured.
        Screen::SetSize(shape.width, shape.height);
        const glm::vec2 size(static_cast<float>(shape.width), static_cast<float>(shape.height));
        for (const ScreenSetup& screen : screens) {
            SCOPED_TRACE(std::string(screen.name) + " on a " + shape.name + " screen");
            Show(screen);
            for (const auto& [path, text] : counters) {
                // Written past Show's bookkeeping, so these texts are not put back; they are the
                // same for every screen.
                game_.Find(path).GetComponent<Text>()->SetText(text);
            }
            // Laid out at rest, once the panels have risen into place.
            game_.StepSeconds(0.25f);
            ExpectLaidOut(Elements(), size);
        }
        // The notices show over whatever screen is open, each alone.
        for (const char* notice : {"UnlockLvlNot", "AdNotObj", "ShopNotObj"}) {
            SCOPED_TRACE(std::string("the notice ") + notice + " on a " + shape.name + " screen");
            Show({notice, {}, {}});
            // Compared as a string, because comparing the bare pointers would test addresses
            // instead of letters.
            if (std::string(notice) == "UnlockLvlNot") {
                manager.ShowUnlockNot();
            } else if (std::string(notice) == "AdNotObj") {
                manager.ShowAdNot("Reward added.", true);
            } else {
                manager.ShowShopNot("Not enough cash.");
            }
            ExpectLaidOut(Elements(), size);
        }
    }
}

}  // namespace
