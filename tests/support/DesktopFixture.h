// Test support for the desktop window: a virtual display, a content folder of the test's own (with the
// bundled font), a runner at 640x360 without sound or multisampling, and screenshots read back.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/app/DesktopRunner.h"
#include "platform/core/Color.h"
#include "platform/render/gl/ImageFile.h"
#include "support/SceneHarness.h"
#include "support/TempFolder.h"

namespace vantage::test {

class DesktopFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 360;

    // Skips the test when no X server can be had.
    void SetUp() override;
    void TearDown() override;

    // 640x360, no vsync, multisampling or sound.
    static DesktopOptions TestOptions(bool openGlEs = false);
    DesktopRunner& OpenWindow(bool openGlEs = false);
    DesktopRunner& OpenWindow(const DesktopOptions& options);
    // Draws the current state and reads the PNG it wrote back, bottom row first.
    ImagePixels Screenshot();
    // Writes a picture into the content folder under `name`.
    void WriteTexture(const std::string& name, const ImagePixels& image);

    Engine& GetEngine() { return harness_.GetEngine(); }
    Scene& ActiveScene() { return harness_.ActiveScene(); }
    SceneHarness& Harness() { return harness_; }
    DesktopRunner& Runner() { return *runner_; }
    const TempFolder& Content() const { return content_; }

    static Color PixelColor(const ImagePixels& image, int x, int y);
    // How many pixels of a region (x, y from the bottom-left, width, height) pass a test.
    template <class F>
    static int CountPixels(const ImagePixels& image, int x0, int y0, int w, int h, F&& pass) {
        int count = 0;
        for (int y = y0; y < y0 + h; ++y) {
            for (int x = x0; x < x0 + w; ++x) {
                count += pass(PixelColor(image, x, y)) ? 1 : 0;
            }
        }
        return count;
    }

private:
    TempFolder content_;
    TempFolder shots_;
    SceneHarness harness_;
    std::unique_ptr<DesktopRunner> runner_;
    int shotNumber_ = 0;
};

}  // namespace vantage::test
