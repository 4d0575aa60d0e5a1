/*
 * Checks which argument lists CommandLine::Parse accepts, what it stores from them and what it
 * says when it refuses one. Accepted lists come first, then a table of bad ones, and one error
 * string serves them all.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

using namespace vantage;

TEST(CommandLine, ReadsKnownArgumentsAndRefusesTheRest) {
    std::string error;
    // The screenshot is accepted because --frames comes with it; the table below holds the same
    // request without it.
    auto line = CommandLine::Parse({"--data-dir", "/tmp/v", "--frames", "60", "--mission", "2",
                                    "--screenshot", "a.png", "--scene", "s.json"},
                                   error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->dataDir, "/tmp/v");
    EXPECT_EQ(line->frames, 60);
    EXPECT_EQ(line->mission, 2);
    EXPECT_EQ(line->screenshot, "a.png");
    EXPECT_EQ(line->scene, "s.json");
    // A flag that was not given stays false.
    EXPECT_FALSE(line->headless);
    ASSERT_TRUE(CommandLine::Parse({"--headless"}, error));
    line = CommandLine::Parse({"--bot", "--mission", "3", "--seed", "4294967295"}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_TRUE(line->bot);
    // This is the greatest value 32 bits can hold; one more is refused below.
    EXPECT_EQ(line->seed, 4294967295u);
    line = CommandLine::Parse({"--arena", "2"}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->arena, 2);
    // With only an arena given the mission reads -1, because 0 is a real mission.
    EXPECT_EQ(line->mission, -1);
    line = CommandLine::Parse({"--bot", "--arena", "1"}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_TRUE(line->bot);
    EXPECT_EQ(line->arena, 1);

    struct Bad {
        std::vector<std::string> arguments;
        // Only a part of the expected error, so the wording around it may change.
        const char* message;
    };
    // Several rows lie just outside a range: 0 frames where 1 is the least, mission 50 after 49,
    // arena 3 after 2. Others join arguments that are accepted alone but not together, such as
    // --arena 1 with --mission 4.
    const Bad cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "whole number from 1 to 1000000"},
        {{"--frames", "12x"}, "whole number"},
        {{"--mission", "50"}, "a mission from 0 to 49"},
        {{"--arena", "3"}, "an arena from 0 to 2, not \"3\""},
        {{"--arena", "-1"}, "an arena from 0 to 2"},
        {{"--arena", "1", "--mission", "4"}, "give one of them"},
        {{"--data-dir", ""}, "--data-dir needs a path"},
        {{"--scene", ""}, "--scene needs a path"},
        {{"--screenshot", "a.png"}, "--screenshot needs --frames N"},
        {{"--headless", "--frames", "5", "--screenshot", "a.png"}, "does not go with --headless"},
        {{"--fullscreen"}, "unknown argument \"--fullscreen\""},
        {{"--bot"}, "it needs --mission N or --arena N"},
        {{"--bot", "--mission", "1", "--frames", "9"}, "takes no --frames"},
        {{"--seed", "-1"}, "--seed takes a whole number"},
        {{"--seed", "4294967296"}, "--seed takes a whole number"},
        {{"--input", "a.txt", "--frames", "9"}, "--input plays its script in the window"},
        {{"--input", "a.txt", "--headless"}, "no --headless"},
        {{"--input", ""}, "--input needs a path"},
    };
    for (const Bad& c : cases) {
        EXPECT_FALSE(CommandLine::Parse(c.arguments, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}
