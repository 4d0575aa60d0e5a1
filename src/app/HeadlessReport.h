// What a player would see at the end of a headless run, written as text.
#pragma once

#include <string>

namespace vantage {

class Scene;

std::string DescribeWhatAPlayerSees(Scene& scene, float seconds);

}  // namespace vantage
