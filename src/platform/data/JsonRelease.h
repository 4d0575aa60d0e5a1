// Frees a large JSON document in bounded pieces, so that a background load does not pay for the whole
// tree's release in one frame; or all at once, cheaper than the document's own destructor.
#pragma once

#include <cstddef>
#include <vector>

#include <nlohmann/json.hpp>

namespace vantage {

class JsonRelease {
public:
    JsonRelease() = default;
    explicit JsonRelease(nlohmann::json document);

    // Frees the whole document now, children before their container: nlohmann's destructor moves every
    // member into a work list of its own first, allocating as it goes. The document is null afterwards. Its
    // depth is bounded by the loaders' nesting check.
    static void Now(nlohmann::json& document);

    // Frees up to `nodes` values (a container's own storage counts one per member); false once all are
    // freed.
    bool Next(std::size_t nodes);

private:
    std::vector<nlohmann::json> waiting_;
};

}  // namespace vantage
