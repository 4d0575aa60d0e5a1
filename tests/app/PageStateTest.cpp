/*
 * Drives a game engine through a few frames and checks the JSON text that AnswerPageQuery gives to
 * requests for the whole state, an object's rectangle on screen or its point in the world. Each
 * test builds its own GameScene, loads it and steps it before asking, since the answers describe
 * that live scene. Failed requests must come back as answers too and leave the state as it was.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/PageState.h"
#include "platform/storage/StoredSettings.h"
#include "support/GameScene.h"

using namespace vantage;
using Json = nlohmann::json;

namespace {
// Parsing throws on text that is not JSON, so a malformed answer fails the calling test as well.
Json Ask(test::GameScene& game, const std::string& request) {
    return Json::parse(AnswerPageQuery(game.GetEngine(), request));
}

TEST(PageState, TellsWhatIsShownWhereAndWhatIsStored) {
    test::GameScene game;
    game.Load();
    game.Step(3);
    StoredSettings::SetFloat("SoundVolume", 0.5f);
    StoredSettings::SetString("Name", "Ana");

    Json state = Ask(game, "state");
    EXPECT_EQ(state["frame"], 3);
    const auto& panels = state["panels"];
    EXPECT_NE(std::find(panels.begin(), panels.end(), "Canvas/MM_Panel"), panels.end()) << panels;
    EXPECT_EQ(std::find(panels.begin(), panels.end(), "Canvas/Gp_Panel"), panels.end()) << panels;
    EXPECT_EQ(state["aiming"], false);
    EXPECT_EQ(state["mainCamera"]["path"], "MainCamera");
    EXPECT_EQ(state["settings"]["SoundVolume"], 0.5);
    EXPECT_EQ(state["settings"]["Name"], "Ana");

    Json cash = Ask(game, "rect Canvas/MM_Panel/Cash");
    EXPECT_EQ(cash["shown"], true);
    // A missing "rect" reads as null, whose size is 0, so this stops the test before the width
    // below is converted from null, which would throw.
    ASSERT_EQ(cash["rect"].size(), 4u);
    EXPECT_GT(cash["rect"][2].get<float>(), 0.0f);
    Json hidden = Ask(game, "rect Canvas/Gp_Panel/AimArea");
    EXPECT_EQ(hidden["found"], true);
    EXPECT_EQ(hidden["shown"], false);

    Json camera = Ask(game, "point MainCamera");
    EXPECT_EQ(camera["found"], true);
    EXPECT_EQ(camera["point"].size(), 3u);
}

TEST(PageState, AnswersBadRequestsWithoutChangingAnything) {
    test::GameScene game;
    game.Load();
    game.Step();
    const std::string before = AnswerPageQuery(game.GetEngine(), "state");
    for (const char* request : {"rect No/Such/Object", "point ", "rect", "delete everything", ""}) {
        Json answer = Ask(game, request);
        // An unknown object may answer found as false instead of an error. If both keys are
        // absent, "found" reads as null, which does not equal false, and the check fails.
        EXPECT_TRUE(answer.contains("error") || answer["found"] == false) << request << ": " << answer;
    }
    // No frame runs between the two queries, so even the frame number must match and the texts can
    // be compared whole.
    EXPECT_EQ(AnswerPageQuery(game.GetEngine(), "state"), before);
}

}  // namespace
