#pragma once
// Generated game worlds for the store's tests: a fresh tiny world per test that writes into its
// folder, and one large world per test program that is only read.
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <sys/stat.h>

namespace storeWorld {

// The folder (ending with '/') of a freshly generated world; empty when the generator failed.
inline std::string generate(const std::string& name, const std::string& size = "tiny", int seed = 1,
                            bool damaged = false)
{
    const std::string dir = std::string(QV_TEST_WORK_DIR) + "/app/" + name + "/";
    const std::string command = "rm -rf '" + dir + "' && mkdir -p '" + dir + "' && python3 '" + QV_TOOLS_DIR +
                                "/worldgen.py' --out '" + dir + "' --seed " + std::to_string(seed) + " --size " +
                                size + (damaged ? " --damaged" : "") + " >/dev/null";
    return std::system(command.c_str()) == 0 ? dir : std::string();
}

// The large world, generated once per build folder.
inline const std::string& large()
{
    static const std::string dir = [] {
        const std::string path = std::string(QV_TEST_WORK_DIR) + "/app/large-world/";
        struct stat st;
        if (::stat((path + "expect.txt").c_str(), &st) == 0) return path;
        return generate("large-world", "large");
    }();
    return dir;
}

// The generator's expect.txt: "FILE.key value" per line.
inline std::map<std::string, std::string> facts(const std::string& folder)
{
    std::map<std::string, std::string> out;
    std::ifstream in(folder + "expect.txt");
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t space = line.find(' ');
        if (space != std::string::npos) out[line.substr(0, space)] = line.substr(space + 1);
    }
    return out;
}

}  // namespace storeWorld
