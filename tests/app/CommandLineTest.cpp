#include <gtest/gtest.h>

#include "app/CommandLine.h"

using namespace vantage;

TEST(CommandLine, ReadsKnownArgumentsAndRefusesTheRest) {
    std::string error;
    auto line = CommandLine::Parse({"--data-dir", "/tmp/v", "--frames", "60", "--headless"}, error);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->dataDir, "/tmp/v");
    EXPECT_EQ(line->frames, 60);

    struct Bad {
        std::vector<std::string> arguments;
        const char* message;
    };
    const Bad cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "whole number from 1 to 1000000"},
        {{"--frames", "12x"}, "whole number"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--fullscreen"}, "unknown argument \"--fullscreen\""},
    };
    for (const Bad& c : cases) {
        EXPECT_FALSE(CommandLine::Parse(c.arguments, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}
