/*
 * Turns a settings table into the bytes of a file and back. Encode writes the settings object
 * behind a placeholder checksum, then fills in the real one. Decode goes from cheap checks to
 * costly ones: size, header, tail, checksum, and only then the JSON. The parse sends its events to
 * SettingsReader, a small state machine that fills a fresh table and stops at the first thing it
 * does not expect. The head, tail and offset constants are shared by both directions, so a change
 * to one changes what is written and what is accepted together.
 */
#include "platform/storage/SettingsCodec.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/storage/Checksum.h"

namespace vantage {

namespace {

constexpr std::string_view kHead = "{\"crc32\":\"";
constexpr std::string_view kAfterCrc = "\",\"settings\":";
constexpr std::string_view kTail = "}\n";
constexpr std::size_t kCrcDigits = 8;
// The settings object starts at byte 10 + 8 + 13 = 31. Both the checksum and the parse count from
// here.
constexpr std::size_t kSettingsStart = kHead.size() + kCrcDigits + kAfterCrc.size();
constexpr std::uint64_t kVersion = 1;

void AppendString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (byte < 0x20) {
            out.append("\\u00");
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0xF]);
        } else {
            out.push_back(c);
        }
    }
    out.push_back('"');
}

template <class T>
void AppendNumber(std::string& out, T value) {
    // The longest output here is a 64-bit integer's 20 digits, so 32 bytes suffice and the
    // result's error code needs no check.
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, static_cast<std::size_t>(result.ptr - digits));
}

// Always with a point or an exponent, so that a JSON reader sees a fraction: "-0" would read as the int 0.
void AppendFloat(std::string& out, float value) {
    const std::size_t start = out.size();
    AppendNumber(out, value);
    // The search begins at this number, since points and letters earlier in the file would
    // otherwise match. 1.0f comes out as "1" and becomes "1.0"; "1e+20" stays as it is.
    if (out.find_first_of(".e", start) == std::string::npos) {
        out.append(".0");
    }
}

// Walks the whole table and writes only the entries whose value is a T, so Encode calls it once
// for each type. A type without entries still gets its empty group.
template <class T>
void AppendGroup(std::string& out, std::string_view name, const SettingsTable& table) {
    AppendString(out, name);
    out.append(":{");
    bool first = true;
    for (const auto& [key, value] : table.Values()) {
        const T* typed = std::get_if<T>(&value);
        if (typed == nullptr) {
            continue;
        }
        // The comma depends on what was written, not on the position in the table: skipped entries
        // of other types must not leave a stray one.
        if (!first) {
            out.push_back(',');
        }
        first = false;
        AppendString(out, key);
        out.push_back(':');
        if constexpr (std::is_same_v<T, std::string>) {
            AppendString(out, *typed);
        } else if constexpr (std::is_same_v<T, float>) {
            AppendFloat(out, *typed);
        } else {
            AppendNumber(out, *typed);
        }
    }
    out.push_back('}');
}

// Reads the "settings" object straight into a table; anything outside its fixed shape stops the parse,
// so hostile input can neither nest deeply nor build large documents.
class SettingsReader {
public:
    using Json = nlohmann::json;

    explicit SettingsReader(SettingsTable& table) : table_(table) {}

    const std::string& Error() const { return error_; }
    // A document such as {} parses without a fault but never sets the version, so a successful
    // parse alone is not enough.
    bool Finished() const { return depth_ == 0 && versionSeen_; }

    bool null() { return Fail("a null value"); }
    bool boolean(bool) { return Fail("a true or false value"); }
    bool binary(Json::binary_t&) { return Fail("binary data"); }
    bool start_array(std::size_t) { return Fail("a list"); }
    bool end_array() { return Fail("a list"); }

