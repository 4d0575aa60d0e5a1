/*
 * Picks the folder for the player's files and creates it on request. Resolve takes the first
 * source that has a value and touches no folder; Prepare calls it, then makes the folder and
 * checks it. Both report failure as an empty path, so callers test for that and catch no error
 * code.
 */
#include "platform/storage/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/core/Log.h"

namespace vantage {

namespace {

// An unset variable and one set to nothing look alike to the callers: both give an empty view.
std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

// Absolute, without "." or ".." parts or a trailing separator.
std::filesystem::path Normalised(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path normal = std::filesystem::absolute(path, error).lexically_normal();
    if (error) {
        return {};
    }
    // "/data/x/" keeps its last separator when normalised and so has no filename; its parent path
    // is "/data/x". The root "/" has no relative part and stays as it is.
    if (!normal.has_filename() && normal.has_relative_path()) {
        normal = normal.parent_path();
    }
    return normal;
}

// HOME wins over the user database, which is asked only when HOME is unset or empty.
std::filesystem::path HomeFolder() {
    const std::string_view home = Environment("HOME");
    if (!home.empty()) {
        return std::filesystem::path(home);
    }
    const passwd* user = getpwuid(getuid());
    return user != nullptr && user->pw_dir != nullptr ? std::filesystem::path(user->pw_dir)
                                                      : std::filesystem::path();
}

}  // namespace

std::filesystem::path DataFolder::Resolve(std::string_view commandLineValue) {
    if (!commandLineValue.empty()) {
        return Normalised(commandLineValue);
    }
    if (const std::string_view variable = Environment("VANTAGE_DATA_DIR"); !variable.empty()) {
        return Normalised(variable);
    }
    // The XDG rules: a relative XDG_DATA_HOME is to be ignored.
    if (const std::filesystem::path xdg(Environment("XDG_DATA_HOME")); xdg.is_absolute()) {
        return Normalised(xdg / "vantage");
    }
    const std::filesystem::path home = HomeFolder();
    if (!home.is_absolute()) {
        return {};
    }
    return Normalised(home / ".local" / "share" / "vantage");
}

std::filesystem::path DataFolder::Prepare(std::string_view commandLineValue) {
    const std::filesystem::path folder = Resolve(commandLineValue);
    if (folder.empty()) {
        Log::Warning("Data folder: no home folder and none given; the player's data stays in memory");
        return {};
    }
    std::error_code error;
    // False means either that the folder was already there or that making it failed; the check of
    // `error` below tells the two apart.
    if (std::filesystem::create_directories(folder, error)) {
        // Only the new leaf is narrowed; folders that were there keep what their owner chose.
        std::error_code ignored;
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
    }
    // The second test runs only when `error` is clear, so it cannot overwrite the reason creation
    // failed.
    if (error || !std::filesystem::is_directory(folder, error)) {
        Log::Warning("Data folder: cannot make " + folder.string() +
                     (error ? ": " + error.message() : std::string(": not a folder")) +
                     "; the player's data stays in memory");
        return {};
    }
    return folder;
}

}  // namespace vantage
