// The account exchanges of port 3493 end to end against the local game server: login with one
// and two games, refused logins, activation codes, password recovery, and the sign-up road with
// its two files, team reservations and the new user.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "store/accountRequests.h"
#include "store/IDfil.h"
#include "harness/harness.h"
#include "model/recordReader.h"
#include "mprLocalServer.h"

namespace {

// Account list written to the server's state folder before it starts. Each user's games carry the
// club, the account value, a kind letter ('P' or 'W'), an activation code and an expiry. The tests
// expect "late"'s expiry of 1000 to be refused as expired and the other codes to be accepted.
const char* const seededAccounts = R"({"users": [
 {"user": "solo", "password": "solopass1", "name": "Sam Solo", "email": "solo@example.org", "nationality": 55,
  "games": [{"game": 1, "club": 3, "value": 11, "kind": "P", "code": "", "expires": 0}]},
 {"user": "Double", "password": "doublepass", "name": "Dee Double", "email": "double@example.org", "nationality": 84,
  "games": [{"game": 1, "club": 4, "value": 21, "kind": "P", "code": "", "expires": 0},
            {"game": 2, "club": 5, "value": 1, "kind": "W", "code": "DUBL2345", "expires": 4102444800}]},
 {"user": "waiting", "password": "waitpass1", "name": "Wyn Wait", "email": "wait@example.org", "nationality": 55,
  "games": [{"game": 2, "club": 7, "value": 1, "kind": "W", "code": "WAIT7777", "expires": 4102444800}]},
 {"user": "late", "password": "latepass1", "name": "Lee Late", "email": "late@example.org", "nationality": 55,
  "games": [{"game": 2, "club": 6, "value": 1, "kind": "W", "code": "LATE2345", "expires": 1000}]}
], "reservations": []})";

// One record of the available-teams file, holding only the fields readTeams keeps.
struct teamEntry {
    std::string name;
    int32_t game = 0, club = 0, nation = 0, division = 0;
    // Status letter of the team. The sign-up test expects 'T' for a team held by an account, 'A'
    // for a free one and 'R' for one reserved by a sign-up.
    char status = 0;
};

// Reads "QVAVT.RFC" by its layout, independently of the client's loader.
std::vector<teamEntry> readTeams(const std::string& path)
{
    std::vector<teamEntry> teams;
    recordReader in;
    // A file that cannot be opened yields no teams rather than a failure, so a missing file shows
    // up as a count mismatch in the test.
    if (!in.open(path))
        return teams;
    // Records are read back to back. A record cut short sets the reader's failure flag, which both
    // ends the loop and keeps that partial record out.
    while (!in.atEnd() && !in.failed()) {
        teamEntry t;
        t.name = in.longText(4);
        t.game = in.i32();
        t.club = in.i32();
        // Nation is a 16-bit field; division and status are single bytes.
        t.nation = in.i16();
        t.division = in.u8();
        t.status = static_cast<char>(in.u8());
        // Two trailing 32-bit fields are read only to keep the reader aligned on the next record.
        in.i32();
        in.i32();
        if (!in.failed())
            teams.push_back(t);
    }
    return teams;
}

// First team matching both game and club. '?' when none matches, a letter no expected status uses.
char statusOf(const std::vector<teamEntry>& teams, int32_t game, int32_t club)
{
    for (const teamEntry& t : teams)
        if (t.game == game && t.club == club)
            return t.status;
    return '?';
}

// The number of clubs the world generator made for a hosted game (its expect.txt).
std::size_t worldClubs(const mprTest::localGameServer& server, int game)
{
    // Facts file that the world generator left in the server's state folder, under
    // games/G<number>.
    std::ifstream facts(server.stateFolder() + "/games/G" + std::to_string(game) + "/expect.txt");
    std::string key;
    std::size_t value = 0;
    // Keys are read as whitespace-separated words. A missing file, a missing key or an unreadable
    // value after "world.clubs" all end in 0.
    while (facts >> key) {
        if (key == "world.clubs" && facts >> value)
            return value;
        // Skips the rest of a line whose key is not wanted, up to 1 MiB.
        facts.ignore(1 << 20, '\n');
    }
    return 0;
}

