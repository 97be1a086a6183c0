#pragma once
// The large generated world the benchmarks read, made once per build folder.

#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace benchWorld {

// The folder of the large world (ends with '/'); generated on first use.
inline const std::string& folder()
{
    static const std::string path = [] {
        std::string dir = std::string(QV_BENCH_WORK_DIR) + "/large-world/";
        struct stat st;
        if (::stat((dir + "expect.txt").c_str(), &st) != 0) {
            std::string command = "mkdir -p '" + dir + "' && python3 '" + QV_TOOLS_DIR +
                                  "/worldgen.py' --out '" + dir + "' --seed 1 --size large >/dev/null";
            if (std::system(command.c_str()) != 0)
                std::abort();
        }
        return dir;
    }();
    return path;
}

} // namespace benchWorld
