// The one argument a named operation may take: none, or a bool, int, float, string or object.
#pragma once

#include <string>
#include <variant>

#include "platform/core/Ref.h"

namespace vantage {

class GameObject;

using OpArg = std::variant<std::monostate, bool, int, float, std::string, Ref<GameObject>>;

enum class ArgKind { None, Bool, Int, Float, String, Object };

const char* ArgKindName(ArgKind kind);

}  // namespace vantage
