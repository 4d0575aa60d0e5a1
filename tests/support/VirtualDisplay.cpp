#include "support/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace vantage::test {

namespace {
pid_t server = 0;
bool tried = false;
bool ready = false;
std::string reason;

void StopServer() {
    if (server > 0) {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
        server = 0;
    }
}

// Xvfb picks a free display number itself and writes it to the pipe once it accepts clients.
bool StartXvfb() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        reason = std::string("no pipe: ") + std::strerror(errno);
        return false;
    }
    const std::string fd = std::to_string(pipeEnds[1]);
    std::vector<std::string> args = {"Xvfb",        "-displayfd", fd,    "-screen", "0",
                                     "1280x720x24", "-nolisten",  "tcp", "-noreset"};
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    // The server's chatter would bury the test's own output.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&server, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        server = 0;
        reason = std::string("Xvfb cannot be started: ") + std::strerror(spawned);
        return false;
    }
    std::string number;
    pollfd wait{pipeEnds[0], POLLIN, 0};
    char c = 0;
    while (poll(&wait, 1, 15000) > 0 && read(pipeEnds[0], &c, 1) == 1 && c != '\n') {
        number.push_back(c);
    }
    close(pipeEnds[0]);
    if (number.empty()) {
        StopServer();
        reason = "Xvfb started but gave no display within 15 s";
        return false;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    atexit(StopServer);
    return true;
}
}  // namespace

bool VirtualDisplay::Ensure(std::string& whyNot) {
    if (!tried) {
        tried = true;
        // The same software rasteriser everywhere, whatever GPU the machine has.
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        // Window tests run side by side; each rasteriser need not claim every core.
        setenv("LP_NUM_THREADS", "2", 0);
        ready = StartXvfb();
        if (!ready && getenv("DISPLAY") != nullptr && *getenv("DISPLAY") != '\0') {
            ready = true;
        }
    }
    whyNot = ready ? std::string() : reason + ", and DISPLAY is not set";
    return ready;
}

}  // namespace vantage::test
