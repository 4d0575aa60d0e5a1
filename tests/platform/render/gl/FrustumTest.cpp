#include <gtest/gtest.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/render/gl/Frustum.h"

using namespace vantage;

TEST(Frustum, SeesWhatTouchesTheViewAndNothingWhollyOutside) {
    // A camera at the origin looking along +z, 90 degrees wide and high, from 1 to 100 units.
    const Frustum view(glm::perspectiveLH_NO(glm::radians(90.0f), 1.0f, 1.0f, 100.0f));
    EXPECT_TRUE(view.Sees({0, 0, 10}, 0.5f));
    EXPECT_FALSE(view.Sees({0, 0, -10}, 0.5f)) << "behind";
    EXPECT_FALSE(view.Sees({0, 0, 120}, 5.0f)) << "past the far plane";
    EXPECT_FALSE(view.Sees({30, 0, 10}, 1.0f)) << "off to the right";
    EXPECT_TRUE(view.Sees({30, 0, 10}, 15.0f)) << "large enough to reach into the view";
    EXPECT_TRUE(view.Sees({0, 0, 0.5f}, 1.0f)) << "straddling the near plane";
    // An orthographic box, as the light's.
    const Frustum box(glm::orthoLH_NO(-10.0f, 10.0f, -10.0f, 10.0f, 0.0f, 50.0f));
    EXPECT_TRUE(box.Sees({9, -9, 25}, 0.5f));
    EXPECT_FALSE(box.Sees({12, 0, 25}, 1.0f));
}
