// A scene file or value that does not fit: names the file, the object path and the field.
#pragma once

#include <stdexcept>
#include <string>

namespace vantage {

class LoadError : public std::runtime_error {
public:
    explicit LoadError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace vantage
