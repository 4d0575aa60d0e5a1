/*
 * Turns the JSON text of a scene file into checked definitions, and those into objects of a scene.
 * The check is planned as a list of small pieces that must run in order: assets, then templates,
 * then the structure of all scene objects, and last their field values, which may name any object.
 * A check that does not finish puts the asset registry back as it was. An immediate load runs the
 * pieces in a loop, while a stepwise load runs one per call and then builds the objects in pieces
 * too. Finished definitions are kept by file, so that a later load goes straight to building.
 */
#include "platform/data/SceneFile.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "platform/data/AssetRegistry.h"
#include "platform/data/FieldCodec.h"
#include "platform/data/JsonPieces.h"
#include "platform/data/JsonRelease.h"
#include "platform/data/LoadError.h"
#include "platform/data/SceneLibrary.h"
#include "platform/data/Template.h"

namespace vantage {

// The reader's pieces have a name of their own: the check's state, declared in the header, holds a Parser.
namespace scene_reading {

using nlohmann::json;

// Deeper nesting than any scene needs is refused before parsing, so that hostile input cannot exhaust the
// stack.
constexpr int kMaxNesting = 200;

// Scans the characters without recursion and counts open brackets outside strings; the 201st open
// level throws. Brackets that do not match are not reported here, as the JSON parse that follows
// finds them.
void CheckNesting(std::string_view text, const std::string& fileName) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so that \" does not end the string and a bracket
                // after it is not counted by mistake.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > kMaxNesting) {
                throw LoadError(fileName + ": nested deeper than " + std::to_string(kMaxNesting) + " levels");
            }
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
}

// "at line L, column C" for the 1-based byte offset the JSON reader stopped at, as an editor counts them.
std::string WhereInText(std::string_view text, std::size_t byte) {
    const std::size_t end = std::min(byte == 0 ? 0 : byte - 1, text.size());
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "at line " + std::to_string(line) + ", column " + std::to_string(end - lineStart + 1);
}

// The reader's own words, without its exception tag and, for a syntax error, its own position.
std::string ParseReason(const json::exception& error) {
    std::string reason = error.what();
    if (const std::size_t tag = reason.find("] "); tag != std::string::npos) {
        reason.erase(0, tag + 2);
    }
    if (reason.rfind("parse error", 0) == 0) {
        if (const std::size_t colon = reason.find(": "); colon != std::string::npos) {
            reason.erase(0, colon + 2);
        }
    }
    return reason;
}

// The whole text as JSON, or a load error naming the file and where the text stops being JSON.
json ParseJson(std::string_view text, const std::string& fileName) {
    // parse_error derives from json::exception, so it has to be caught first; the other way round
    // its byte offset would be lost.
    try {
        return json::parse(text.begin(), text.end());
    } catch (const json::parse_error& error) {
        throw LoadError(fileName + ": not valid JSON " + WhereInText(text, error.byte) + ": " +
                        ParseReason(error));
    } catch (const json::exception& error) {
        // A number too large for any type: the reader names the number, not where it stands.
        throw LoadError(fileName + ": not valid JSON: " + ParseReason(error));
    }
}

