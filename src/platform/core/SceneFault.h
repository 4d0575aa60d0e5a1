// The one fault the engine contains: a missing scene reference or an index past a list.
#pragma once

#include <stdexcept>
#include <string>

namespace vantage {

// Thrown by checked references and lists; the fault guard ends the current engine call on it.
class SceneFault : public std::runtime_error {
public:
    explicit SceneFault(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace vantage