// Game names from "QVGO.RFC", in file order.
std::vector<std::string> readGameNames(const std::string& path)
{
    std::vector<std::string> names;
    recordReader in;
    if (!in.open(path))
        return names;
    // Each record is a name, three 32-bit fields, a league count and that many leagues of one text
    // and two 32-bit fields. Only the name is kept.
    while (!in.atEnd() && !in.failed()) {
        std::string name = in.longText(4);
        in.i32();
        in.i32();
        in.i32();
        int32_t leagues = in.i32();
        // A zero or negative league count reads no leagues.
        for (int32_t l = 0; l < leagues && !in.failed(); ++l) {
            in.longText(4);
            in.i32();
            in.i32();
        }
        // A name is kept only when its whole record, leagues included, was read.
        if (!in.failed())
            names.push_back(name);
    }
    return names;
}

// Fixture sharing one local game server across every test of the suite, started once before the
// first test and deleted after the last. Each test gets its own scratch folder as the client's
// working folder, so the identity folders a login writes can be checked per test.
class accountExchanges : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        mprTest::serverSettings settings;
        settings.accountsJson = seededAccounts;
        // The name "accounts" gives this server its own state folder and lock; a second server of
        // the same name would not become ready.
        server = new mprTest::localGameServer("accounts", settings);
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
    void SetUp() override
    {
        // Fails each test at once when the server never reported its ports or its folder lock was
        // taken.
        ASSERT_TRUE(server->isReady());
        work = harness::scratchDir(std::string("accounts/") + testing::UnitTest::GetInstance()->current_test_info()->name());
        // The client writes identity folders and sign-up files under this folder. TearDown resets
        // it to "".
        setWorkingFolder(work);
    }
    void TearDown() override { setWorkingFolder(""); }

    // One connection per exchange, as the pages make them.
    template <class Exchange>
    int exchange(Exchange run)
    {
        dataTransfer link;
        // accountPort reaches the local server because the server's constructor redirected it to
        // the port it listens on.
        int stage = link.connect(accountPort);
        // A failed connect returns the negated stage, which can never equal a reply letter such as
        // 'A'.
        if (stage != stageConnected)
            return -stage;
        // Cleared so that a failed expectation prints only this exchange's message.
        error.clear();
        int answer = run(link);
        link.close(stage);
        return answer;
    }

    int login(const std::string& user, const std::string& password)
    {
        // Fills the fixture's games and error for the assertions that follow.
        return exchange([&](dataTransfer& l) { return checkLogin(l, user, password, games, error); });
    }

    static mprTest::localGameServer* server;
    std::string work;
    std::string error;
    std::vector<accountGame> games;
};

mprTest::localGameServer* accountExchanges::server = nullptr;

}  // namespace

TEST_F(accountExchanges, loginWithOneGameMakesItsFolder)
{
    ASSERT_EQ(login("solo", "solopass1"), 'A') << error;
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].clubId, 3);
    EXPECT_EQ(games[0].gameNumber, 1);
    EXPECT_EQ(games[0].accountValue, 11);
    EXPECT_EQ(games[0].kindLetter, 'P');
    EXPECT_EQ(games[0].managerName, "Sam Solo");

    IDfil id;
    // In these tests the folder is "M00" followed by the game number and the club id: game 1, club
    // 3 gives M0013.
    ASSERT_TRUE(id.read(work + "/M0013/"));
    EXPECT_EQ(id.getUserName(), "solo");
    EXPECT_EQ(id.getPassword(), "solopass1");
    EXPECT_EQ(id.getManagerName(), "Sam Solo");
    // The seeded kind letter 'P' comes back as kindActive.
    EXPECT_EQ(id.getKind(), kindActive);
    EXPECT_EQ(id.getClubId(), 3);
    EXPECT_EQ(id.getGameNumber(), 1);
}

TEST_F(accountExchanges, loginWithTwoGamesMakesBothFolders)
{
    // The server compares user names without regard to case; the folder keeps the typed name.
    ASSERT_EQ(login("double", "doublepass"), 'A') << error;
    ASSERT_EQ(games.size(), 2u);
    IDfil active, waiting;
    ASSERT_TRUE(active.read(work + "/M0014/"));
    // Game 2, club 5 gives M0025. Its seeded kind 'W' is read back as kindAwaitingActivation.
    ASSERT_TRUE(waiting.read(work + "/M0025/"));
    EXPECT_EQ(active.getKind(), kindActive);
    EXPECT_EQ(active.getAccountValue(), 21);
    EXPECT_EQ(waiting.getKind(), kindAwaitingActivation);
    EXPECT_EQ(waiting.getUserName(), "double");
    EXPECT_EQ(waiting.getManagerName(), "Dee Double");
}

