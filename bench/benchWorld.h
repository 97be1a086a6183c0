#pragma once
// The generated worlds the benchmarks read, kept in the build folder.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>
#include <string>

#include "model/gameInfo.h"
#include "model/inflateFile.h"
#include "store/minne.h"

namespace benchWorld {

// The folder (ends with '/') of a world of the generator kept under the benchmarks' work folder
// by that name; made on first use, and made again when a source of the generator is newer than
// it, so that no benchmark reads a world an older generator left. Empty when it cannot be made.
inline std::string generated(const std::string& name, const char* size, int seed)
{
    namespace fs = std::filesystem;
    const std::string dir = std::string(QV_BENCH_WORK_DIR) + "/" + name + "/";
    const std::string tools = QV_TOOLS_DIR;
    std::error_code error;
    const fs::file_time_type made = fs::last_write_time(dir + "expect.txt", error);
    bool stale = bool(error);
    for (fs::recursive_directory_iterator it(tools + "/gameworld", error), end; !stale && !error && it != end;
         it.increment(error))
        stale = it->path().extension() == ".py" && it->last_write_time(error) > made;
    if (!stale && fs::last_write_time(tools + "/worldgen.py", error) > made) stale = true;
    if (stale) {
        const std::string command = "rm -rf '" + dir + "' && mkdir -p '" + dir + "' && python3 '" + tools +
                                    "/worldgen.py' --out '" + dir + "' --seed " + std::to_string(seed) +
                                    " --size " + size + " >/dev/null";
        if (std::system(command.c_str()) != 0) return std::string();
    }
    return dir;
}

// The folder of the large world (ends with '/').
inline const std::string& folder()
{
    static const std::string path = [] {
        std::string dir = generated("large-world", "large", 1);
        if (dir.empty()) std::abort();
        return dir;
    }();
    return path;
}

// Reads every file the store reads when it loads club 1's game, after inflating the packed parts
// as a load does: the bytes alone, without the records' parsing. Returns the bytes read, or -1
// with the missing file's path in missing when one of the world's own files is not there.
inline int64_t readAndInflateFiles(const std::string& folder, std::string& missing)
{
    gameInfo info;
    info.setFolder(folder, true);
    std::unique_ptr<inflateState> inflater(new inflateState);
    clearInflateFileState(inflater.get());
    for (int32_t kind = 1; kind <= minne::inflatedParts; ++kind)
        inflateFile(inflater.get(), info.getPackedFilePath(kind), info.getPlainFilePath(kind));
    struct worldFile {
        std::string path;
        bool optional;  // a game may lack it: the pending actions and the turn sheet
    };
    std::vector<worldFile> files;
    for (const std::string& path :
         {info.getInfoFilePath(), info.getLeagueFilePath(), info.getClubFilePath(), info.getScheduleFilePath(),
          info.getFriendliesFilePath(), info.getStaffFilePath(), info.getPlayerFilePath(),
          info.getLeagueFixturesPath(), info.getCupFixturesPath(), info.getDataFilePath(), folder + "N1.RFC",
          folder + "TD1.RFC", folder + "PT1.RFC"})
        files.push_back({path, false});
    files.push_back({folder + "QVACTM.RFC", true});
    files.push_back({info.buildTurnSheetPath(1), true});
    int64_t bytes = 0;
    for (const worldFile& file : files) {
        std::FILE* f = std::fopen(file.path.c_str(), "rb");
        if (!f) {
            if (file.optional) continue;
            missing = file.path;
            return -1;
        }
        std::fseek(f, 0, SEEK_END);
        std::vector<char> data(static_cast<std::size_t>(std::ftell(f)));
        std::fseek(f, 0, SEEK_SET);
        bytes += static_cast<int64_t>(std::fread(data.data(), 1, data.size(), f));
        std::fclose(f);
    }
    return bytes;
}

} // namespace benchWorld
