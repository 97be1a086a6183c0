#pragma once
// Scratch folders, whole-file helpers and the world generator's packer for the model tests.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "harness/storeWorld.h"
#include "model/recordReader.h"

class gameInfo;

namespace modelTest {

using bytes = std::vector<uint8_t>;

// A fresh, empty folder in the process's work folder (harness/workDir.h); ends with '/'.
inline std::string freshFolder(const std::string& name)
{
    std::string path = harness::workDir() + "/model/" + name;
    std::string command = "rm -rf '" + path + "' && mkdir -p '" + path + "'";
    if (std::system(command.c_str()) != 0)
        return std::string();
    return path + "/";
}

inline bool writeFile(const std::string& path, const bytes& data)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = data.empty() || std::fwrite(data.data(), 1, data.size(), f) == data.size();
    return std::fclose(f) == 0 && ok;
}

inline bytes readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool fileExists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// Runs tools/worldgen.py with the given arguments (its "pack" command: the worlds themselves are
// made by the build, see harness/storeWorld.h); true when it succeeded.
inline bool runWorldgen(const std::string& arguments)
{
    std::string command =
        std::string("'") + QV_PYTHON + "' '" + QV_TOOLS_DIR + "/worldgen.py' " + arguments + " >/dev/null";
    return std::system(command.c_str()) == 0;
}

// The generator's expect.txt: "FILE.key value" per line.
inline std::map<std::string, std::string> readFacts(const std::string& folder)
{
    std::map<std::string, std::string> facts;
    std::ifstream in(folder + "expect.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::size_t space = line.find(' ');
        if (space != std::string::npos)
            facts[line.substr(0, space)] = line.substr(space + 1);
    }
    return facts;
}

// Readers for the damaged-variant test, by file name: each loads its file from the game folder of
// the info and reports what it kept. Test files register the readers of their record families.
using damagedFileReader = std::function<loadReport(const gameInfo& info)>;

inline std::map<std::string, damagedFileReader>& damagedFileReaders()
{
    static std::map<std::string, damagedFileReader> readers;
    return readers;
}

struct damagedFileReaderEntry {
    damagedFileReaderEntry(const char* file, damagedFileReader reader)
    {
        damagedFileReaders()[file] = std::move(reader);
    }
};

} // namespace modelTest