TEST_F(accountExchanges, refusedLoginsMakeNoFolder)
{
    EXPECT_EQ(login("solo", "wrongpass"), 'B') << error;
    EXPECT_EQ(login("solo", "SOLOPASS1"), 'B') << error;   // passwords are exact
    EXPECT_EQ(login("nobody", "solopass1"), 'B') << error;
    EXPECT_TRUE(games.empty());
    // None of the three refusals leaves anything in the test's folder.
    EXPECT_TRUE(std::filesystem::is_empty(work));
}

TEST_F(accountExchanges, activationCodes)
{
    // Starts at -1 so the check after the accepted activation shows the exchange really set it.
    int32_t value = -1;
    auto activate = [&](const char* user, int32_t club, int32_t game, const char* code) {
        return exchange([&](dataTransfer& l) { return checkActivation(l, club, game, code, user, value, error); });
    };
    EXPECT_EQ(activate("waiting", 7, 2, "WRONG123"), 'B') << error;
    EXPECT_EQ(activate("waiting", 6, 2, "WAIT7777"), 'B') << error;   // another club's game
    EXPECT_EQ(activate("late", 6, 2, "LATE2345"), 'C') << error;      // expired
    ASSERT_EQ(activate("waiting", 7, 2, "WAIT7777"), 'A') << error;
    // The waiting game was seeded with value 1. After activation the server reports at least 2,
    // and the next login shows the same value with kind 'P'.
    EXPECT_GE(value, 2);

    ASSERT_EQ(login("waiting", "waitpass1"), 'A') << error;
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].kindLetter, 'P');
    EXPECT_EQ(games[0].accountValue, value);
}

TEST_F(accountExchanges, passwordRecovery)
{
    auto recover = [&](const std::string& user, const std::string& email) {
        return exchange([&](dataTransfer& l) { return requestPasswordMail(l, user, email, error); });
    };
    // Recovery works by user name alone or by email alone. The mail names the user but does not
    // contain the password.
    EXPECT_EQ(recover("solo", ""), 'A') << error;
    EXPECT_NE(server->mailOf("solo").find("User name: solo"), std::string::npos);
    EXPECT_EQ(server->mailOf("solo").find("solopass1"), std::string::npos);
    // Email matching ignores letter case: the seeded address is lower case.
    EXPECT_EQ(recover("", "DOUBLE@example.org"), 'A') << error;
    EXPECT_EQ(recover("nobody", ""), 'B') << error;
    EXPECT_EQ(recover("", "nobody@example.org"), 'B') << error;
    // With neither a name nor an email the exchange fails as a whole, rather than being refused
    // with 'B'.
    EXPECT_EQ(recover("", ""), exchangeFailed);
    EXPECT_EQ(error.rfind("Internal Error 1522117 (ErrNo:", 0), 0u) << error;
}

