// Writes the seeds of the files the client itself writes, with the client's own writers:
//   fuzz_seed_writer OUT   makes OUT/identityFile/... (and the other client-written files)
#include <cstdio>
#include <filesystem>
#include <string>

#include "store/IDfil.h"

namespace {

// Creates folder and any missing parents, then copies from into it as name, replacing an earlier
// copy. Both calls write one error_code and each clears it on success, so the result reflects the
// copy.
bool copyInto(const std::string& from, const std::string& folder, const std::string& name)
{
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    std::filesystem::copy_file(from, folder + "/" + name, std::filesystem::copy_options::overwrite_existing,
                               failure);
    return !failure;
}

// Writes one identity file per sample through IDfil, with the working folder pointed at work, and
// copies each out as identityFile/seed1, seed2 and so on under out. The samples span an ordinary
// account, one with an empty password and manager name, and one with long texts and the largest
// int club id. The first failure returns false at once.
bool identitySeeds(const std::string& out, const std::string& work)
{
    struct sample {
        const char* user;
        const char* password;
        const char* manager;
        char kind;
        int club;
        int game;
    };
    const sample samples[] = {
        {"manager", "manager1", "Demo Manager", 'P', 1, 1},
        {"a", "", "", 'W', 0, 0},
        {"someone.with-a_long@name.example", "p4ssw0rd-of-some-length", "Manager With A Long Name", 'X', 2147483647,
         99999},
    };
    setWorkingFolder(work);
    int n = 0;
    for (const sample& s : samples) {
        IDfil identity;
        if (identity.create(s.user, s.password, s.manager, 7, s.kind, s.club, s.game) != 0)
            return false;
        // The identity file sits under work, in the game folder that buildGameFolderName derives
        // from the sample's game and club ids.
        std::string folder = work + "/" + buildGameFolderName(s.game, s.club) + "/";
        if (!copyInto(folder + identityFileName, out + "/identityFile", "seed" + std::to_string(++n)))
            return false;
    }
    setWorkingFolder("");
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seed_writer OUT\n");
        return 2;
    }
    const std::string out = argv[1];
    const std::string work = out + "/.work";
    std::error_code failure;
    std::filesystem::create_directories(work, failure);
    // The work folder is removed whether or not the seeds were written, so a failed run leaves in
    // out only what was already copied.
    bool ok = identitySeeds(out, work);
    std::filesystem::remove_all(work, failure);
    if (!ok) {
        std::fprintf(stderr, "fuzz_seed_writer: could not write the seeds\n");
        return 1;
    }
    return 0;
}
