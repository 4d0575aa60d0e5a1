// An X server for tests that open windows: a private Xvfb started once per test process, drawn by Mesa's
// software renderer, so pictures are the same on every machine.
#pragma once

#include <string>

namespace vantage::test {

class VirtualDisplay {
public:
    // Starts Xvfb (the first call) and points DISPLAY at it; falls back to an existing DISPLAY when Xvfb
    // is not installed. False, with the reason, when there is no X server to be had: tests then skip.
    static bool Ensure(std::string& whyNot);
};

}  // namespace vantage::test
