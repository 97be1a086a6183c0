// Sections: file layout - IDfil - game folders - download marker
#include "store/IDfil.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>
#include <vector>

#include "model/recordReader.h"
#include "model/utility.h"

namespace {

// ---------------------------------------------------------------- file layout
//
// Header values: cell count, user name length and password length, each plus headerOffset.
// Cells (u and p the character codes of user name and password, 0 past a text's end):
//   0  u[0] * 10000 + p[0]                       7  kind + r2
//   1  r1                                        8  (p[2] + r2 % 100) * 10000 + (u[2] + r2 % 100)
//   2  club id + r1                              9  game number + r2 % 10
//   3  (u[1] + r1 % 100) * 10000 + (p[1] + r1 % 100)    10 filler
//   4  account value + r1                        11 r3
//   5  r2                                        12 + j, for position i = 3 + j:
//   6  filler                                       (p[i] + k + i + charOffset) * 10000 + (u[i] + k + i + charOffset),
//                                                   a part 0 where the text has no character
// each plus its cell offset; k = r3 / 1000. Then the manager name's length plus textOffset and
// its characters in the file form of the credential substitution.
//
// Arithmetic is modulo 2^32, so any club id, account value or game number round-trips. Every
// low part stays below 10000 (at most 255 + 999 + 254 + charOffset), so division by 10000
// separates the two characters.

constexpr uint32_t headerOffset = 7193;
constexpr uint32_t cellOffset[12] = {40503, 0, 18211, 6029, 91453, 0, 0, 27644, 3307, 51929, 0, 0};
constexpr uint32_t charOffset = 41;
constexpr uint32_t textOffset = 613;

constexpr std::size_t maxCredentialLength = 255;
constexpr uint32_t maxManagerNameLength = 1024;
// Cells 0-11 are always written, even for credentials shorter than three characters.
constexpr uint32_t fixedCells = 12;

std::string workingFolderOverride;

uint32_t characterAt(const std::string& text, std::size_t i)
{
    return i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
}

// A decoded character code: 0 past the text's end, 1-255 inside it; -1 when impossible.
int decodedCharacter(uint32_t code, std::size_t i, std::size_t length)
{
    if (i >= length)
        return 0;
    return code >= 1 && code <= 255 ? static_cast<int>(code) : -1;
}

}  // namespace

// ---------------------------------------------------------------- IDfil

std::string IDfil::buildPath(const std::string& folder, bool underWorkingFolder)
{
    if (underWorkingFolder)
        return workingFolder() + folder + "/" + identityFileName;
    return folder + identityFileName;
}

bool IDfil::write(const std::string& folder, bool underWorkingFolder)
{
    if (userName.size() > maxCredentialLength || password.size() > maxCredentialLength ||
        managerName.size() > maxManagerNameLength)
        return false;

    // Fresh keys at every write: two writes of the same identity differ.
    std::random_device entropy;
    std::mt19937 random(entropy());
    std::uniform_int_distribution<uint32_t> keyRange(1000, 999999);
    std::uniform_int_distribution<uint32_t> fillerRange(0, 0x7fffffff);
    const uint32_t r1 = keyRange(random);
    const uint32_t r2 = keyRange(random);
    const uint32_t r3 = keyRange(random);
    const uint32_t k = r3 / 1000;

    const std::size_t longer = std::max(userName.size(), password.size());
    const uint32_t cellCount = static_cast<uint32_t>(9 + std::max<std::size_t>(longer, 3));
    std::vector<uint32_t> cells(cellCount, 0);
    const std::string& u = userName;
    const std::string& p = password;
    cells[0] = characterAt(u, 0) * 10000 + characterAt(p, 0);
    cells[1] = r1;
    cells[2] = static_cast<uint32_t>(clubId) + r1;
    cells[3] = (characterAt(u, 1) + r1 % 100) * 10000 + (characterAt(p, 1) + r1 % 100);
    cells[4] = static_cast<uint32_t>(accountValue) + r1;
    cells[5] = r2;
    cells[6] = fillerRange(random);
    cells[7] = static_cast<uint32_t>(kind) + r2;
    cells[8] = (characterAt(p, 2) + r2 % 100) * 10000 + (characterAt(u, 2) + r2 % 100);
    cells[9] = static_cast<uint32_t>(gameNumber) + r2 % 10;
    cells[10] = fillerRange(random);
    cells[11] = r3;
    for (uint32_t c = 0; c < fixedCells; ++c)
        cells[c] += cellOffset[c];
    for (uint32_t c = fixedCells; c < cellCount; ++c) {
        std::size_t i = c - fixedCells + 3;
        uint32_t high = i < p.size() ? characterAt(p, i) + k + static_cast<uint32_t>(i) + charOffset : 0;
        uint32_t low = i < u.size() ? characterAt(u, i) + k + static_cast<uint32_t>(i) + charOffset : 0;
        cells[c] = high * 10000 + low;
    }

    std::string fileName = managerName;
    unscrambleText(fileName);
    return writeRecordFile(buildPath(folder, underWorkingFolder), [&](recordWriter& out) {
        out.u32(cellCount + headerOffset);
        out.u32(static_cast<uint32_t>(u.size()) + headerOffset);
        out.u32(static_cast<uint32_t>(p.size()) + headerOffset);
        for (uint32_t cell : cells)
            out.u32(cell);
        out.u32(static_cast<uint32_t>(fileName.size()) + textOffset);
        out.bytes(fileName.data(), fileName.size());
        return true;
    });
}