    // The parser sends only numbers with a minus sign here; the others go to number_unsigned. A
    // version that arrives here is therefore negative and cannot be the known one.
    bool number_integer(Json::number_integer_t value) {
        if (In(Section::Ints)) {
            if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
                return Fail("an int out of range");
            }
            return Put(table_.SetInt(entryKey_, static_cast<int>(value)));
        }
        if (In(Section::Floats)) {
            // A whole number among the floats is accepted although Encode writes a point or
            // exponent: -3 is stored as -3.0f.
            return Put(table_.SetFloat(entryKey_, static_cast<float>(value)));
        }
        return Fail(AtVersion() ? "an unknown version" : "a misplaced number");
    }

    bool number_unsigned(Json::number_unsigned_t value) {
        if (AtVersion()) {
            if (value != kVersion) {
                return Fail("an unknown version");
            }
            versionSeen_ = true;
            section_ = Section::None;
            return true;
        }
        if (In(Section::Ints)) {
            // The lower bound needs no test, as the value is unsigned; 2147483648 is the first one
            // refused.
            if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                return Fail("an int out of range");
            }
            return Put(table_.SetInt(entryKey_, static_cast<int>(value)));
        }
        if (In(Section::Floats)) {
            return Put(table_.SetFloat(entryKey_, static_cast<float>(value)));
        }
        return Fail("a misplaced number");
    }

    bool number_float(Json::number_float_t, const Json::string_t& text) {
        if (!In(Section::Floats)) {
            return Fail(In(Section::Ints) ? "a fraction among the ints" : "a misplaced number");
        }
        // From the text, not nlohmann's double: rounding through a double could miss the written float.
        float value = 0.0f;
        const char* end = text.data() + text.size();
        const auto result = std::from_chars(text.data(), end, value);
        // The whole text must be used up and fit a float: "1e39" lies beyond the largest float and
        // is refused instead of becoming infinity.
        if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)) {
            return Fail("a float out of range");
        }
        return Put(table_.SetFloat(entryKey_, value));
    }

    bool string(Json::string_t& value) {
        if (!In(Section::Strings)) {
            return Fail("a misplaced string");
        }
        return Put(table_.SetString(entryKey_, value));
    }

    // Depth is 0 before the settings object, 1 inside it and 2 inside a group. An object inside a
    // group finds depth 2 and fails, so nesting stops there.
    bool start_object(std::size_t) {
        if (depth_ == 0) {
            depth_ = 1;
            return true;
        }
        if (depth_ == 1 &&
            (section_ == Section::Ints || section_ == Section::Floats || section_ == Section::Strings)) {
            depth_ = 2;
            return true;
        }
        return Fail("a misplaced object");
    }

    bool end_object() {
        if (depth_ == 2) {
            // Closing a group forgets its section, so the next member has to name its own.
            section_ = Section::None;
        }
        --depth_;
        return true;
    }

    bool key(Json::string_t& name) {
        if (depth_ == 2) {
            // All three groups fill the same table, so this also catches a key that appears in two
            // groups with different types.
            if (table_.HasKey(name)) {
                return Fail("a key stored twice");
            }
            entryKey_ = std::move(name);
            return true;
        }
        Section section = Section::None;
        if (name == "version") {
            section = Section::Version;
        } else if (name == "ints") {
            section = Section::Ints;
        } else if (name == "floats") {
            section = Section::Floats;
        } else if (name == "strings") {
            section = Section::Strings;
        } else {
            return Fail("an unknown member");
        }
        // Each section has its own bit in seen_: Ints is 2 in the enum, so its bit is 1 << 2 = 4.
        // A second "ints" finds the bit set and is refused.
        const unsigned bit = 1u << static_cast<unsigned>(section);
        if ((seen_ & bit) != 0) {
            return Fail("a member given twice");
        }
        seen_ |= bit;
        section_ = section;
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
        return Fail("not valid JSON at byte " + std::to_string(position));
    }

