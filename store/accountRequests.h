#pragma once
// The account exchanges of port 3493 as the login and sign-up pages run them: check login,
// check an activation code and recover the password (login page), check a user name with the two
// sign-up files, refresh the available teams, reserve or release a team and add a user (sign-up
// page). Each runs on a connection the page has opened and closes nothing.
//
// Each returns the server's answer letter ('A', 'B' or 'C' as the exchange defines them), or
// exchangeFailed with the error text the page shows. Credentials never appear in an error text,
// and the error number in it is the failing call's own. Each exchange ends by the exchange
// deadline (dataTransfer.h), however slowly the server answers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "store/dataTransfer.h"

constexpr int exchangeFailed = 0;

// The sign-up files, saved in the working folder under these names whatever their headers say.
constexpr const char* availableTeamsFileName = "QVAVT.RFC";
constexpr const char* gameOverviewFileName = "QVGO.RFC";

// One game of an account from the login reply.
struct accountGame {
    int32_t clubId = 0;
    int32_t gameNumber = 0;
    int32_t accountValue = 0;
    char kindLetter = 0;        // 'W' awaiting activation, 'P' active
    std::string managerName;
};

// The longest game list the login reply is read into whole: 999 games (three digits of count)
// of the longest fields a reply can carry stay below it.
constexpr std::size_t maxLoginReplySize = 512 * 1024;

// Length of the game list behind the login reply's 'A': -1 incomplete, 0 malformed.
int32_t measureLoginReply(const std::string& text);
// Length of an activation reply: -1 incomplete, 0 malformed; 1 for a letter other than 'A'.
int32_t measureActivationReply(const std::string& text);

// Request 6. 'A' accepted: games holds the account's games and each has its game folder with
// a fresh identity file (the typed credentials) under the working folder; 'B' refused.
int checkLogin(dataTransfer& link, const std::string& userName, const std::string& password,
               std::vector<accountGame>& games, std::string& errorText);
// Request 9. 'A' accepted with the new account value; 'B' wrong code; 'C' the account expired.
int checkActivation(dataTransfer& link, int32_t clubId, int32_t gameNumber, const std::string& code,
                    const std::string& userName, int32_t& accountValue, std::string& errorText);
// Request 0, by user name when one is given, else by e-mail. 'A' mail sent; 'B' no such user.
int requestPasswordMail(dataTransfer& link, const std::string& userName, const std::string& email,
                        std::string& errorText);

// Request 4. 'A' the user name is free, and both sign-up files were saved in folder; 'B' taken.
int checkUsername(dataTransfer& link, const std::string& userName, const std::string& folder,
                  std::string& errorText);
// Request 5. 'A' once "QVAVT.RFC" was saved in folder.
int refreshAvailableTeams(dataTransfer& link, const std::string& folder, std::string& errorText);
// Request 8 with 'C' to reserve or 'U' to release. 'A' done; 'B' the team is taken.
int reserveTeam(dataTransfer& link, int32_t clubId, int32_t gameNumber, char reserveLetter,
                std::string& errorText);
// Request 7. 'A' added; 'B' the team is taken; 'C' the user name is taken.
int addUser(dataTransfer& link, const std::string& name, const std::string& email,
            const std::string& userName, const std::string& password, int32_t nationality,
            int32_t clubId, int32_t gameNumber, std::string& errorText);
