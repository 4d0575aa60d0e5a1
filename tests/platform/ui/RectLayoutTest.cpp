/*
 * Checks how canvas units turn into screen pixels and where anchored rectangles end up.
 * Canvas::ScaleFor is tested on its own first; then whole layouts are built at several screen
 * sizes and their screen rectangles compared with values worked out by hand. Each rectangle builds
 * on its parent's, from canvas to panel to child.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "UiProbe.h"
#include "platform/services/Screen.h"
#include "support/SceneHarness.h"

using namespace vantage;

TEST(CanvasScale, MatchesWidthAndHeightHalfwayInLogSpace) {
    struct Case {
        glm::vec2 screen;
        float match;
        float scale;
    };
    // The scale is (width / 1920)^(1 - match) * (height / 1080)^match. For 2400x1080 at 0.5 the
    // ratios are 1.25 and 1, giving sqrt(1.25); for 1080x1920 they are 0.5625 and 1.7778, which
    // cancel to 1. An empty screen gives 1 and not 0.
    const Case cases[] = {
        {{1920, 1080}, 0.5f, 1.0f},       {{3840, 2160}, 0.5f, 2.0f},
        {{1280, 720}, 0.5f, 2.0f / 3.0f}, {{2400, 1080}, 0.5f, std::sqrt(1.25f)},
        {{1080, 1920}, 0.5f, 1.0f},       {{2400, 1080}, 0.0f, 1.25f},
        {{2400, 1080}, 1.0f, 1.0f},       {{0, 0}, 0.5f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Canvas::ScaleFor(c.screen, {1920, 1080}, c.match), c.scale, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

TEST(RectLayout, PlacesElementsUnderTheCanvasScale) {
    struct Case {
        glm::vec2 screen;
        Rect badge, panel, child;
    };
    const float s = std::sqrt(1.25f);
    // At scale 1 the badge starts at 1920 - 20 - 200 = 1700 and 1080 - 20 - 100 = 960. The child
    // starts 10 units inside the panel's corner at 20, so at 30. At 3840x2160 every number
    // doubles.
    const Case cases[] = {
        {{1920, 1080}, {{1700, 960}, {200, 100}}, {{20, 20}, {1880, 1040}}, {{30, 30}, {50, 50}}},
        {{3840, 2160}, {{3400, 1920}, {400, 200}}, {{40, 40}, {3760, 2080}}, {{60, 60}, {100, 100}}},
        {{2400, 1080},
         {{2400 - 220 * s, 1080 - 120 * s}, {200 * s, 100 * s}},
         {{20 * s, 20 * s}, {2400 - 40 * s, 1080 - 40 * s}},
         {{30 * s, 30 * s}, {50 * s, 50 * s}}},
    };
    for (const Case& c : cases) {
        test::SceneHarness harness;
        // Resized before anything is laid out; a fresh harness for each case keeps the screens
        // apart.
        harness.GetEngine().Get<Screen>().Resize(c.screen);
        Scene& scene = harness.ActiveScene();
        Transform& canvas = uitest::AddCanvas(scene, "Canvas").GetTransform();
        // Top-right corner, 20 units in from both edges.
        RectTransform& badge =
            uitest::AddRect(scene, "Badge", &canvas, {1, 1}, {1, 1}, {-20, -20}, {200, 100}, {1, 1});
        // The whole canvas less a 20-unit margin.
        RectTransform& panel = uitest::AddRect(scene, "Panel", &canvas, {0, 0}, {1, 1}, {0, 0}, {-40, -40});
        // A plain object between the panel and the child lays out in the panel's rectangle.
        Transform& group = scene.CreateObject("Group", &panel.GetTransform()).GetTransform();
        RectTransform& child =
            uitest::AddRect(scene, "Child", &group, {0, 0}, {0, 0}, {10, 10}, {50, 50}, {0, 0});
        // Compares within a thousandth of a pixel, because the 2400x1080 values involve a square
        // root.
        const auto expectRect = [&](const Rect& got, const Rect& want, const char* what) {
            EXPECT_NEAR(got.min.x, want.min.x, 1e-3f) << what << " at " << c.screen.x;
            EXPECT_NEAR(got.min.y, want.min.y, 1e-3f) << what << " at " << c.screen.x;
            EXPECT_NEAR(got.size.x, want.size.x, 1e-3f) << what << " at " << c.screen.x;
            EXPECT_NEAR(got.size.y, want.size.y, 1e-3f) << what << " at " << c.screen.x;
        };
        expectRect(badge.ScreenRect(), c.badge, "badge");
        expectRect(panel.ScreenRect(), c.panel, "panel");
        expectRect(child.ScreenRect(), c.child, "child");

        // Placing by a screen point (a score pop-up over a body) puts the pivot exactly there.
        child.SetScreenPosition({600, 300});
        // The child's pivot is its lower-left corner, so that corner lands on the point.
        EXPECT_NEAR(child.ScreenRect().min.x, 600.0f, 1e-3f);
        EXPECT_NEAR(child.ScreenRect().min.y, 300.0f, 1e-3f);
        badge.SetScreenPosition({1000, 500});
        // The badge's pivot is its top-right corner, so its position is compared here and not the
        // minimum of its rectangle.
        EXPECT_NEAR(badge.ScreenPosition().x, 1000.0f, 1e-3f);
        EXPECT_NEAR(badge.ScreenPosition().y, 500.0f, 1e-3f);
    }
}

TEST(RectLayout, ElementOutsideAnyCanvasUsesScreenPixels) {
    test::SceneHarness harness;
    harness.GetEngine().Get<Screen>().Resize({3840, 2160});
    RectTransform& loose =
        uitest::AddRect(harness.ActiveScene(), "Loose", nullptr, {0, 0}, {0, 0}, {100, 50}, {10, 10}, {0, 0});
    // On a canvas this screen would double the numbers; without one the position and size are
    // taken as pixels.
    EXPECT_EQ(loose.ScreenRect(), (Rect{{100, 50}, {10, 10}}));
}
