#include "platform/data/JsonRelease.h"

#include <utility>

namespace vantage {

JsonRelease::JsonRelease(nlohmann::json document) {
    waiting_.push_back(std::move(document));
}

void JsonRelease::Now(nlohmann::json& document) {
    if (document.is_object()) {
        for (auto& member : document.get_ref<nlohmann::json::object_t&>()) {
            Now(member.second);
        }
    } else if (document.is_array()) {
        for (nlohmann::json& member : document.get_ref<nlohmann::json::array_t&>()) {
            Now(member);
        }
    }
    // Every member is null now: emptied, the container frees its storage without a work list.
    document.clear();
    document = nullptr;
}

bool JsonRelease::Next(std::size_t nodes) {
    std::size_t freed = 0;
    while (!waiting_.empty() && freed < nodes) {
        nlohmann::json value = std::move(waiting_.back());
        waiting_.pop_back();
        // A container's members wait their own turn; only its storage goes now.
        if (value.is_object()) {
            for (auto& member : value.items()) {
                waiting_.push_back(std::move(member.value()));
            }
        } else if (value.is_array()) {
            for (nlohmann::json& member : value) {
                waiting_.push_back(std::move(member));
            }
        }
        freed += 1 + value.size();
    }
    return !waiting_.empty();
}

}  // namespace vantage
