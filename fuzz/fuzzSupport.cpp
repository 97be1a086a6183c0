/*
 * Gives the harnesses a per-process scratch folder and writes fuzz input into it as named files.
 * scratchFolder makes the folder on first use and registers its removal at exit. writeScratchFiles
 * splits one input into length-prefixed parts. scratchGame builds one gameInfo on that folder,
 * shared by every later call. use folds values into a volatile sink so the calls that compute them
 * are kept.
 */
#include "fuzz/fuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "model/gameInfo.h"

namespace fuzz {

namespace {

std::string makeScratchFolder()
{
    std::error_code failure;
    std::string base = "/dev/shm";
    if (!std::filesystem::is_directory(base, failure)) {
        const char* tmp = std::getenv("TMPDIR");
        // TMPDIR counts only when set and non-empty.
        base = tmp && *tmp ? tmp : "/tmp";
    }
    std::string pattern = base + "/qvfuzz-XXXXXX";
    // mkdtemp rewrites the XXXXXX in place, so pattern itself becomes the folder's path.
    if (!mkdtemp(&pattern[0])) {
        std::perror("fuzz: cannot make a scratch folder");
        std::abort();
    }
    return pattern + "/";
}

void removeScratchFolder()
{
    std::error_code failure;
    std::filesystem::remove_all(scratchFolder(), failure);
}

}  // namespace

const std::string& scratchFolder()
{
    static const std::string folder = makeScratchFolder();
    // Registered once, on the first call, after the folder exists.
    static const bool cleanup = [] { return std::atexit(removeScratchFolder) == 0; }();
    (void)cleanup;
    return folder;
}

void writeScratchFile(const std::string& name, const uint8_t* data, std::size_t size)
{
    std::string path = scratchFolder() + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // With size 0 fwrite is skipped and an empty file is still made; fclose is checked because it
    // flushes the write.
    if (!f || (size > 0 && std::fwrite(data, 1, size, f) != size) || std::fclose(f) != 0) {
        std::perror(("fuzz: cannot write " + path).c_str());
        std::abort();
    }
}

void writeScratchFiles(const uint8_t* data, std::size_t size, const char* const* names, std::size_t count)
{
    std::size_t at = 0;
    for (std::size_t n = 0; n < count; ++n) {
        if (at + 2 > size) {
            std::remove((scratchFolder() + names[n]).c_str());
            continue;
        }
        // Little-endian: bytes 0x10 0x01 give 272. With a 5-byte input, the first part of length 3
        // takes bytes 2 to 4; the next part then has at + 2 > 5 and its file is removed.
        std::size_t length = data[at] | (std::size_t(data[at + 1]) << 8);
        at += 2;
        // Comparing with size - at cannot wrap, since at + 2 <= size was checked above.
        if (length > size - at)
            length = size - at;
        writeScratchFile(names[n], data + at, length);
        at += length;
    }
}

void emptyScratchFolder()
{
    std::error_code failure;
    for (const auto& entry : std::filesystem::directory_iterator(scratchFolder(), failure))
        std::filesystem::remove_all(entry.path(), failure);
}

const gameInfo& scratchGame()
{
    static const std::unique_ptr<gameInfo> game = [] {
        std::unique_ptr<gameInfo> g(new gameInfo());
        g->setFolder(scratchFolder(), true);
        return g;
    }();
    return *game;
}

namespace {
volatile int64_t sink = 0;
}  // namespace

void use(int64_t value)
{
    sink = sink + value;
}

void use(const std::string& text)
{
    sink = sink + static_cast<int64_t>(text.size());
}

}  // namespace fuzz
