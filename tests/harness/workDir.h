#pragma once
// The test process's own work folder: <build>/testwork/<program>-<process id>/. Every scratch
// world and scratch folder a test writes lies in it. ctest runs a drawing program as several
// processes at once (its suites dealt into parts, tests/discoverSuites.cmake), and a program that
// does not draw as one process per suite, so a folder named alike in two processes would be
// removed and copied by one while the other reads it; no process writes into another's folder.
//
// Made on first use; removed when the program ends with every test passed (kept for a look after
// a failure or a crash, until a later test process finds its process gone and removes it). The
// game servers' state folders are shared between processes instead (tests/store/mprLocalServer.h):
// their generated games are kept from run to run.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace harness {

namespace workFolder {

// "<program>-<pid>": the process id after the last '-', when it is one.
inline pid_t ownerOf(const std::string& folderName)
{
    const std::size_t dash = folderName.rfind('-');
    if (dash == std::string::npos || dash + 1 >= folderName.size()) return 0;
    const std::string digits = folderName.substr(dash + 1);
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) return 0;
    return pid_t(std::atol(digits.c_str()));
}

// The work folders of test processes that are gone (ended or crashed).
inline void removeLeftOvers(const std::filesystem::path& root)
{
    namespace fs = std::filesystem;
    std::error_code error;
    for (fs::directory_iterator entry(root, error), end; !error && entry != end; entry.increment(error)) {
        const pid_t owner = ownerOf(entry->path().filename().string());
        if (owner <= 0 || owner == ::getpid()) continue;
        if (::kill(owner, 0) == 0 || errno != ESRCH) continue;
        std::error_code ignored;
        fs::remove_all(entry->path(), ignored);
    }
}

struct owned {
    std::string path;
    ~owned()
    {
        const testing::UnitTest* run = testing::UnitTest::GetInstance();
        if (run && !run->Passed()) {
            std::fprintf(stderr, "the tests' scratch files are kept in %s\n", path.c_str());
            return;
        }
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace workFolder

// The process's work folder (no '/' at its end).
inline const std::string& workDir()
{
    static const workFolder::owned folder = [] {
        namespace fs = std::filesystem;
        const fs::path root(QV_TEST_WORK_DIR);
        std::error_code ignored;
        fs::create_directories(root, ignored);
        workFolder::removeLeftOvers(root);
        std::string program = "test";
        std::error_code error;
        const fs::path self = fs::read_symlink("/proc/self/exe", error);
        if (!error && !self.filename().empty()) program = self.filename().string();
        const fs::path dir = root / (program + "-" + std::to_string(::getpid()));
        fs::remove_all(dir, ignored);
        fs::create_directories(dir, ignored);
        return workFolder::owned{dir.string()};
    }();
    return folder.path;
}

}  // namespace harness
