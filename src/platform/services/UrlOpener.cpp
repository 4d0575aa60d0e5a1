/*
 * Checks an address by its text alone and passes it to the installed launcher if nothing is wrong.
 * Problem goes from emptiness and length through the characters to the scheme and what follows it,
 * and returns the first fault found. Open puts that fault in its warning and does not reach the
 * launcher.
 */
#include "platform/services/UrlOpener.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/LogUrlLauncher.h"

namespace vantage {

namespace {
constexpr std::array<std::string_view, 4> kSchemes = {"https", "http", "market", "itms-apps"};

// The cast matters where char is signed: without it, bytes from 0x80 up, as in UTF-8 text, would
// be negative and count as unsafe.
bool IsUnsafe(char c) {
    return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f;
}

// The address as a log line may show it: unsafe bytes written as \xNN, long ones cut.
std::string PrintableAddress(std::string_view address) {
    std::string shown;
    for (const char c : address.substr(0, 200)) {
        if (IsUnsafe(c)) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
            shown += escaped;
        } else {
            shown += c;
        }
    }
    if (address.size() > 200) {
        shown += "...";
    }
    return shown;
}
}  // namespace

UrlOpener::UrlOpener(Engine&) : launcher_(std::make_unique<LogUrlLauncher>()) {}

std::optional<std::string> UrlOpener::Problem(std::string_view address) {
    if (address.empty()) {
        return "it is empty";
    }
    if (address.size() > kMaxLength) {
        return "it is longer than " + std::to_string(kMaxLength) + " bytes";
    }
    if (std::any_of(address.begin(), address.end(), IsUnsafe)) {
        return "it contains a space or a control character";
    }
    const std::size_t colon = address.find(':');
    if (colon == std::string_view::npos || colon == 0) {
        return "it has no scheme";
    }
    std::string scheme(address.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    if (std::find(kSchemes.begin(), kSchemes.end(), scheme) == kSchemes.end()) {
        return "scheme \"" + PrintableAddress(scheme) + "\" is not one of https, http, market, itms-apps";
    }
    const std::string_view rest = address.substr(colon + 1);
    if (!rest.starts_with("//") || rest.size() == 2 || rest[2] == '/') {
        return "it names no host or store item after \"" + scheme + "://\"";
    }
    return std::nullopt;
}

bool UrlOpener::Open(std::string_view address) {
    if (const auto problem = Problem(address)) {
        Log::Warning("url: refused \"" + PrintableAddress(address) + "\": " + *problem);
        return false;
    }
    return Engine::Current().Get<UrlOpener>().launcher_->Launch(std::string(address));
}

}  // namespace vantage
