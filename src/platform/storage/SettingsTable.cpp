/*
 * Typed reads and writes over one sorted map from key to int, float or string. Reads go through
 * Find, so an unknown key and a key holding another type both give the caller's default. A setter
 * looks its key up first: a missing key goes to Insert, which checks the key's encoding, and a
 * present one is compared and overwritten in place. The returned SetResult tells a real change
 * from a repeated or refused write.
 */
#include "platform/storage/SettingsTable.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

namespace vantage {

namespace {
// -0 and 0 are different settings; NaN never gets in.
bool SameFloat(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
}  // namespace

// Nothing is converted between types: a key last written by SetFloat with 3.0 gives the default
// here, not 3.
int SettingsTable::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(key);
    return value != nullptr ? *value : defaultValue;
}

float SettingsTable::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value != nullptr ? *value : defaultValue;
}

std::string SettingsTable::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value != nullptr ? *value : std::string(defaultValue);
}

SettingsTable::SetResult SettingsTable::Insert(std::string_view key, Value value) {
    // This is the one place where keys are checked. A key already in the map passed here when it
    // was added, so the setters need no check on their overwrite path.
    if (!IsUtf8(key)) {
        return SetResult::Refused;
    }
    values_.emplace(std::string(key), std::move(value));
    return SetResult::Changed;
}

SettingsTable::SetResult SettingsTable::SetInt(std::string_view key, int value) {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return Insert(key, value);
    }
    // get_if is null when the key holds another type, so writing int 1 over float 1.0 counts as
    // Changed.
    if (const int* existing = std::get_if<int>(&it->second); existing != nullptr && *existing == value) {
        return SetResult::Unchanged;
    }
    it->second = value;
    return SetResult::Changed;
}

SettingsTable::SetResult SettingsTable::SetFloat(std::string_view key, float value) {
    // Tested before the lookup, so a refused write leaves the earlier value and its type in place.
    if (!std::isfinite(value)) {
        return SetResult::Refused;
    }
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return Insert(key, value);
    }
    if (const float* existing = std::get_if<float>(&it->second);
        existing != nullptr && SameFloat(*existing, value)) {
        return SetResult::Unchanged;
    }
    it->second = value;
    return SetResult::Changed;
}

SettingsTable::SetResult SettingsTable::SetString(std::string_view key, std::string_view value) {
    if (!IsUtf8(value)) {
        return SetResult::Refused;
    }
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return Insert(key, std::string(value));
    }
    if (std::string* existing = std::get_if<std::string>(&it->second)) {
        if (*existing == value) {
            return SetResult::Unchanged;
        }
        // Assigning into the held string reuses its buffer.
        existing->assign(value);
        return SetResult::Changed;
    }
    it->second = std::string(value);
    return SetResult::Changed;
}

bool SettingsTable::operator==(const SettingsTable& other) const {
    if (values_.size() != other.values_.size()) {
        return false;
    }
    // Equal sizes and the same sort order let both maps be walked in step; b needs no end check of
    // its own.
    for (auto a = values_.begin(), b = other.values_.begin(); a != values_.end(); ++a, ++b) {
        if (a->first != b->first || a->second.index() != b->second.index()) {
            return false;
        }
        const float* fa = std::get_if<float>(&a->second);
        // The indexes matched above, so std::get cannot throw. Floats are compared by their bits,
        // as in SetFloat, because the variant's own comparison would call -0 and 0 equal.
        if (fa != nullptr ? !SameFloat(*fa, std::get<float>(b->second)) : a->second != b->second) {
            return false;
        }
    }
    return true;
}

bool SettingsTable::IsUtf8(std::string_view text) {
    // The well-formed sequences of RFC 3629: no overlong forms, no surrogates, nothing past U+10FFFF.
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        // The range allowed for the second byte. Some leads narrow it below; later bytes take the
        // full 0x80 to 0xBF.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // E0 80 80 would spell U+0000 in three bytes, so E0 needs at least A0 next. ED A0 80
            // would be the surrogate U+D800, so ED allows at most 9F.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            // A continuation byte without a lead, C0 or C1, or anything from F5 up.
            return false;
        }
        // A sequence cut off by the end of the text: E2 82 leaves two bytes where three are
        // needed. This also keeps the loop below inside the view.
        if (text.size() - i < static_cast<std::size_t>(length)) {
            return false;
        }
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            const unsigned char min = k == 1 ? low : 0x80;
            const unsigned char max = k == 1 ? high : 0xBF;
            if (next < min || next > max) {
                return false;
            }
        }
        i += static_cast<std::size_t>(length);
    }
    return true;
}

}  // namespace vantage
