#pragma once
// Runs tools/gameserver.py for a test: on three free loopback ports, with a state folder of its
// own under the build folder (the test's, whichever process runs it: see the lock below), the
// chosen faults and (optionally) a prepared account list. The client's connections are redirected
// to it for the server's lifetime; the process is stopped by its id when the test ends, and every
// wait for it is bounded. A game whose world the build made (readyWorld) is copied from it when
// its folder is made, so that no test waits for a world to be generated.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "store/dataTransfer.h"

extern char** environ;

namespace mprTest {

// The build's world, made without options (tests/CMakeLists.txt), of a game "NUMBER:SEED:SIZE"'s
// seed and size; "" when the build makes none (the thread-sanitizer build makes no worlds, and
// its servers generate their games).
inline std::string readyWorld(const std::string& game)
{
#ifdef QV_WORLD_DIR
    static const std::pair<const char*, const char*> worlds[] = {
        {"1:small", "small-1"}, {"2:tiny", "tiny-2"}, {"3:large", "large-3"}};
    const std::string::size_type colon = game.find(':');
    for (const auto& w : worlds)
        if (colon != std::string::npos && game.compare(colon + 1, std::string::npos, w.first) == 0)
            return std::string(QV_WORLD_DIR) + "/" + w.second;
#else
    (void)game;
#endif
    return "";
}

struct serverSettings {
    std::vector<std::string> faults;
    std::vector<std::string> games{"1:1:tiny", "2:2:tiny"};
    std::string accountsJson;   // written as the account list before the start; empty: none
    int requestTimeoutSeconds = 10;
    std::vector<std::string> options;   // further command-line options (--updating, ...)
};

class localGameServer {
public:
    localGameServer(const std::string& name, const serverSettings& settings = serverSettings())
    {
        namespace fs = std::filesystem;
        state = std::string(QV_TEST_WORK_DIR) + "/gameserver/" + name;
        std::error_code ignored;
        // The generated games are kept between runs; accounts, mail, actions, sheets and the kept
        // deadlines start afresh (a game's deadline a week after its server's start).
        fs::create_directories(state, ignored);
        // The folder is shared by the test processes (ctest runs many at once): a server name used
        // by two tests would have one server rewrite the games the other serves. Each server holds
        // its folder's lock while it lives; a second one is refused, and its test fails loudly.
        lockFile = ::open((state + "/.in-use").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (lockFile < 0 || ::flock(lockFile, LOCK_EX | LOCK_NB) != 0) {
            std::fprintf(stderr, "the game server folder %s is in use by another test: name the server apart\n",
                         state.c_str());
            return;
        }
        fs::remove(state + "/accounts.json", ignored);
        fs::remove_all(state + "/mail", ignored);
        fs::remove(state + "/requests.log", ignored);
        fs::remove(state + "/deadlines.json", ignored);
        fs::remove_all(state + "/sheets", ignored);
        fs::remove_all(state + "/actions", ignored);
        if (!settings.accountsJson.empty())
            std::ofstream(state + "/accounts.json") << settings.accountsJson;

        std::vector<std::string> args = {QV_PYTHON, std::string(QV_TOOLS_DIR) + "/gameserver.py", "--state", state,
                                         "--ports", "0", "--no-demo", "--quiet", "--timeout",
                                         std::to_string(settings.requestTimeoutSeconds), "--parent",
                                         std::to_string(::getpid())};
        for (const std::string& g : settings.games) {
            args.push_back("--game");
            args.push_back(g);
            const std::string world = readyWorld(g);
            if (!world.empty()) {
                args.push_back("--world-from");
                args.push_back(g.substr(0, g.find(':')) + ":" + world);
            }
        }
        for (const std::string& f : settings.faults) {
            args.push_back("--fault");
            args.push_back(f);
        }
        args.insert(args.end(), settings.options.begin(), settings.options.end());
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(&a[0]);
        argv.push_back(nullptr);

        int out[2];
        if (::pipe(out) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        int spawned = posix_spawnp(&pid, QV_PYTHON, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        if (spawned != 0) {
            pid = -1;
            ::close(out[0]);
            return;
        }
        output = out[0];
        readPorts();
        if (ready) {
            redirectServerPort(submitPort, ports[0]);
            redirectServerPort(accountPort, ports[1]);
            redirectServerPort(syncPort, ports[2]);
        }
    }

    ~localGameServer()
    {
        redirectServerPort(submitPort, 0);
        redirectServerPort(accountPort, 0);
        redirectServerPort(syncPort, 0);
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            if (!waitForExit(5000)) {
                ::kill(pid, SIGKILL);
                waitForExit(5000);
            }
        }
        if (output >= 0)
            ::close(output);
        if (lockFile >= 0)
            ::close(lockFile);
    }

    bool isReady() const { return ready; }
    int port(int standard) const { return standard == submitPort ? ports[0] : standard == accountPort ? ports[1] : ports[2]; }
    const std::string& stateFolder() const { return state; }

    // The lines the server noted about the submit and update requests it received.
    std::vector<std::string> requestLog() const
    {
        std::ifstream log(state + "/requests.log");
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(log, line))
            lines.push_back(line);
        return lines;
    }

    // The last activation code mailed to a user, "" when none.
    std::string activationCode(const std::string& userName) const
    {
        std::ifstream mail(state + "/mail/" + userName + ".txt");
        std::string line, code;
        const std::string tag = "Activation code: ";
        while (std::getline(mail, line))
            if (line.compare(0, tag.size(), tag) == 0)
                code = line.substr(tag.size());
        return code;
    }

    std::string mailOf(const std::string& userName) const
    {
        std::ifstream mail(state + "/mail/" + userName + ".txt");
        std::stringstream all;
        all << mail.rdbuf();
        return all.str();
    }

private:
    void readPorts()
    {
        std::string line;
        // A server that generates a game of no ready world first takes a while on a loaded machine.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(180);
        while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < until) {
            pollfd p{output, POLLIN, 0};
            if (::poll(&p, 1, 1000) != 1)
                continue;
            char c[256];
            ssize_t n = ::read(output, c, sizeof c);
            if (n <= 0)
                return;
            line.append(c, static_cast<std::size_t>(n));
        }
        ready = std::sscanf(line.c_str(), "gameserver: listening on 127.0.0.1 ports 3492=%d 3493=%d 3494=%d",
                            &ports[0], &ports[1], &ports[2]) == 3;
    }

    bool waitForExit(int limitMs)
    {
        for (int waited = 0; waited < limitMs; waited += 20) {
            if (::waitpid(pid, nullptr, WNOHANG) == pid) {
                pid = -1;
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    std::string state;
    pid_t pid = -1;
    int output = -1;
    int lockFile = -1;
    bool ready = false;
    int ports[3] = {0, 0, 0};
};

}  // namespace mprTest
