// Readable C++ type names for log lines and load errors.
#pragma once

#include <string>
#include <typeinfo>

namespace vantage {

// "vantage::Animator" becomes "Animator".
std::string ReadableTypeName(const std::type_info& type);

}  // namespace vantage