// Null means that the key is absent. A key that is present with the value null still gives a
// pointer, so callers check the type as well. The pointer leads into the document and lasts only
// as long as that does.
const json* Member(const json& object, const char* key) {
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// Where a definition stands while it is checked: in the scene, or inside a template.
struct Scope {
    const std::vector<ObjectDef>* sceneRoots = nullptr;  // scene scope
    const ObjectDef* templateRoot = nullptr;             // template scope
};

// The first name picks the root and the rest is followed below it; a path of one name gives the
// root itself. Several scene roots may share a name: if only the second "Ship" has a "Gun",
// "Ship/Gun" finds that one. In a template, the path must start with the name of the template's
// root.
const ObjectDef* FindDef(const Scope& scope, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (scope.templateRoot != nullptr) {
        return first == scope.templateRoot->name ? scope.templateRoot->FindChild(rest) : nullptr;
    }
    for (const ObjectDef& root : *scope.sceneRoots) {
        if (root.name == first) {
            if (const ObjectDef* found = root.FindChild(rest)) {
                return found;
            }
        }
    }
    return nullptr;
}

// Answers the questions field parsing asks about other objects, using definitions alone, since no
// object exists yet. Paths are resolved in the scope given, and one that leads nowhere throws a
// load error, which ParseFields completes with the object and field concerned.
class Checker : public FieldParser {
public:
    Checker(const Scope& scope, AssetRegistry& assets) : scope_(scope), assets_(assets) {}

    // The result is dropped on purpose: the throw for a missing object is the whole check.
    void CheckObjectPath(std::string_view path) override { Resolve(path); }

    void CheckComponent(std::string_view path, std::string_view component, bool (*isA)(const Component&),
                        const std::string& kind) override {
        const ObjectDef& def = Resolve(path);
        for (const ComponentDef& c : def.components) {
            // An empty component name accepts any component of the right kind; otherwise the type
            // name must match too.
            if (!component.empty() && c.type->Name() != component) {
                continue;
            }
            // With no live component to ask, the type's prototype stands in for it in the kind
            // test.
            const Component* prototype = c.type->Prototype();
            if (prototype != nullptr && isA(*prototype)) {
                return;
            }
        }
        if (!component.empty()) {
            Fail("object " + std::string(path) + " has no " + std::string(component) + " that is a " + kind);
        }
        Fail("object " + std::string(path) + " has no component for a " + kind);
    }

    const ComponentType& ComponentTypeAt(std::string_view path, std::string_view typeName) override {
        const ObjectDef& def = Resolve(path);
        for (const ComponentDef& c : def.components) {
            if (c.type->Name() == typeName) {
                return *c.type;
            }
        }
        Fail("object " + std::string(path) + " has no component " + std::string(typeName));
    }

    AssetRegistry& Assets() override { return assets_; }

private:
    const ObjectDef& Resolve(std::string_view path) {
        const ObjectDef* def = FindDef(scope_, path);
        if (def == nullptr) {
            Fail("reference to nothing: no object " + std::string(path));
        }
        return *def;
    }

    const Scope& scope_;
    AssetRegistry& assets_;
};

// Holds what the pieces of one check share: the templates by name, the scene's scope and the
// context put into messages. The pieces capture this parser, so it must stay in place until the
// last of them has run.
class Parser {
public:
    Parser(std::string fileName, AssetRegistry& assets) : fileName_(std::move(fileName)), assets_(assets) {}

    // The whole check as pieces in order, each a bounded part of the work: a background load spreads
    // them over frames, Parse runs them in turn. Large roots are split into their children.
    std::vector<std::function<void()>> Plan(const json& file, SceneDef& scene) {
        // Planning only looks at the shape of the document and throws no load error of its own: a
        // malformed part gets a piece that reports it when run, and no pieces for its contents.
        // The pieces hold references into file and scene, so neither may move or change owner
        // before they are done.
        std::vector<std::function<void()>> pieces;
        pieces.push_back([this, &file, &scene] {
            if (!file.is_object()) {
                Fail("", "the file must hold a JSON object");
            }
            for (const auto& [key, value] : file.items()) {
                if (key != "name" && key != "assets" && key != "templates" && key != "objects") {
                    Fail("", "unknown section \"" + key + "\"");
                }
            }
            if (const json* name = Member(file, "name")) {
                if (!name->is_string()) {
                    Fail("", "name must be a string");
                }
                scene.name = name->get<std::string>();
            }
        });
        // The one piece queued so far will throw for this file, so there is nothing more to plan.
        if (!file.is_object()) {
            return pieces;
        }
        if (const json* assets = Member(file, "assets")) {
            PlanAssets(*assets, pieces);
        }
        if (const json* templates = Member(file, "templates")) {
            // All templates are declared before the first is parsed, so that one may copy another
            // that stands later in the file.
            pieces.push_back([this, templates] { DeclareTemplates(*templates); });
            if (templates->is_object()) {
                for (const auto& item : templates->items()) {
                    // A template that an earlier one copied is parsed by then, and its piece
                    // returns at once.
                    pieces.push_back([this, name = item.key()] { ParseTemplate(name); });
                }
            }
        }
        if (const json* objects = Member(file, "objects")) {
            // Objects come last because their structure copies parsed templates and their fields
            // may name assets.
            PlanObjects(*objects, scene, pieces);
        }
        return pieces;
    }

private:
    struct TemplateEntry {
        const json* definition = nullptr;
        Template* target = nullptr;
        bool parsed = false;
        bool parsing = false;
    };

    // Joins file, context, place and problem. With the context "template Bullet, " and the place
    // "object Bullet", the text reads "a.json: template Bullet, object Bullet: " and then the
    // problem. An empty place leaves out the context as well.
    [[noreturn]] void Fail(const std::string& where, const std::string& problem) const {
        throw LoadError(fileName_ + (where.empty() ? "" : ": " + context_ + where) + ": " + problem);
    }

    // One piece per asset: a synthesized clip is the longest single piece of a load.
    void PlanAssets(const json& assets, std::vector<std::function<void()>>& pieces) {
        pieces.push_back([this, &assets] {
            if (!assets.is_object()) {
                Fail("assets", "must map asset kinds to definitions");
            }
            for (const auto& [kind, entries] : assets.items()) {
                if (!assets_.HasKind(kind)) {
                    Fail("assets", "unknown asset kind \"" + kind + "\"");
                }
                if (!entries.is_object()) {
                    Fail("assets." + kind, "must map names to definitions");
                }
            }
        });
        if (!assets.is_object()) {
            return;
        }
        for (const auto& [kind, entries] : assets.items()) {
            // Passed over without a word, since the piece queued above throws for this entry
            // before any definition is reached.
            if (!entries.is_object()) {
                continue;
            }
            for (const auto& item : entries.items()) {
                // Kind and name are copied because the loop's variables are gone when the piece
                // runs. The definition is a reference into the document, which outlives the
                // pieces.
                pieces.push_back([this, kind = kind, name = item.key(), &definition = item.value()] {
                    try {
                        assets_.Define(kind, name, definition);
                    } catch (const LoadError& e) {
                        // The registry's error is wrapped, so that the message also names the file
                        // and the asset.
                        Fail("asset " + kind + ":" + name, e.what());
                    }
                });
            }
        }
    }

    // Every root's structure stands before any field is checked, as fields may name any object. A root
    // comes alone, then its children one piece each.
    void PlanObjects(const json& objects, SceneDef& scene, std::vector<std::function<void()>>& pieces) {
        // This piece must run first: it gives the scene's scope the list that field checks search.
        // The scope points at the list itself, so it also sees the roots added afterwards.
        pieces.push_back([this, &objects, &scene] {
            if (!objects.is_array()) {
                Fail("", "objects must be a list");
            }
            scene.objects.reserve(objects.size());
            sceneScope_ = Scope{&scene.objects, nullptr};
        });
        if (!objects.is_array()) {
            return;
        }
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const json& root = objects[i];
            // Made without its children, which the next pieces append one by one. Roots are added
            // in file order, so index i in the file is index i in the scene, and the later pieces
            // rely on that.
            pieces.push_back([this, &root, &scene] { scene.objects.push_back(Structure(root, "", false)); });
            for (const json* child : Children(root)) {
                pieces.push_back([this, child, i, &scene] {
                    ObjectDef& def = scene.objects[i];
                    def.children.push_back(Structure(*child, def.name + "/"));
                });
            }
        }
        // A second loop over all roots, so that the field pieces queue up behind the last
        // structure piece.
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const json& root = objects[i];
            pieces.push_back(
                [this, &root, i, &scene] { Fields(root, scene.objects[i], "", sceneScope_, -1, false); });
            const std::vector<const json*> children = Children(root);
            for (std::size_t k = 0; k < children.size(); ++k) {
                pieces.push_back([this, child = children[k], count = children.size(), k, i, &scene] {
                    ObjectDef& def = scene.objects[i];
                    // Children from a template come first in the list and the file's own follow.
                    // With 2 from the template and 3 of its own, the list holds 5, and own child k
                    // = 0 is at 5 - 3 + 0 = 2.
                    Fields(*child, def.children[def.children.size() - count + k], def.name + "/", sceneScope_,
                           -1);
                });
            }
        }
    }

    // The children that Structure would read; none when they are malformed, which Structure reports.
    static std::vector<const json*> Children(const json& object) {
        // Pointers into the document, not copies. The order is the file's, which the index
        // arithmetic in PlanObjects depends on.
        std::vector<const json*> children;
        const json* list = object.is_object() ? Member(object, "children") : nullptr;
        if (list != nullptr && list->is_array()) {
            for (const json& child : *list) {
                children.push_back(&child);
            }
        }
        return children;
    }

    void DeclareTemplates(const json& templates) {
        if (!templates.is_object()) {
            Fail("templates", "must map names to object definitions");
        }
        for (const auto& [name, definition] : templates.items()) {
            // The template is registered while still empty, so that fields parsed before its own
            // turn can already refer to it. Moving the unique_ptr leaves the Template at its
            // address, so the raw pointer can be used to fill it in later.
            auto made = std::make_unique<Template>();
            made->name = name;
            Template* raw = made.get();
            assets_.Add<Template>("template", name, std::move(made));
            templates_[name] = {&definition, raw, false, false};
        }
    }

    // Parses a template at its first use and returns the finished one after that. Structure calls
    // back here for templates copied inside this one, so the recursion follows the copies,
    // whatever the order in the file.
    const Template& ParseTemplate(const std::string& name) {
        TemplateEntry& entry = templates_.at(name);
        if (entry.parsed) {
            return *entry.target;
        }
        // Reached when a template is asked for while its own parse is under way: A copies B, B
        // copies A, and the second call for A ends here. Without this the recursion would not end.
        if (entry.parsing) {
            context_.clear();
            Fail("template " + name, "contains itself");
        }
        entry.parsing = true;
        // Keeps the outer template's context while this one is read, so that errors found after a
        // nested template are again reported under the outer name.
        const std::string outer = std::exchange(context_, "template " + name + ", ");
        entry.target->root = Structure(*entry.definition, "");
        // Paths inside the template are resolved from its own root, never from the scene. The
        // structure has to be complete first, since a field may name any object of the template.
        Scope scope{nullptr, &entry.target->root};
        Fields(*entry.definition, entry.target->root, "", scope, 0);
        context_ = outer;
        entry.parsing = false;
        entry.parsed = true;
        return *entry.target;
    }

    // First pass: names, flags, placement, component types and children; template copies expanded.
    ObjectDef Structure(const json& object, const std::string& parentPath, bool withChildren = true) {
        if (!object.is_object()) {
            Fail(parentPath.empty() ? "objects" : parentPath, "an object definition must be a JSON object");
        }
        const json* name = Member(object, "name");
        const json* templateName = Member(object, "template");
        // A template copy may go without a name and then takes that of the template's root. A name
        // that is given must be a string in either case.
        if ((name == nullptr && templateName == nullptr) || (name != nullptr && !name->is_string())) {
            Fail(parentPath.empty() ? "objects" : parentPath, "an object needs a name");
        }
        ObjectDef def;
        if (templateName != nullptr) {
            if (!templateName->is_string() ||
                templates_.find(templateName->get<std::string>()) == templates_.end()) {
                Fail(parentPath + (name ? name->get<std::string>() : std::string("?")),
                     "no template " + templateName->dump());
            }
            // A full copy of the template's tree, with its components, children and field writes
            // already checked. What the object gives itself is laid over it below.
            def = ParseTemplate(templateName->get<std::string>()).root;
        }
        if (name != nullptr) {
            def.name = name->get<std::string>();
        }
        // Built only now, because the name may have come from the template.
        const std::string path = parentPath + def.name;
        for (const auto& [key, value] : object.items()) {
            static const char* kKeys[] = {"name",     "tag",        "layer",    "active", "transform",
                                          "template", "components", "children", "set"};
            if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys)) {
                Fail("object " + path, "unknown key \"" + key + "\"");
            }
        }
        if (const json* tag = Member(object, "tag")) {
            if (!tag->is_string()) {
                Fail("object " + path, "tag must be a string");
            }
            def.tag = tag->get<std::string>();
        }
        if (const json* layer = Member(object, "layer")) {
            // 3.0 is refused, being a floating-point value. A number above the range of long long
            // turns negative in the conversion and is refused by the lower bound.
            if (!layer->is_number_integer() || layer->get<long long>() < 0 || layer->get<long long>() > 31) {
                Fail("object " + path, "layer must be a whole number from 0 to 31");
            }
            def.layer = layer->get<int>();
        }
        if (const json* active = Member(object, "active")) {
            if (!active->is_boolean()) {
                Fail("object " + path, "active must be true or false");
            }
            def.active = active->get<bool>();
        }
        if (const json* transform = Member(object, "transform")) {
            ReadTransform(*transform, def, path);
        }
        if (const json* components = Member(object, "components")) {
            if (!components->is_array()) {
                Fail("object " + path, "components must be a list");
            }
            // The object's own components go behind those of the template. Fields relies on this
            // order to match each entry in the file with its definition.
            for (const json& component : *components) {
                const json* type = component.is_object() ? Member(component, "type") : nullptr;
                if (type == nullptr || !type->is_string()) {
                    Fail("object " + path, "a component needs a type");
                }
                const ComponentType* found = TypeRegistry::Find(type->get<std::string>());
                if (found == nullptr) {
                    Fail("object " + path, "unknown component type \"" + type->get<std::string>() + "\"");
                }
                if (found->Prototype() == nullptr) {
                    Fail("object " + path, "component type " + found->Name() + " cannot be made");
                }
                ComponentDef componentDef;
                componentDef.type = found;
                // Stored apart from the field values: ObjectBuild sets it when it makes the
                // component, before any field is written.
                if (const json* enabled = Member(component, "enabled")) {
                    if (!enabled->is_boolean()) {
                        Fail("object " + path + ", component " + found->Name(),
                             "enabled must be true or false");
                    }
                    componentDef.enabled = enabled->get<bool>();
                }
                def.components.push_back(std::move(componentDef));
            }
        }
        if (const json* set = Member(object, "set")) {
            if (templateName == nullptr || !set->is_object()) {
                Fail("object " + path, "set is for template copies and maps component types to fields");
            }
            for (const auto& item : set->items()) {
                const std::string& typeName = item.key();
                // Only the type names are checked here; the values wait for the second pass, when
                // every object they may name stands.
                const bool present =
                    std::any_of(def.components.begin(), def.components.end(),
                                [&](const ComponentDef& c) { return c.type->Name() == typeName; });
                if (!present) {
                    Fail("object " + path, "set names " + typeName + ", which the template does not have");
                }
            }
        }
        if (const json* children = Member(object, "children")) {
            // Checked even when the children are left to the caller: planning queues no pieces for
            // a malformed list, so this is the place that reports it.
            if (!children->is_array()) {
                Fail("object " + path, "children must be a list");
            }
            if (withChildren) {
                for (const json& child : *children) {
                    // Appended after the children that came with the template; an equal name adds
                    // a second child and does not replace the first.
                    def.children.push_back(Structure(child, path + "/"));
                }
            }
        }
        return def;
    }

    // Placement names no other object, so it is read in the first pass already. Keys that are
    // absent keep the template's value, or the default where there is no template.
    void ReadTransform(const json& transform, ObjectDef& def, const std::string& path) {
        if (!transform.is_object()) {
            Fail("object " + path, "transform must be an object");
        }
        Checker none(Scope{}, assets_);
        for (const auto& [key, value] : transform.items()) {
            try {
                if (key == "position") {
                    def.position = FieldCodec<glm::vec3>::Read(value, none);
                } else if (key == "rotation") {
                    def.rotation = FieldCodec<glm::quat>::Read(value, none);
                } else if (key == "scale") {
                    def.scale = FieldCodec<glm::vec3>::Read(value, none);
                } else {
                    Fail("object " + path, "unknown transform key \"" + key + "\"");
                }
            } catch (const LoadError& e) {
                // The error for an unknown key is thrown inside this try and already begins with
                // the file name. It passes through unchanged, while an error from reading a value
                // still needs its place added.
                if (std::string_view(e.what()).starts_with(fileName_)) {
                    throw;
                }
                Fail("object " + path + ", transform " + key, e.what());
            }
        }
    }

    // Second pass: every field value, checked against the finished object tree of its scope.
    void Fields(const json& object, ObjectDef& def, const std::string& parentPath, const Scope& scope,
                int templateDepth, bool withChildren = true) {
        const std::string path = parentPath + def.name;
        Checker checker(scope, assets_);
        const json* templateName = Member(object, "template");
        std::size_t firstOwn = 0;
        if (templateName != nullptr) {
            // Components that came with the template are already checked; the copy's own follow them.
            const Template& original = *templates_.at(templateName->get<std::string>()).target;
            // With 3 components from the template, the object's own entry 0 belongs to definition
            // 3.
            firstOwn = original.root.components.size();
            if (const json* set = Member(object, "set")) {
                for (const auto& [typeName, fields] : set->items()) {
                    for (ComponentDef& c : def.components) {
                        if (c.type->Name() == typeName) {
                            // Appended behind the writes copied from the template, and writes run
                            // in order, so the copy's value is written after the template's. The
                            // search stops at the first component of the type; a second one of the
                            // same type keeps the template's values.
                            ParseFields(fields, c, path, checker, templateDepth, true);
                            break;
                        }
                    }
                }
            }
        }
        if (const json* components = Member(object, "components")) {
            for (std::size_t i = 0; i < components->size(); ++i) {
                ParseFields((*components)[i], def.components[firstOwn + i], path, checker, templateDepth,
                            false);
            }
        }
        const json* children = withChildren ? Member(object, "children") : nullptr;
        if (children != nullptr) {
            // The same arithmetic as in PlanObjects: the file's own children are the last ones in
            // the list.
            const std::size_t firstChild = def.children.size() - children->size();
            for (std::size_t i = 0; i < children->size(); ++i) {
                // One more step up to the template's root for each level down. The -1 of the scene
                // stays as it is, since -1 + 1 would wrongly mark the children as part of a
                // template.
                Fields((*children)[i], def.children[firstChild + i], path + "/", scope,
                       templateDepth < 0 ? -1 : templateDepth + 1);
            }
        }
    }

    // Turns each JSON value into a write that is stored with the component and run when an object
    // is built. Together with the write goes the depth, from which the build finds the template
    // copy's root.
    void ParseFields(const json& fields, ComponentDef& component, const std::string& path, Checker& checker,
                     int templateDepth, bool override) {
        const std::string where = "object " + path + ", component " + component.type->Name();
        if (!fields.is_object()) {
            Fail(where, "fields must be a JSON object");
        }
        for (const auto& [key, value] : fields.items()) {
            // In a component's entry these two keys were read by Structure. Under "set" they get
            // no such pass and are looked up as fields like any other key.
            if (!override && (key == "type" || key == "enabled")) {
                continue;
            }
            const FieldInfo* field = component.type->FindField(key);
            if (field == nullptr) {
                Fail(where, "unknown field " + key);
            }
            try {
                component.writes.push_back({field->parse(value, checker), templateDepth});
            } catch (const LoadError& e) {
                // Adds the place and the kind of value the field expects, which the value's own
                // parser does not know to say.
                Fail(where + ", field " + key, std::string(e.what()) + " (" + field->kind + " wanted)");
            }
        }
    }

    std::string fileName_;
    AssetRegistry& assets_;
    std::map<std::string, TemplateEntry> templates_;
    std::string context_;  // "template Bullet, " while a template is read
    Scope sceneScope_;
};

}  // namespace scene_reading

