/*
 * Checks that an object created without a parent in the active scene has its bare name as its
 * path.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

using namespace vantage;

TEST(GameObject, Smoke) {
    Engine engine;
    GameObject& a = engine.Scenes().ActiveScene().CreateObject("A");
    EXPECT_EQ(a.Path(), "A");
}
