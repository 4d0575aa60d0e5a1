// What a field codec may ask while a scene file is checked, and what it may look up while objects are built.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/data/LoadError.h"

namespace vantage {

class AssetRegistry;
class Component;
class ComponentType;
class GameObject;

// While checking a file: references are checked against the file's own object tree before anything is built.
class FieldParser {
public:
    virtual ~FieldParser() = default;
    // Throws LoadError when no object has this path (in a template: a path inside the template).
    virtual void CheckObjectPath(std::string_view path) = 0;
    // Throws LoadError when the object has no component that `isA` accepts (with `component` non-empty: no
    // component of that type name, or one that `isA` refuses). `kind` names what was wanted, for messages.
    virtual void CheckComponent(std::string_view path, std::string_view component,
                                bool (*isA)(const Component&), const std::string& kind) = 0;
    // The type of the named component on the object at a path ("Canvas/Panel" and "Button"); throws
    // LoadError when the object has no component of that type name.
    virtual const ComponentType& ComponentTypeAt(std::string_view path, std::string_view typeName) = 0;
    virtual AssetRegistry& Assets() = 0;
    // The field being read, for messages.
    [[noreturn]] void Fail(const std::string& problem) const { throw LoadError(problem); }
};

// While building: the objects the checked paths name.
class FieldReader {
public:
    virtual ~FieldReader() = default;
    // The object of a checked path; never null.
    virtual GameObject& ObjectAt(std::string_view path) const = 0;
};

}  // namespace vantage