// The nesting check comes before the parse, which it protects from running out of stack. If a
// piece throws, the check object is destroyed on the way out and restores the registry.
std::shared_ptr<const SceneDef> SceneFile::Parse(std::string_view text, const std::string& fileName,
                                                 AssetRegistry& assets) {
    scene_reading::CheckNesting(text, fileName);
    SceneFileCheck check(scene_reading::ParseJson(text, fileName), fileName, assets);
    while (check.Next()) {
    }
    return check.Result();
}

std::shared_ptr<const SceneDef> SceneFile::Read(const std::filesystem::path& file, AssetRegistry& assets) {
    // Binary mode keeps the bytes as they are on disk, so line ends are not converted on any
    // platform.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw LoadError(file.string() + ": cannot be read");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string(), assets);
}

void SceneFile::CheckText(std::string_view text, const std::string& fileName) {
    scene_reading::CheckNesting(text, fileName);
}

// Lives behind a pointer, so the document, the parser and the scene keep their addresses while the
// pieces refer to them. The registry's checkpoint is taken here, before any piece can add an asset
// or a template.
struct SceneFileCheck::State {
    State(nlohmann::json document, const std::string& fileName, AssetRegistry& registry)
        : file(std::move(document)), parser(fileName, registry), assets(registry), before(registry.Save()) {}

