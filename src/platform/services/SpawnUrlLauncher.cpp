/*
 * Starts the opener program as a child process for each address and keeps its process id until
 * Reap finds it has ended. Launch returning true means the program started, not that the page
 * opened.
 */
#include "platform/services/SpawnUrlLauncher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

#include "platform/core/Log.h"

extern char** environ;

namespace vantage {

SpawnUrlLauncher::SpawnUrlLauncher(std::string program) : program_(std::move(program)) {}

bool SpawnUrlLauncher::Launch(const std::string& address) {
    const pid_t pid = Spawn(address);
    if (pid < 0) {
        return false;
    }
    running_.push_back(pid);
    return true;
}

void SpawnUrlLauncher::Reap() {
    std::erase_if(running_, [](pid_t pid) {
        int status = 0;
        // 0 means still running, so the id stays. A finished child or an error drops it; without
        // this wait, finished children would remain as zombies.
        return ::waitpid(pid, &status, WNOHANG) != 0;
    });
}

pid_t SpawnUrlLauncher::Spawn(const std::string& address) const {
    // argv takes pointers to writable characters, so both strings are copied.
    std::string program = program_;
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    // The opener must not read the game's terminal.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = -1;
    const int error = ::posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself instead of reporting through errno.
    if (error != 0) {
        Log::Warning("url: cannot start " + program_ + ": " + std::strerror(error));
        return -1;
    }
    return pid;
}

}  // namespace vantage
