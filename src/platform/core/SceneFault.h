// The one fault the engine contains: a missing scene reference or an index past a list.
#pragma once

#include <stdexcept>
#include <string>

namespace vantage {

// Thrown by checked references and lists; the fault guard ends the current engine call on it.
class SceneFault : public std::runtime_error {
public:
    // `where` is the address of the reference or list that faulted, when there is one: the fault guard
    // looks it up among the scene-set fields, so the line names the field, not only the type.
    explicit SceneFault(const std::string& what, const void* where = nullptr)
        : std::runtime_error(what), where_(where) {}

    const void* Where() const { return where_; }

private:
    const void* where_;
};

}  // namespace vantage
