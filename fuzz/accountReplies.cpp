// The replies of the account exchanges (port 3493) as the login and sign-up pages run them: check
// login (with the game list and the game folders it makes), activation, password recovery, user
// name check (with the two sign-up files), available teams, team reservation and new user.
// Byte 0 picks the exchange, byte 1 the size of each receive; the rest is what the server sends.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "store/IDfil.h"
#include "store/accountRequests.h"
#include "store/dataTransfer.h"
#include "fuzz/fakeSocket.h"
#include "fuzz/fuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    static const bool workingFolderSet = [] {
        setWorkingFolder(fuzz::scratchFolder());
        return true;
    }();
    (void)workingFolderSet;
    fuzz::serveBytes(data + 2, size - 2, 1 + data[1] * 4);
    const std::string& folder = fuzz::scratchFolder();
    dataTransfer link;
    int stage = link.connect(accountPort);
    std::string errorText;
    int answer = exchangeFailed;
    switch (data[0] % 7) {
    case 0: {
        std::vector<accountGame> games;
        answer = checkLogin(link, "manager", "manager1", games, errorText);
        if (answer == 'A') {
            for (const accountGame& game : games) {
                IDfil identity;
                identity.read(workingFolder() + buildGameFolderName(game.gameNumber, game.clubId) + "/");
            }
        }
        break;
    }
    case 1: {
        int32_t accountValue = 0;
        answer = checkActivation(link, 1, 1, "ABCDEFGH", "manager", accountValue, errorText);
        break;
    }
    case 2:
        answer = requestPasswordMail(link, "manager", "", errorText);
        break;
    case 3:
        answer = checkUsername(link, "newcomer", folder, errorText);
        break;
    case 4:
        answer = refreshAvailableTeams(link, folder, errorText);
        break;
    case 5:
        answer = reserveTeam(link, 3, 1, 'C', errorText);
        break;
    default:
        answer = addUser(link, "New Manager", "new@example.org", "newcomer", "secret12", 47, 3, 1, errorText);
        break;
    }
    // A failed exchange always says why.
    if (answer == exchangeFailed && errorText.empty())
        __builtin_trap();
    link.close(stage);
    fuzz::emptyScratchFolder();
    return 0;
}