    // Frees the document before the members go. The pieces still hold pointers into it, but
    // destroying them does not follow those pointers. If TakeFile has emptied it, there is almost
    // nothing left to do.
    ~State() { JsonRelease::Now(file); }

    nlohmann::json file;
    scene_reading::Parser parser;
    AssetRegistry& assets;
    AssetRegistry::Checkpoint before;
    std::shared_ptr<SceneDef> scene = std::make_shared<SceneDef>();
    std::vector<std::function<void()>> pieces;
    std::size_t next = 0;
    bool finished = false;
};

SceneFileCheck::SceneFileCheck(nlohmann::json file, const std::string& fileName, AssetRegistry& assets)
    : state_(std::make_unique<State>(std::move(file), fileName, assets)) {
    // Planned only once the state stands, since the pieces refer to its document and scene.
    state_->pieces = state_->parser.Plan(state_->file, *state_->scene);
}

SceneFileCheck::~SceneFileCheck() {
    // A check that failed or was given up changes nothing of the registry.
    if (!state_->finished) {
        state_->assets.Restore(state_->before);
    }
}

// Runs one piece per call and returns false with the last one: 3 pieces give true, true, false. An
// error thrown by a piece passes to the caller, and the check then does not count as finished.
bool SceneFileCheck::Next() {
    State& s = *state_;
    if (s.next < s.pieces.size()) {
        s.pieces[s.next++]();
    }
    if (s.next < s.pieces.size()) {
        return true;
    }
    s.finished = true;
    return false;
}

