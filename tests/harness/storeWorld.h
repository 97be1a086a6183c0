#pragma once
// The generated game worlds the tests share. The build makes each world once (tests/CMakeLists.txt
// lists them with qv_test_world), in parallel with the compiling; no test runs the generator.
//
//   storeWorld::shared("small", 21)          read only: many tests, many processes at once
//   storeWorld::copy("pending-x", "tiny", 1) a private copy for a test that writes into its world,
//                                            in the process's own work folder (harness/workDir.h)
//
// Loading a game inflates its compressed parts over the plain files beside them: the same bytes,
// each file replaced by a rename, so other readers of a shared world see whole files throughout.
// Anything else that writes (pending actions, line-up tables, turn sheets, game info) takes a copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <system_error>

#include "harness/workDir.h"

namespace storeWorld {

// The folder (ending with '/') of the world the build made under that name ("<size>-<seed>",
// "-damaged" added for a world with its damaged variants); empty, and the test fails, when the
// build made no such world.
inline std::string named(const std::string& name)
{
    const std::string dir = std::string(QV_WORLD_DIR) + "/" + name + "/";
    std::error_code error;
    if (!std::filesystem::exists(dir + ".stamp", error)) {
        ADD_FAILURE() << "no generated world " << name << " in " << QV_WORLD_DIR
                      << ": add it to the qv_test_world list of tests/CMakeLists.txt and build";
        return std::string();
    }
    return dir;
}

inline std::string nameOf(const std::string& size, int seed, bool damaged)
{
    return size + "-" + std::to_string(seed) + (damaged ? "-damaged" : "");
}

// A shared world, to read only.
inline std::string shared(const std::string& size = "tiny", int seed = 1, bool damaged = false)
{
    return named(nameOf(size, seed, damaged));
}

// The large world: the biggest the tests read, shared.
inline std::string large() { return shared("large", 5); }

// A fresh copy of a shared world in the scratch folder worlds/<name> of the process's work folder,
// for a test that writes into its world (another process copying a world of the same name makes
// its own); empty, and the test fails, when there is no such world or the copy failed.
inline std::string copyNamed(const std::string& name, const std::string& worldName);

inline std::string copy(const std::string& name, const std::string& size = "tiny", int seed = 1,
                        bool damaged = false)
{
    return copyNamed(name, nameOf(size, seed, damaged));
}

// The same for a world listed under a name of its own (one made with further generator options).
inline std::string copyNamed(const std::string& name, const std::string& worldName)
{
    namespace fs = std::filesystem;
    const std::string source = named(worldName);
    if (source.empty()) return std::string();
    const std::string dir = harness::workDir() + "/worlds/" + name + "/";
    std::error_code error;
    fs::remove_all(dir, error);
    fs::create_directories(dir, error);
    for (fs::recursive_directory_iterator entry(source, error), end; !error && entry != end; entry.increment(error)) {
        const fs::path& from = entry->path();
        const std::string file = from.filename().string();
        // A loader in another process may be inflating a part here: its temporary file
        // (<part>.tmpXXXXXX) is not part of the world and may vanish while we look.
        if (file == ".stamp" || file.find(".tmp") != std::string::npos) continue;
        const fs::path to = fs::path(dir) / fs::relative(from, source);
        if (entry->is_directory())
            fs::create_directories(to, error);
        else
            fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
    }
    if (error) {
        ADD_FAILURE() << "copying " << source << " to " << dir << ": " << error.message();
        return std::string();
    }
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