// Steps run in order against the one shared server: name check, reservations, refresh, new user,
// login, activation. Each step depends on the state the earlier steps left there.
TEST_F(accountExchanges, signUpRoad)
{
    const std::string folder = work + "/";
    auto nameCheck = [&](const std::string& user) {
        return exchange([&](dataTransfer& l) { return checkUsername(l, user, folder, error); });
    };
    auto reserve = [&](int32_t club, int32_t game, char letter) {
        return exchange([&](dataTransfer& l) { return reserveTeam(l, club, game, letter, error); });
    };
    auto add = [&](const std::string& user, int32_t club) {
        return exchange([&](dataTransfer& l) {
            return addUser(l, "Nia New-Comer", "nia@example.org", user, "newpass1", 84, club, 1, error);
        });
    };

    // User names are compared without regard to case, and a refused name writes no teams file.
    EXPECT_EQ(nameCheck("SOLO"), 'B') << error;
    EXPECT_FALSE(std::filesystem::exists(folder + availableTeamsFileName));
    // An accepted name writes both the available-teams file and the game overview into the folder.
    ASSERT_EQ(nameCheck("newbie"), 'A') << error;
    std::vector<teamEntry> teams = readTeams(folder + availableTeamsFileName);
    // One team per club of each hosted game; the default settings host games 1 and 2.
    EXPECT_EQ(teams.size(), worldClubs(*server, 1) + worldClubs(*server, 2));
    EXPECT_GE(teams.size(), 16u);
    // Club 3 of game 1 belongs to "solo"; club 6 is nobody's.
    EXPECT_EQ(statusOf(teams, 1, 3), 'T');
    EXPECT_EQ(statusOf(teams, 1, 6), 'A');
    EXPECT_EQ(readGameNames(folder + gameOverviewFileName),
              (std::vector<std::string>{"Generated League 1", "Generated League 2"}));

    // 'C' claims a team. Each claim is a separate connection, so the repeated claim is seen as
    // another sign-up's.
    ASSERT_EQ(reserve(6, 1, 'C'), 'A') << error;
    EXPECT_EQ(reserve(6, 1, 'C'), 'B') << error;   // someone else's sign-up holds it now
    EXPECT_EQ(reserve(3, 1, 'C'), 'B') << error;   // an account's team
    EXPECT_EQ(reserve(99, 1, 'C'), 'B') << error;  // no such club
    // After a refresh the reservation of club 6 shows in the rewritten file as 'R'.
    ASSERT_EQ(exchange([&](dataTransfer& l) { return refreshAvailableTeams(l, folder, error); }), 'A') << error;
    EXPECT_EQ(statusOf(readTeams(folder + availableTeamsFileName), 1, 6), 'R');
    ASSERT_EQ(reserve(8, 1, 'C'), 'A') << error;
    // 'U' releases the claim, so the next 'C' on club 8 succeeds again.
    EXPECT_EQ(reserve(8, 1, 'U'), 'A') << error;   // released: free again
    EXPECT_EQ(reserve(8, 1, 'C'), 'A') << error;

    // A taken user name is answered 'C'; a team held by an account, as club 3 is, is answered 'B'.
    // Club 6, reserved above, is accepted.
    EXPECT_EQ(add("solo", 6), 'C') << error;
    EXPECT_EQ(add("newbie", 3), 'B') << error;
    ASSERT_EQ(add("newbie", 6), 'A') << error;
    // Code taken from the last "Activation code: " line of the user's mail file.
    const std::string code = server->activationCode("newbie");
    ASSERT_EQ(code.size(), 8u);
    EXPECT_EQ(nameCheck("newbie"), 'B') << error;

    IDfil created;
    // The new user's identity is written locally with kind 'W' for club 6 of game 1. create
    // returns 0 when it succeeds.
    ASSERT_EQ(created.create("newbie", "newpass1", "Nia New-Comer", 1, 'W', 6, 1), 0);
    ASSERT_EQ(login("newbie", "newpass1"), 'A') << error;
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].kindLetter, 'W');
    int32_t value = 0;
    ASSERT_EQ(exchange([&](dataTransfer& l) { return checkActivation(l, 6, 1, code, "newbie", value, error); }), 'A')
        << error;
}

// A server of its own with both faults, named apart from the fixture's so that the two never share
// a state folder. Each exchange opens its own link inside a block, and that link goes out of scope
// before the next one connects.
TEST(accountExchangesTrickled, everyReplyReadOneByteAtATime)
{
    mprTest::serverSettings settings;
    settings.accountsJson = seededAccounts;
    // A status digit other than 3 does not matter to the account exchanges.
    settings.faults = {"trickle", "wrong-status"};
    mprTest::localGameServer server("accounts-trickled", settings);
    ASSERT_TRUE(server.isReady());
    std::string work = harness::scratchDir("accounts/trickled");
    // No fixture here, so the working folder is set and reset by hand.
    setWorkingFolder(work);
    std::string error;
    {
        dataTransfer link;
        ASSERT_EQ(link.connect(accountPort), stageConnected);
        std::vector<accountGame> games;
        EXPECT_EQ(checkLogin(link, "Double", "doublepass", games, error), 'A') << error;
        EXPECT_EQ(games.size(), 2u);
    }
    {
        dataTransfer link;
        ASSERT_EQ(link.connect(accountPort), stageConnected);
        EXPECT_EQ(checkUsername(link, "trickler", work + "/", error), 'A') << error;
        EXPECT_EQ(readTeams(work + "/" + availableTeamsFileName).size(), worldClubs(server, 1) + worldClubs(server, 2));
        EXPECT_EQ(readGameNames(work + "/" + gameOverviewFileName).size(), 2u);
    }
    {
        dataTransfer link;
        ASSERT_EQ(link.connect(accountPort), stageConnected);
        int32_t value = 0;
        // Activates Double's waiting game, club 5 of game 2, with its seeded code.
        EXPECT_EQ(checkActivation(link, 5, 2, "DUBL2345", "Double", value, error), 'A') << error;
        EXPECT_GE(value, 2);
    }
    setWorkingFolder("");
    // The login above wrote the identity file of Double's game 2 folder.
    EXPECT_TRUE(std::filesystem::exists(work + "/M0025/" + identityFileName));
}