float SceneFileCheck::Done() const {
    return state_->pieces.empty()
               ? 1.0f
               : static_cast<float>(state_->next) / static_cast<float>(state_->pieces.size());
}

// Null until the last piece has run, so that a half-checked scene cannot get out. The definitions
// are shared and outlive the check.
std::shared_ptr<const SceneDef> SceneFileCheck::Result() const {
    return state_->finished ? state_->scene : nullptr;
}

// The document is handed over only after the last piece, because the pieces read from it. Before
// that the caller gets a null value and the check keeps its document.
nlohmann::json SceneFileCheck::TakeFile() {
    return state_->finished ? std::move(state_->file) : nlohmann::json();
}

namespace {

// Reads a scene file into a scene in bounded pieces: the text, its nesting, its parse, its check, the
// parsed file freed, then the objects and their fields. A file read before is built from its kept
// definitions.
class SceneFileSteps : public SceneBuildSteps {
public:
    explicit SceneFileSteps(std::filesystem::path file) : file_(std::move(file)) {}

    // Does one step of the current stage and moves on when that stage is finished. It returns true
    // until the last fields are written, even on calls that only change the stage. A file the
    // library already holds skips from Read to the building stages.
    bool Next(Scene& scene) override {
        switch (stage_) {
            case Stage::Read:
                Read(scene);
                return true;
            case Stage::Nesting:
                SceneFile::CheckText(text_, file_.string());
                // The parser works on views into text_, so the text must stay unchanged until
                // json_ is gone.
                json_ = std::make_unique<JsonPieces>(text_, kPieceBytes);
                stage_ = Stage::Parse;
                return true;
            case Stage::Parse:
                // False means either complete or not valid JSON; Valid tells the two apart below.
                if (!json_->Next()) {
                    // Text the pieces reader refuses is parsed again whole, for the message an immediate
                    // load gives.
                    check_ = std::make_unique<SceneFileCheck>(
                        json_->Valid() ? json_->Take() : scene_reading::ParseJson(text_, file_.string()),
                        file_.string(), scene.GetEngine().Get<AssetRegistry>());
                    // Its document has been moved into the check, so the parser is no longer
                    // needed.
                    json_.reset();
                    stage_ = Stage::Check;
                }
                return true;
            case Stage::Check:
                if (!check_->Next()) {
                    def_ = check_->Result();
                    // Kept before the first object is made, so a later load finds the definitions
                    // even if this build is not carried through. def_ shares ownership and keeps
                    // them alive for the pieces of this one.
                    scene.GetEngine().Get<SceneLibrary>().Keep(file_, def_);
                    release_ = JsonRelease(check_->TakeFile());
                    stage_ = Stage::Release;
                }
                return true;
            case Stage::Release:
                // The check's own state first, then the parsed file a bounded part at a time.
                if (check_) {
                    // A call of its own. The document has already moved to release_, so this frees
                    // the rest of the check: the parser, its pieces and the registry's checkpoint.
                    check_.reset();
                } else if (!release_.Next(kNodesFreedPerPiece)) {
                    stage_ = Stage::Plan;
                }
                return true;
            case Stage::Plan:
                PlanObjects(scene);
                return true;
            case Stage::Objects:
                // There is at least one piece here, as PlanObjects goes straight to Fields when
                // the scene has no objects.
                objects_[nextObject_++]();
                if (nextObject_ == objects_.size()) {
                    stage_ = Stage::Fields;
                }
                return true;
            case Stage::Fields:
                // With no components pending this returns false at once, so an empty scene ends on
                // its first call here.
                if (!build_->WriteSomeFields(kComponentsPerPiece)) {
                    stage_ = Stage::Done;
                    return false;
                }
                return true;
            case Stage::Done:
                break;
        }
        return false;
    }