bool IDfil::read(const std::string& folderPath)
{
    recordReader in;
    if (!in.open(folderPath + identityFileName))
        return false;
    const uint32_t cellCount = in.u32() - headerOffset;
    const uint32_t userLength = in.u32() - headerOffset;
    const uint32_t passwordLength = in.u32() - headerOffset;
    if (in.failed() || userLength > maxCredentialLength || passwordLength > maxCredentialLength ||
        cellCount != 9 + std::max<uint32_t>(std::max(userLength, passwordLength), 3) ||
        in.remaining() < static_cast<int64_t>(cellCount) * 4)
        return false;
    std::vector<uint32_t> cells(cellCount);
    for (uint32_t& cell : cells)
        cell = in.u32();
    for (uint32_t c = 0; c < fixedCells; ++c)
        cells[c] -= cellOffset[c];

    const uint32_t r1 = cells[1], r2 = cells[5], r3 = cells[11];
    const uint32_t k = r3 / 1000;
    std::vector<uint32_t> u(std::max<uint32_t>(userLength, 3), 0), p(std::max<uint32_t>(passwordLength, 3), 0);
    u[0] = cells[0] / 10000;
    p[0] = cells[0] % 10000;
    u[1] = cells[3] / 10000 - r1 % 100;
    p[1] = cells[3] % 10000 - r1 % 100;
    p[2] = cells[8] / 10000 - r2 % 100;
    u[2] = cells[8] % 10000 - r2 % 100;
    for (uint32_t c = fixedCells; c < cellCount; ++c) {
        uint32_t i = c - fixedCells + 3;
        uint32_t high = cells[c] / 10000, low = cells[c] % 10000;
        if (i < p.size())
            p[i] = high == 0 ? 0 : high - k - i - charOffset;
        if (i < u.size())
            u[i] = low == 0 ? 0 : low - k - i - charOffset;
    }
    std::string user, secret;
    for (std::size_t i = 0; i < userLength; ++i) {
        int code = decodedCharacter(u[i], i, userLength);
        if (code < 0)
            return false;
        user += static_cast<char>(code);
    }
    for (std::size_t i = 0; i < passwordLength; ++i) {
        int code = decodedCharacter(p[i], i, passwordLength);
        if (code < 0)
            return false;
        secret += static_cast<char>(code);
    }

    const uint32_t nameLength = in.u32() - textOffset;
    if (in.failed() || nameLength > maxManagerNameLength)
        return false;
    std::string name(nameLength, '\0');
    if (nameLength > 0 && !in.bytes(&name[0], nameLength))
        return false;
    scrambleText(name);

    userName = user;
    password = secret;
    managerName = name;
    clubId = static_cast<int32_t>(cells[2] - r1);
    accountValue = static_cast<int32_t>(cells[4] - r1);
    kind = static_cast<int32_t>(cells[7] - r2);
    gameNumber = static_cast<int32_t>(cells[9] - r2 % 10);
    return true;
}

int IDfil::create(const std::string& user, const std::string& secret, const std::string& manager,
                  int32_t value, char kindLetter, int32_t club, int32_t game)
{
    const std::string folderName = buildGameFolderName(game, club);
    std::error_code failure;
    std::filesystem::path folder = workingFolder() + folderName;
    std::filesystem::create_directory(folder, failure);
    const bool folderThere = std::filesystem::is_directory(folder, failure);

    userName = user;
    password = secret;
    managerName = manager;
    accountValue = value;
    clubId = club;
    gameNumber = game;
    kind = kindLetter == 'W' ? kindAwaitingActivation : kindLetter == 'P' ? kindActive : kindOther;

    if (folderThere && write(folderName, true))
        return 0;
    return folderThere ? 2 : 1;
}

// ---------------------------------------------------------------- game folders

std::string buildGameFolderName(int32_t gameNumber, int32_t clubId)
{
    char name[32];
    std::snprintf(name, sizeof name, "M%03d%d", gameNumber, clubId);
    return name;
}

bool isGameFolderName(const std::string& name)
{
    if (name.size() <= 4 || name[0] != 'M')
        return false;
    for (std::size_t i = 1; i <= 4; ++i)
        if (name[i] < '0' || name[i] > '9')
            return false;
    return true;
}

std::string workingFolder()
{
    std::string folder = workingFolderOverride;
    if (folder.empty()) {
        std::error_code failure;
        folder = std::filesystem::current_path(failure).string();
        if (failure || folder.empty())
            folder = ".";
    }
    if (folder.back() != '/')
        folder += '/';
    return folder;
}

void setWorkingFolder(const std::string& folder)
{
    workingFolderOverride = folder;
}

// ---------------------------------------------------------------- download marker

bool isDownloadComplete(const std::string& folder)
{
    recordReader in;
    if (!in.open(folder + downloadMarkerName))
        return false;
    int32_t value = in.i32();
    return !in.failed() && value == downloadCompleteValue;
}

bool resetDownloadStatus(const std::string& folder)
{
    return writeRecordFile(folder + downloadMarkerName, [](recordWriter& out) {
        out.i32(0);
        return true;
    });
}