private:
    enum class Section { None, Version, Ints, Floats, Strings };

    // Entries live one level down in their group; the version is a member of the object itself.
    bool In(Section section) const { return depth_ == 2 && section_ == section; }
    bool AtVersion() const { return depth_ == 1 && section_ == Section::Version; }

    // Only a refusal stops the parse; the table's other results let it go on.
    bool Put(SettingsTable::SetResult result) {
        if (result == SettingsTable::SetResult::Refused) {
            return Fail("a value the settings cannot hold");
        }
        return true;
    }

    // Keeps the first reason and always returns false, so a handler can stop the parse and record
    // why in one statement.
    bool Fail(std::string why) {
        if (error_.empty()) {
            error_ = std::move(why);
        }
        return false;
    }

    SettingsTable& table_;
    // The key waits here between its own event and the event of its value.
    std::string entryKey_;
    std::string error_;
    Section section_ = Section::None;
    int depth_ = 0;
    unsigned seen_ = 0;
    bool versionSeen_ = false;
};

// Lower-case digits only, as written, so that no change to the file goes unseen.
bool ReadCrc(std::string_view digits, std::uint32_t& crc) {
    for (const char c : digits) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    // The result goes unchecked because Decode passes exactly eight characters, all hex digits by
    // now, and those always fit 32 bits.
    std::from_chars(digits.data(), digits.data() + digits.size(), crc, 16);
    return true;
}

}  // namespace

void SettingsCodec::Encode(const SettingsTable& table, std::string& file) {
    file.clear();
    file.append(kHead);
    // Eight zeros hold the place, as the checksum is known only once the settings are written.
    // Overwriting them with eight digits moves nothing after them.
    file.append(kCrcDigits, '0');
    file.append(kAfterCrc);
    file.append("{\"version\":");
    AppendNumber(file, kVersion);
    file.push_back(',');
    AppendGroup<int>(file, "ints", table);
    file.push_back(',');
    AppendGroup<float>(file, "floats", table);
    file.push_back(',');
    AppendGroup<std::string>(file, "strings", table);
    file.push_back('}');
    const std::size_t settingsEnd = file.size();
    file.append(kTail);

    // The extra byte takes the null that snprintf adds; only the eight digits are copied into the
    // file.
    char digits[kCrcDigits + 1];
    const std::uint32_t crc =
        Checksum::Crc32(std::string_view(file).substr(kSettingsStart, settingsEnd - kSettingsStart));
    std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(crc));
    file.replace(kHead.size(), kCrcDigits, digits, kCrcDigits);
}

bool SettingsCodec::Decode(std::string_view file, SettingsTable& table, std::string& error) {
    if (file.empty()) {
        error = "empty";
        return false;
    }
    if (file.size() > kMaxFileBytes) {
        error = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
        return false;
    }
    std::uint32_t crc = 0;
    // The length test must stay first: substr throws when it starts past the end, and the
    // subtraction further down would wrap. The shortest file to pass has 31 + 2 = 33 bytes.
    if (file.size() < kSettingsStart + kTail.size() || !file.starts_with(kHead) ||
        file.substr(kHead.size() + kCrcDigits, kAfterCrc.size()) != kAfterCrc ||
        !ReadCrc(file.substr(kHead.size(), kCrcDigits), crc)) {
        error = "no settings header";
        return false;
    }
    if (!file.ends_with(kTail)) {
        error = "cut short";
        return false;
    }
    const std::string_view settings =
        file.substr(kSettingsStart, file.size() - kSettingsStart - kTail.size());
    // Checked before parsing, so damage is reported as such and not as some odd JSON error.
    if (Checksum::Crc32(settings) != crc) {
        error = "checksum mismatch";
        return false;
    }
    return DecodeSettings(settings, table, error);
}

bool SettingsCodec::DecodeSettings(std::string_view settings, SettingsTable& table, std::string& error) {
    // Parsing fills a local table that is moved out only on success, which is how a failure leaves
    // the caller's values alone.
    SettingsTable read;
    SettingsReader reader(read);
    const bool parsed = nlohmann::json::sax_parse(settings.begin(), settings.end(), &reader);
    if (!parsed || !reader.Finished()) {
        // An empty reason means that the parse itself went through, which leaves the missing
        // version as the cause.
        error = reader.Error().empty() ? "no version" : reader.Error();
        return false;
    }
    table = std::move(read);
    return true;
}

}  // namespace vantage