    float Done() const override {
        switch (stage_) {
            case Stage::Read:
            case Stage::Nesting:
                return 0.0f;
            case Stage::Parse:
                return kParseShare * json_->Done();
            case Stage::Check:
                // Half the check's pieces give 0.15 + 0.6 * 0.5 = 0.45.
                return kParseShare + kCheckShare * check_->Done();
            case Stage::Release:
            case Stage::Plan:
                return kParseShare + kCheckShare;
            case Stage::Objects:
            case Stage::Fields:
                // On a first load the build fills the last quarter: a BuildDone of 0.5 gives 0.75
                // + 0.25 * 0.5 = 0.875. For a kept file buildFrom_ is 0 and the same state gives
                // 0.5.
                return buildFrom_ + (1.0f - buildFrom_) * BuildDone();
            case Stage::Done:
                break;
        }
        return 1.0f;
    }

private:
    enum class Stage { Read, Nesting, Parse, Check, Release, Plan, Objects, Fields, Done };
    // Shares of a first load's work, as measured on the game scene: the check (with the sounds it
    // synthesizes) is the largest.
    static constexpr float kParseShare = 0.15f;
    static constexpr float kCheckShare = 0.6f;
    static constexpr std::size_t kPieceBytes = 32 * 1024;
    static constexpr std::size_t kComponentsPerPiece = 64;
    // About a millisecond of freeing the parsed game scene, which counts some 80,000.
    static constexpr std::size_t kNodesFreedPerPiece = 20000;

    void Read(Scene& scene) {
        SceneLibrary& library = scene.GetEngine().Get<SceneLibrary>();
        // The assignment is the test: a kept definition is stored and used, while null falls
        // through to reading the file.
        if ((def_ = library.Find(file_))) {
            // Nothing is parsed or checked this time, so the build accounts for the whole
            // progress.
            buildFrom_ = 0.0f;
            PlanObjects(scene);
            return;
        }
        std::ifstream in(file_, std::ios::binary);
        if (!in) {
            throw LoadError(file_.string() + ": cannot be read");
        }
        std::ostringstream text;
        text << in.rdbuf();
        text_ = text.str();
        stage_ = Stage::Nesting;
    }

    // A root alone, then each of its children with their subtrees, one piece each.
    void PlanObjects(Scene& scene) {
        text_.clear();
        // Made without the template mark, so scene objects are created new and not taken from the
        // pool.
        build_ = std::make_unique<ObjectBuild>(scene);
        for (const ObjectDef& root : def_->objects) {
            // The order matters: each child piece takes roots_.back() as its parent, so a root's
            // children must run right after it and before the next root. The references into the
            // definitions hold because def_ owns them.
            objects_.push_back([this, &root] { roots_.push_back(&build_->AddAlone(root, nullptr)); });
            for (const ObjectDef& child : root.children) {
                objects_.push_back([this, &child] { build_->Add(child, &roots_.back()->GetTransform()); });
            }
        }
        stage_ = objects_.empty() ? Stage::Fields : Stage::Objects;
    }

    float BuildDone() const {
        // Objects first, then fields, each counted by pieces.
        const float objects =
            objects_.empty() ? 1.0f : static_cast<float>(nextObject_) / static_cast<float>(objects_.size());
        // The first half covers the objects and the second the fields. With 5 of 10 object pieces
        // done this gives 0.25; with all objects made and half the components written it gives
        // 0.75.
        return stage_ == Stage::Objects ? 0.5f * objects : 0.5f + 0.5f * build_->WrittenShare();
    }

    std::filesystem::path file_;
    Stage stage_ = Stage::Read;
    std::string text_;
    std::unique_ptr<JsonPieces> json_;
    std::unique_ptr<SceneFileCheck> check_;
    JsonRelease release_;
    std::shared_ptr<const SceneDef> def_;
    float buildFrom_ = kParseShare + kCheckShare;
    std::unique_ptr<ObjectBuild> build_;
    std::vector<std::function<void()>> objects_;
    std::size_t nextObject_ = 0;
    std::vector<GameObject*> roots_;
};

}  // namespace

// Offers the same scene in two ways, built in one call or by steps. Both functions keep their own
// copy of the path, and the scene's name is the file name without folder and extension:
// "levels/dock.json" gives "dock".
SceneBuild SceneFile::Builder(const std::filesystem::path& file) {
    return {file.stem().string(),
            [file](Scene& scene) {
                const SceneDef& def = scene.GetEngine().Get<SceneLibrary>().Get(file);
                def.Build(scene);
            },
            [file] { return std::make_unique<SceneFileSteps>(file); }};
}

void SceneDef::Build(Scene& scene) const {
    // Every object stands before any field is written, so that fields may name any object of the scene.
    ObjectBuild build(scene);
    // Add takes each root with its whole subtree, in file order, where the stepwise build splits
    // the same work into pieces.
    for (const ObjectDef& object : objects) {
        build.Add(object, nullptr);
    }
    build.WriteFields();
}

// Reads and checks the file at the first request only. The read comes before the entry is made, so
// a file that fails leaves none behind and is tried again next time. The reference is to the
// library's own definition, which a later Keep for the same file replaces.
const SceneDef& SceneLibrary::Get(const std::filesystem::path& file) {
    auto found = scenes_.find(file);
    if (found == scenes_.end()) {
        found = scenes_.emplace(file, SceneFile::Read(file, engine_.Get<AssetRegistry>())).first;
    }
    return *found->second;
}

// Looks only at what is kept and does not read the file; null tells the caller to load it.
std::shared_ptr<const SceneDef> SceneLibrary::Find(const std::filesystem::path& file) const {
    auto found = scenes_.find(file);
    return found == scenes_.end() ? nullptr : found->second;
}

// Replaces an earlier entry for the same file. A build still holding the old definitions keeps
// them alive through its own shared pointer.
void SceneLibrary::Keep(const std::filesystem::path& file, std::shared_ptr<const SceneDef> scene) {
    scenes_[file] = std::move(scene);
}

}  // namespace vantage
